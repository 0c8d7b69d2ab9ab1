// The hand in progress in the saved match: it reads back as written, the match part
// alone when its lines cannot be read or do not follow the match's hands, and from
// its deal when its record breaks the rules of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "rules/hand_scoring.h"
#include "rules/saved_match.h"

namespace rov {
namespace {

using Rows = std::array<std::array<std::int16_t, 9>, 3>;

Rows rows(std::array<std::int16_t, 7> user, std::array<std::int16_t, 7> computer) {
  Rows r{};
  for (int p = 1; p <= 2; ++p) {
    const auto& v = p == 1 ? user : computer;
    for (int i = 0; i < 7; ++i) {
      r[p][i + 1] = v[i];
      r[p][TOTAL] = static_cast<std::int16_t>(r[p][TOTAL] + v[i]);
    }
  }
  return r;
}

Pack inOrder() {
  Pack p{};
  for (int i = 1; i <= 32; ++i) p[i] = static_cast<std::int16_t>(i);
  return p;
}

// One hand on the sheet (the computer dealt it), and the second hand under way: the user
// leads, has declared and played two tricks, the computer following suit where it must.
SavedMatch inTheSecondHand() {
  SavedMatch m;
  m.savedAt = 1797000000;
  m.gameNumber = 1, m.handNumber = 1, m.dealer = 1;
  m.dealtPack = inOrder();
  m.columns = {{1, 1, false, rows({12, 10, 0, 8, 2, 0, 0}, {0, 0, 0, 4, 0, 0, 0}), {"", "Player", "Computer"}}};
  m.gameScores[1] = {0, 32, 4};
  m.honorsSoFar = {0, 12, 0};
  m.trickPointsSoFar = {0, 8, 4};
  m.sheetForeColor = 0x80;
  SavedHand h;
  h.gameNumber = 1, h.handNumber = 2, h.dealer = 2;  // the user leads every trick
  h.pack = inOrder();
  h.phases = 6;  // the deal, two turns, two tricks and the third begun
  h.randomState = "12 34";
  h.draws = {std::bit_cast<std::uint64_t>(0.25), std::bit_cast<std::uint64_t>(0.5)};
  for (int i = 1; i <= 32; ++i) h.atTricks[i] = static_cast<std::uint8_t>(i);  // 1..12 the user's
  h.moves = {{HandMove::Declare, 1, cardBit(1) | cardBit(2)}, {HandMove::Play, 0, 1}, {HandMove::Play, 0, 9}};
  h.tricks = {{0, 1, 13}, {0, 9, 14}};  // no Heart to answer the Ace; a Diamond for the Diamond
  m.hand = h;
  return m;
}

TEST(SavedHand, ReadsBackWhatItWritesAndTheResultStillWritesVersionOne) {
  SavedMatch m = inTheSecondHand();
  const std::string text = formatSavedMatch(m);
  EXPECT_EQ(text.rfind("Rovagnolo saved match\nversion 2\n", 0), 0u) << text;
  const auto read = parseSavedMatch(text);
  ASSERT_TRUE(read.match) << int(read.problem) << " " << read.line << "\n" << text;
  EXPECT_EQ(read.handProblem, SavedMatchProblem::None) << read.handLine;
  EXPECT_FALSE(read.handFault) << read.handFault.pattern;
  EXPECT_EQ(*read.match, m);

  m.hand.reset();  // as the result window waits: the file an older game reads
  EXPECT_EQ(formatSavedMatch(m).rfind("Rovagnolo saved match\nversion 1\n", 0), 0u);

  for (std::size_t n = 0; n < text.size(); ++n)  // cut short anywhere: the whole file is refused
    EXPECT_FALSE(parseSavedMatch(std::string_view(text).substr(0, n)).match) << "cut at byte " << n;
}

// A record the rules refuse: the hand is kept from its deal with the same cards, its record gone.
TEST(SavedHand, ARecordAgainstTheRulesGoesBackToTheDeal) {
  struct Case {
    const char* what;
    std::function<void(SavedHand&)> change;
    const char* told;
  };
  const std::vector<Case> cases = {
      {"a card twice", [](SavedHand& h) { h.atTricks[30] = 5; }, "a card twice in the hands"},
      {"a pack card played", [](SavedHand& h) { h.tricks[1][2] = 30; }, "trick %1: a card not in its player's hand"},
      {"a card played twice", [](SavedHand& h) { h.tricks[1][2] = 13; }, "trick %1: a card not in its player's hand"},
      {"a Club on a Diamond", [](SavedHand& h) { h.tricks[1][2] = 17; }, "trick %1: a card that does not follow suit"},
      {"another card than chosen", [](SavedHand& h) { h.moves[2].cards = 10; },
       "trick %1: not the card the player chose"},
      {"a choice for no trick",
       [](SavedHand& h) {
         h.moves.push_back({HandMove::Play, 0, 3});
       },
       "a card chosen for no trick"},
      {"tricks with no hands", [](SavedHand& h) { h.atTricks = {}; }, "tricks without the hands they were played from"},
      {"fewer phases", [](SavedHand& h) { h.phases = 2; }, "fewer phases than tricks"},
  };
  for (const Case& c : cases) {
    SavedMatch m = inTheSecondHand();
    c.change(*m.hand);
    const auto read = parseSavedMatch(formatSavedMatch(m));
    ASSERT_TRUE(read.match && read.match->hand) << c.what;
    ASSERT_TRUE(read.handFault) << c.what;
    EXPECT_STREQ(read.handFault.pattern, c.told) << c.what;
    const SavedHand& h = *read.match->hand;
    EXPECT_EQ(h.pack, m.hand->pack) << c.what;
    EXPECT_EQ(h.phases, 1) << c.what;
    EXPECT_TRUE(h.moves.empty() && h.tricks.empty() && h.draws.empty()) << c.what;
    EXPECT_EQ(read.match->columns, m.columns) << c.what;
  }
}

// Hand lines that cannot be read, or a hand the match's choices do not lead to: the match
// is taken up as after its last hand. With nothing on the sheet the file is refused.
TEST(SavedHand, UnreadableHandLinesLeaveTheMatchAfterItsLastHand) {
  const std::string good = formatSavedMatch(inTheSecondHand());
  const auto replaced = [&](const std::string& text, std::string from, std::string to) {
    std::string t = text;
    const auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string text;
    SavedMatchProblem problem;
    int line;
  };
  const int inhand = 1 + static_cast<int>(std::count(good.begin(), good.begin() + good.find("inhand"), '\n'));
  const std::vector<Case> cases = {
      {"a card twice in the pack", replaced(good, "handpack 1 2 ", "handpack 2 2 "), SavedMatchProblem::BadLine,
       inhand + 1},
      {"a fourth game", replaced(good, "inhand 1 2 ", "inhand 4 2 "), SavedMatchProblem::BadLine, inhand},
      {"letters in the random state", replaced(good, "random 12 34", "random 12 x4"), SavedMatchProblem::BadLine,
       inhand + 2},
      {"a move of no kind", replaced(good, "moves 3 1 ", "moves 3 7 "), SavedMatchProblem::BadLine, inhand + 4},
      {"a line too many", replaced(good, "\nend\n", "\nattricks 0\nend\n"), SavedMatchProblem::BadLine, inhand + 7},
      {"not the next hand", replaced(good, "inhand 1 2 ", "inhand 1 5 "), SavedMatchProblem::DoesNotAddUp, 0},
      {"the same dealer again", replaced(good, "inhand 1 2 2 ", "inhand 1 2 1 "), SavedMatchProblem::DoesNotAddUp, 0},
  };
  for (const Case& c : cases) {
    const auto read = parseSavedMatch(c.text);
    ASSERT_TRUE(read.match) << c.what << ": " << int(read.problem) << " line " << read.line;
    EXPECT_FALSE(read.match->hand) << c.what;
    EXPECT_EQ(read.handProblem, c.problem) << c.what;
    EXPECT_EQ(read.handLine, c.line) << c.what;
    EXPECT_EQ(read.match->columns, inTheSecondHand().columns) << c.what;
  }

  // The first hand: no sheet to fall back to.
  SavedMatch first = inTheSecondHand();
  first.columns.clear();
  first.gameScores = {};
  first.honorsSoFar = first.trickPointsSoFar = {};
  first.hand->handNumber = 1;
  const std::string alone = formatSavedMatch(first);
  ASSERT_TRUE(parseSavedMatch(alone).match);
  const auto broken = parseSavedMatch(replaced(alone, "handpack 1 2 ", "handpack 2 2 "));
  EXPECT_FALSE(broken.match);
  EXPECT_EQ(broken.problem, SavedMatchProblem::BadLine);
  // A version 1 file holds no hand.
  EXPECT_EQ(parseSavedMatch(replaced(good, "version 2\n", "version 1\n")).problem, SavedMatchProblem::BadLine);
}

}  // namespace
}  // namespace rov
