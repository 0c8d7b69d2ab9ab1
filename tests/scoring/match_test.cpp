// Whole matches through the hand driver: the replay of the hand that decided
// the Game, a scripted match from fixed packs drawn into the result window,
// and many matches from random packs played by the automatic player.
#include <gtest/gtest.h>

#include "rules/deal_file.h"
#include "rules/hand_scoring.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

bool atResult(TestGame& t) { return t.sheet.visible && t.waiter.waitPending(); }

// Runs until the result window waits for the user's choice.
bool runToResult(TestGame& t) {
  t.sheet.visible = false;  // the last result's wait may still be pending
  return t.run([&] { return atResult(t); }, 400) == VirtualWaiter::Outcome::Stopped;
}

// Runs until the next deal has been dealt and written to the deal file.
// Runs until the next hand is dealt and its first declaration turn begins.
bool runToDeal(TestGame& t) {
  return t.run([&] { return t.game.handLog.phases == 2; }, 400) == VirtualWaiter::Outcome::Stopped;
}

struct Deal {
  std::array<std::array<std::uint8_t, 33>, 3> hands;
  std::array<std::uint8_t, 9> pack;
  int dealer, hand, game;
  std::optional<Pack> file;
  bool operator==(const Deal&) const = default;
};
Deal dealOf(TestGame& t) {
  Deal d{};
  for (int p = 1; p <= 2; ++p)
    for (int s = 1; s <= 12; ++s) d.hands[p][s] = t.game.hands[p][s];
  for (int k = 1; k <= 8; ++k) d.pack[k] = t.game.tablePack[k];
  d.dealer = t.game.dealer, d.hand = t.game.handNumber, d.game = t.game.gameNumber;
  d.file = parseDealFile(t.storage.files["dati"]);
  return d;
}

double size8(const TestGame& t) { return t.sheet.pointsToUnits(8); }
double line(const TestGame& t) { return t.sheet.lineHeight(size8(t)); }
double numberX(const TestGame& t, int hand, int p) {
  return 50 + 15 * (std::min(hand, 20) - 1) + 375 * (p - 1) + t.sheet.textWidth("      ", size8(t)) - 6;
}
std::string three(int v) {
  std::string s = std::to_string(v);
  return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}
// The texts printed at (x, y) since the sheet was last cleared, in order.
std::vector<std::string> printedAt(const TestGame& t, double x, double y) {
  std::vector<std::string> out;
  for (const auto& p : t.sheet.texts)
    if (std::abs(p.x - x) < 0.01 && std::abs(p.y - y) < 0.01) out.push_back(p.text);
  return out;
}

// The texts at (x, y) that no filled rectangle drawn after them covers.
std::vector<std::string> visibleAt(const TestGame& t, double x, double y) {
  const auto& ops = t.sheet.drawing.ops();
  std::vector<std::string> out;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != DrawOp::Text || std::abs(ops[i].x1 - x) > 0.01 || std::abs(ops[i].y1 - y) > 0.01) continue;
    bool hidden = false;
    for (std::size_t j = i + 1; j < ops.size(); ++j)
      hidden = hidden || (ops[j].kind == DrawOp::Fill && ops[j].x1 <= x + 1 && ops[j].x2 >= x + 1 &&
                          ops[j].y1 <= y + 1 && ops[j].y2 >= y + 1);
    if (!hidden) out.push_back(ops[i].text);
  }
  return out;
}

TEST(Match, AReplayOfTheHandThatDecidedTheGameStaysInTheGame) {
  TestGame t;
  t.useAutoPlayer();
  Deal dealt;
  for (int hands = 0;; ++hands) {
    ASSERT_LT(hands, 40) << "the Game never ended";
    ASSERT_TRUE(runToDeal(t));
    dealt = dealOf(t);
    ASSERT_TRUE(runToResult(t));
    if (t.game.gameWinners[1] != 0) break;
    continue_Click(t.game);
  }
  ASSERT_EQ(t.game.gameNumber, 1);
  const auto replaced = t.game.handScores;
  const auto after = t.game.gameScores[1];
  const auto honors = t.game.honorsSoFar, tricks = t.game.trickPointsSoFar;
  EXPECT_TRUE(t.sheet.enabled(ResultItem::Replay));

  ripeti_mano_Click(t.game);
  ASSERT_TRUE(runToDeal(t));
  EXPECT_EQ(dealOf(t), dealt);  // the same 24 cards, the same pack, dealer, hand and game
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(t.game.gameScores[1][p], after[p] - replaced[p][TOTAL]);

  ASSERT_TRUE(runToResult(t));
  EXPECT_EQ(t.game.gameNumber, 1);
  EXPECT_EQ(t.game.handNumber, dealt.hand);
  for (int p = 1; p <= 2; ++p) {
    const auto& row = t.game.handScores[p];
    EXPECT_EQ(t.game.gameScores[1][p], after[p] - replaced[p][TOTAL] + row[TOTAL]);
    EXPECT_EQ(t.game.honorsSoFar[p], honors[p] + row[HONORS]);
    EXPECT_EQ(t.game.trickPointsSoFar[p], tricks[p] + row[POINTS]);
    // The replayed numbers take the replaced column, which was cleared first.
    const double x = numberX(t, dealt.hand, p), y = 25 + 7 * line(t);
    const auto totals = printedAt(t, x, y);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals.back(), three(row[TOTAL]));
    EXPECT_EQ(visibleAt(t, x, y), std::vector<std::string>{three(row[TOTAL])});
  }
}

