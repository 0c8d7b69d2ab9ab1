// The statistics a hand adds, read from its rows, codes and decision; a replay
// taking the replaced hand's place; the file's bytes, read back whole or refused.
#include "rules/statistics_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/hand_scoring.h"

namespace rov {

// A failure shows the counts as the file would hold them.
void PrintTo(const Tally& t, std::ostream* os) {
  Statistics s;
  s.player = t;
  *os << "\n" << formatStatistics(s);
}

namespace {

Pack packFrom(int first) {
  Pack p{};
  for (int i = 1; i <= 32; ++i) p[i] = static_cast<std::int16_t>((first + i - 2) % 32 + 1);
  return p;
}

// A hand with the given TOTALs; the declaration's code and the declarer's honours as the
// turns left them (by default the computer's suit sum, taken with "Ok").
HandRecord hand(int myTotal, int theirTotal, int declarer = 2, int code = 2, int honours = 5) {
  HandRecord h;
  h.rows[declarer][HONORS] = static_cast<std::int16_t>(honours);
  h.rows[1][TOTAL] = static_cast<std::int16_t>(myTotal);
  h.rows[2][TOTAL] = static_cast<std::int16_t>(theirTotal);
  h.declarer = declarer;
  h.declarationCode[declarer] = static_cast<std::uint8_t>(code);
  h.declarationCode[3 - declarer] = 5;  // "Ok"
  h.pack = packFrom(1);
  return h;
}

HandRecord with(HandRecord h, const std::function<void(HandRecord&)>& change) {
  change(h);
  return h;
}

struct HandCase {
  const char* what;
  HandRecord hand;
  std::function<void(Tally&)> expected;  // on a fresh tally: what the hand adds
};

TEST(Statistics, EachHandAddsWhatItsRowsCodesAndDecisionSay) {
  const HandCase cases[] = {
      {"a hand won", hand(40, 12),
       [](Tally& t) {
         t.handsPlayed = t.handsWon = 1;
         t.bestHandTotal = 40;
         t.declarations[2].answered = 1;
       }},
      {"a tie is not won", hand(20, 20),
       [](Tally& t) {
         t.handsPlayed = 1;
         t.bestHandTotal = 20;
         t.declarations[2].answered = 1;
       }},
      {"the user's White scores", hand(22, 10, 1, 1, 10),
       [](Tally& t) {
         t.handsPlayed = t.handsWon = 1;
         t.bestHandTotal = 22;
         t.declarations[1].made = t.declarations[1].scored = 1;
       }},
      {"the user's straight beaten by the answer",
       with(hand(5, 30, 1, 3, 0), [](HandRecord& h) { h.rows[2][HONORS] = 6; }),
       [](Tally& t) {
         t.handsPlayed = 1;
         t.bestHandTotal = 5;
         t.declarations[3].made = 1;
       }},
      {"the computer's poker taken with Ok", hand(2, 30, 2, 4, 14),
       [](Tally& t) {
         t.handsPlayed = 1;
         t.bestHandTotal = 2;
         t.declarations[4].answered = 1;
       }},
      {"the computer's poker beaten on Show", with(hand(30, 8, 2, 4, 0), [](HandRecord& h) { h.rows[1][HONORS] = 14; }),
       [](Tally& t) {
         t.handsPlayed = t.handsWon = 1;
         t.bestHandTotal = 30;
         t.declarations[4].answered = t.declarations[4].held = 1;
       }},
      {"the computer's White answered White",
       with(hand(12, 12, 2, 1, 10), [](HandRecord& h) { h.rows[1][HONORS] = 10; }),
       [](Tally& t) {
         t.handsPlayed = 1;
         t.bestHandTotal = 12;
         t.declarations[1].answered = t.declarations[1].held = 1;
       }},
      {"PICCA and RIPICCA on both sides",
       with(hand(130, 95),
            [](HandRecord& h) {
              h.rows[1][PICCA] = 30;
              h.rows[1][RIPICCA] = 60;
              h.rows[2][PICCA] = 30;
            }),
       [](Tally& t) {
         t.handsPlayed = t.handsWon = 1;
         t.bestHandTotal = 130;
         t.piccaScored = t.ripiccaScored = t.piccaConceded = 1;
         t.declarations[2].answered = 1;
       }},
      {"the Game won", with(hand(50, 10), [](HandRecord& h) { h.gameWinner = 1; }),
       [](Tally& t) {
         t.handsPlayed = t.handsWon = 1;
         t.bestHandTotal = 50;
         t.gamesPlayed[1] = t.gamesWon[1] = 1;
         t.declarations[2].answered = 1;
       }},
      {"the Return game and the match won",
       with(hand(50, 10),
            [](HandRecord& h) {
              h.game = 2;
              h.gameWinner = 1;
              h.matchOver = true;
              h.matchMargin = 73;
            }),
       [](Tally& t) {
         t.handsPlayed = t.handsWon = 1;
         t.bestHandTotal = 50;
         t.gamesPlayed[2] = t.gamesWon[2] = 1;
         t.matchesPlayed = t.matchesWon = 1;
         t.margins = {73};
         t.declarations[2].answered = 1;
       }},
      {"the Final game and the match lost",
       with(hand(10, 50),
            [](HandRecord& h) {
              h.game = 3;
              h.gameWinner = 2;
              h.matchOver = true;
              h.matchMargin = -41;
            }),
       [](Tally& t) {
         t.handsPlayed = 1;
         t.bestHandTotal = 10;
         t.gamesPlayed[3] = 1;
         t.matchesPlayed = 1;
         t.margins = {-41};
         t.declarations[2].answered = 1;
       }},
  };
  for (const HandCase& c : cases) {
    Tally expected;
    c.expected(expected);
    const Statistics s = withHand(Statistics{}, c.hand);
    EXPECT_EQ(s.player, expected) << c.what;
    EXPECT_EQ(s.demo, Tally{}) << c.what;
    ASSERT_TRUE(s.last) << c.what;
    EXPECT_EQ(s.last->before, Tally{}) << c.what;

    // The demo's hand counts the same, in its own section only.
    const Statistics d = withHand(Statistics{}, with(c.hand, [](HandRecord& h) { h.demo = true; }));
    EXPECT_EQ(d.demo, expected) << c.what;
    EXPECT_EQ(d.player, Tally{}) << c.what;
  }
}

TEST(Statistics, AReplayTakesTheReplacedHandsPlace) {
  Statistics s = withHand(Statistics{}, hand(35, 10));
  const Tally afterFirst = s.player;
  const HandRecord deciding = with(hand(90, 10), [](HandRecord& h) {
    h.pack = packFrom(7);
    h.gameWinner = 1;
  });
  s = withHand(s, deciding);
  ASSERT_EQ(s.player.gamesWon[1], 1);
  ASSERT_EQ(s.player.bestHandTotal, 90);

  // Replayed from the same pack, the hand no longer decides the game and scores less.
  const HandRecord replay = with(hand(20, 40), [](HandRecord& h) {
    h.pack = packFrom(7);
    h.replayed = true;
  });
  s = withHand(s, replay);
  Tally expected = afterFirst;
  expected.handsPlayed = 2;
  expected.handsReplayed = 1;
  expected.declarations[2].answered = 2;
  EXPECT_EQ(s.player, expected);  // the game and the best total of the replaced hand are gone

  // Replayed again: still two hands, two replays.
  s = withHand(s, replay);
  expected.handsReplayed = 2;
  EXPECT_EQ(s.player, expected);

  // A replay whose hand is not the last one recorded (the statistics were reset since) counts as a hand.
  Statistics fresh = withHand(Statistics{}, replay);
  EXPECT_EQ(fresh.player.handsPlayed, 1);
  EXPECT_EQ(fresh.player.handsReplayed, 1);
  // Nor does a demo's hand take the place of the player's.
  Statistics demo = withHand(s, with(replay, [](HandRecord& h) { h.demo = true; }));
  EXPECT_EQ(demo.player, s.player);
  EXPECT_EQ(demo.demo.handsPlayed, 1);
}

TEST(Statistics, TheLastFiftyMarginsAreKept) {
  Statistics s;
  for (int m = 1; m <= 55; ++m)
    s = withHand(s, with(hand(50, 10), [m](HandRecord& h) {
                   h.game = 2;
                   h.gameWinner = 1;
                   h.matchOver = true;
                   h.matchMargin = m;
                 }));
  ASSERT_EQ(s.player.margins.size(), kMaxMargins);
  EXPECT_EQ(s.player.margins.front(), 6);
  EXPECT_EQ(s.player.margins.back(), 55);
  EXPECT_EQ(s.player.matchesPlayed, 55);
}

// A file with every part filled: both sections, margins and the last hand.
Statistics sample() {
  Statistics s;
  for (int i = 0; i < 12; ++i)
    s = withHand(s, with(hand(20 + i, 30 - i, 1 + i % 2, 1 + i % 4), [i](HandRecord& h) {
                   h.pack = packFrom(1 + i);
                   h.rows[1][HONORS] = static_cast<std::int16_t>(i % 3 * 5);
                   h.rows[2][HONORS] = static_cast<std::int16_t>(i % 2 * 4);
                   h.rows[1][PICCA] = i == 5 ? 30 : 0;
                   h.game = 1 + i / 5;
                   h.gameWinner = i % 5 == 4 ? 1 + i % 2 : 0;
                   h.matchOver = i == 9;
                   h.matchMargin = -17;
                   h.demo = i == 11;
                 }));
  return s;
}

TEST(StatisticsFile, IsWrittenLineByLineAndReadBackAsItWas) {
  EXPECT_EQ(formatStatistics(Statistics{}),
            "Rovagnolo statistics 1\n"
            "player\n"
            "matches 0 0\ngames 0 0 0 0 0 0\nhands 0 0 0\ndeclared 0 0 0 0 0 0 0 0\nanswered 0 0 0 0 0 0 0 0\n"
            "picca 0 0\nripicca 0 0\nbest 0\nmargins 0\n"
            "demo\n"
            "matches 0 0\ngames 0 0 0 0 0 0\nhands 0 0 0\ndeclared 0 0 0 0 0 0 0 0\nanswered 0 0 0 0 0 0 0 0\n"
            "picca 0 0\nripicca 0 0\nbest 0\nmargins 0\n"
            "last none\n"
            "end\n");
  for (const Statistics& s : {Statistics{}, sample()}) {
    StatisticsProblem problem = StatisticsProblem::Unexpected;
    const auto read = parseStatistics(formatStatistics(s), &problem);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, s);
    EXPECT_EQ(problem, StatisticsProblem::None);
  }
  const Statistics s = sample();
  ASSERT_TRUE(s.last);
  EXPECT_EQ(s.player.margins, std::vector<int>{-17});
  EXPECT_EQ(s.demo.handsPlayed, 1);
}

// One line of the empty file changed.
std::string emptyWith(const std::string& from, const std::string& to) {
  std::string text = formatStatistics(Statistics{});
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(StatisticsFile, WhateverAHandHoldsTheFileReadsBack) {
  const HandRecord odd[] = {
      with(hand(-5, 2000), [](HandRecord& h) { h.pack = Pack{}; }),  // no pack: nothing to replay
      with(hand(1500, -3),
           [](HandRecord& h) {
             h.game = 0;
             h.gameWinner = 1;
             h.declarer = 0;
           }),
      with(hand(50, 10),
           [](HandRecord& h) {
             h.game = 3;
             h.gameWinner = 1;
             h.matchOver = true;
             h.matchMargin = 123456;
             h.declarationCode[2] = 9;
           }),
  };
  Statistics s;
  for (const HandRecord& h : odd) {
    s = withHand(s, h);
    const auto read = parseStatistics(formatStatistics(s));
    ASSERT_TRUE(read) << formatStatistics(s);
    EXPECT_EQ(*read, s);
  }
  EXPECT_EQ(s.player.bestHandTotal, kMaxHandTotal);
  EXPECT_EQ(s.player.margins, std::vector<int>{kMaxMargin});
}

TEST(StatisticsFile, ADamagedFileIsRefusedWithItsReason) {
  using P = StatisticsProblem;
  std::string fiftyOne = "margins 51";
  for (int i = 0; i < 51; ++i) fiftyOne += " 1";
  std::string packLine = "last player\npack";
  for (int i = 1; i <= 32; ++i) packLine += " " + std::to_string(i == 32 ? 1 : i);
  const std::string withLast = formatStatistics(sample());
  const struct {
    const char* what;
    std::string text;
    P problem;
  } cases[] = {
      {"empty", "", P::CutShort},
      {"another file", "Player\r\nComputer\r\n", P::NotStatistics},
      {"the deal file", " 7 \r\n 3 \r\n", P::NotStatistics},
      {"a later version", emptyWith("statistics 1\n", "statistics 2\n"), P::OtherVersion},
      {"no version", emptyWith("statistics 1\n", "statistics \n"), P::OtherVersion},
      {"more won than played", emptyWith("matches 0 0\ngames", "matches 3 4\ngames"), P::OutOfRange},
      {"a count below 0", emptyWith("hands 0 0 0", "hands -1 0 0"), P::OutOfRange},
      {"a count too large", emptyWith("picca 0 0", "picca 1000000000 0"), P::OutOfRange},
      {"digits without end", emptyWith("picca 0 0", "picca 99999999999999999999999 0"), P::OutOfRange},
      {"a hand total of four digits", emptyWith("best 0", "best 1000"), P::OutOfRange},
      {"more held than answered", emptyWith("answered 0 0", "answered 0 1"), P::OutOfRange},
      {"a margin too wide", emptyWith("margins 0\ndemo", "margins 1 -10000\ndemo"), P::OutOfRange},
      {"51 margins", emptyWith("margins 0\ndemo", fiftyOne + "\ndemo"), P::OutOfRange},
      {"fewer margins than said", emptyWith("margins 0\ndemo", "margins 2 5\ndemo"), P::Unexpected},
      {"a pack with a card twice", emptyWith("last none", packLine), P::OutOfRange},
      {"a number missing", emptyWith("games 0 0 0 0 0 0", "games 0 0 0 0 0"), P::Unexpected},
      {"a word for a number", emptyWith("best 0", "best many"), P::Unexpected},
      {"two blanks", emptyWith("best 0", "best  0"), P::Unexpected},
      {"lines out of order", emptyWith("picca 0 0\nripicca 0 0", "ripicca 0 0\npicca 0 0"), P::Unexpected},
      {"lines ended by CR LF", emptyWith("player\n", "player\r\n"), P::Unexpected},
      {"an unknown last hand", emptyWith("last none", "last someone"), P::Unexpected},
      {"something after the end", formatStatistics(Statistics{}) + "\n", P::Unexpected},
      {"the last line unended", withLast.substr(0, withLast.size() - 1), P::CutShort},
  };
  for (const auto& c : cases) {
    P problem = P::None;
    EXPECT_FALSE(parseStatistics(c.text, &problem)) << c.what;
    EXPECT_EQ(problem, c.problem) << c.what;
  }
}

TEST(StatisticsFile, AFileCutShortAtAnyByteIsRefused) {
  const std::string text = formatStatistics(sample());
  for (std::size_t n = 0; n < text.size(); ++n) {
    StatisticsProblem problem = StatisticsProblem::None;
    ASSERT_FALSE(parseStatistics(text.substr(0, n), &problem)) << n;
    EXPECT_EQ(problem, StatisticsProblem::CutShort) << n;
  }
}

}  // namespace
}  // namespace rov