TEST(Match, AScriptedMatchFromFixedPacksIsDrawnIntoTheResultWindow) {
  TestGame t;
  for (int i = 0; i < 24; ++i) {
    Pack p{};
    for (int k = 1; k <= 32; ++k) p[k] = std::int16_t((k * 7 + i * 5) % 32 + 1);
    t.random.packs.push_back(p);
  }
  t.useAutoPlayer();
  struct Column {
    int game, hand;
    std::array<std::int16_t, 3> totals;
  };
  std::vector<Column> columns;
  for (;;) {
    ASSERT_LT(columns.size(), 60u) << "the match never ended";
    ASSERT_TRUE(runToResult(t));
    columns.push_back(
        {t.game.gameNumber, t.game.handNumber, {0, t.game.handScores[1][TOTAL], t.game.handScores[2][TOTAL]}});
    if (!t.sheet.enabled(ResultItem::Continue)) break;
    continue_Click(t.game);
  }
  const int games = columns.back().game;
  ASSERT_GE(games, 2);
  EXPECT_TRUE(t.sheet.enabled(ResultItem::NewGame));
  EXPECT_FALSE(t.sheet.enabled(ResultItem::Replay));

  std::array<int, 4> winners{};
  for (int g = 1; g <= games; ++g) {
    const double Y = 160.0 * (g - 1);
    EXPECT_EQ(printedAt(t, 360, Y + 5), std::vector<std::string>{std::string(gameNames[g]) + " SCORES"});
    EXPECT_EQ(printedAt(t, 190, Y + 3), std::vector<std::string>{"Player"});
    int a = 0, b = 0, hands = 0;
    for (const Column& c : columns) {
      if (c.game != g) continue;
      EXPECT_EQ(c.hand, ++hands);  // every game starts at hand 1
      a += c.totals[1], b += c.totals[2];
      EXPECT_EQ(printedAt(t, numberX(t, c.hand, 1), Y + 25 + 9 * line(t)), std::vector<std::string>{three(a)});
      EXPECT_EQ(printedAt(t, numberX(t, c.hand, 2), Y + 25 + 9 * line(t)), std::vector<std::string>{three(b)});
      EXPECT_EQ(printedAt(t, numberX(t, c.hand, 2), Y + 25 + 7 * line(t)),
                std::vector<std::string>{three(c.totals[2])});
    }
    winners[g] = gameWinner(g, a, b);
    ASSERT_NE(winners[g], 0) << "game " << g << " ended undecided";
    const std::string name = t.game.playerNames[winners[g]];
    const double x = 140 + 400 * (winners[g] - 1), below = Y + 25 + 10 * line(t);
    if (g < 3) {
      EXPECT_EQ(printedAt(t, x, below),
                std::vector<std::string>{name + (g == 1 ? " wins the GAME" : " wins the RETURN GAME")});
    }
    if (g == games) {  // after an empty line: under the Return game's line, or straight under the Final game's scores
      const double y = below + (g == 2 ? 2 : 1) * line(t);
      EXPECT_EQ(printedAt(t, x, y), std::vector<std::string>{"The winner is " + name});
    }
  }
  EXPECT_EQ(games == 2, winners[1] == winners[2]);
  for (const auto& p : t.sheet.texts) EXPECT_LT(p.y, 160.0 * games) << p.text;
  EXPECT_EQ(t.game.gameScores, (std::array<std::array<std::int16_t, 3>, 4>{}));

  // "Nuova Partita": the next match starts at the Game, on a cleared sheet, at the dealer choice.
  menu_NewGame_Click(t.game);
  ASSERT_TRUE(runToResult(t));
  EXPECT_EQ(t.game.gameNumber, 1);
  EXPECT_EQ(t.game.handNumber, 1);
  EXPECT_EQ(printedAt(t, 360, 5), std::vector<std::string>{"Game SCORES"});
}

TEST(Match, TheAutomaticPlayerPlays200WholeMatches) {
  TestGame t(20240611);
  t.useAutoPlayer();
  for (int match = 0; match < 200; ++match) {
    int results = 0;
    for (;;) {
      ASSERT_TRUE(runToResult(t)) << "match " << match;
      ASSERT_LT(++results, 200) << "match " << match << " never ended";
      if (!t.sheet.enabled(ResultItem::Continue)) break;
      continue_Click(t.game);
    }
    ASSERT_TRUE(t.game.gameNumber == 2 || t.game.gameNumber == 3) << "match " << match;
    bool winner = false;
    for (const auto& p : t.sheet.texts) winner = winner || p.text.rfind("The winner is ", 0) == 0;
    ASSERT_TRUE(winner) << "match " << match;
    ASSERT_EQ(t.game.gameScores, (std::array<std::array<std::int16_t, 3>, 4>{})) << "match " << match;
    menu_NewGame_Click(t.game);
  }
}

}  // namespace
}  // namespace rov::test
