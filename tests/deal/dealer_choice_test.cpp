// The dealer choice from fixed packs: where the cut cards appear, who deals,
// cutting again on equal ranks, a new shuffle after four tied rounds, and the
// table geometry it sets up.
#include <gtest/gtest.h>

#include <map>

#include "base/card_drawing.h"
#include "deal/dealer_choice.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// A pack with the given cards at the given positions, the others in order.
Pack packWith(const std::map<int, int>& at) {
  Pack deck{};
  std::array<bool, 33> used{};
  for (auto [pos, card] : at) {
    deck[pos] = static_cast<std::int16_t>(card);
    used[card] = true;
  }
  int next = 1;
  for (int pos = 1; pos <= 32; ++pos) {
    if (deck[pos]) continue;
    while (used[next]) ++next;
    deck[pos] = static_cast<std::int16_t>(next++);
  }
  return deck;
}

constexpr int kSevenH = 2, kJackH = 6, kQueenH = 7, kKingH = 8, kJackD = 14, kQueenD = 15;
constexpr int kJackC = 22, kQueenC = 23, kAceS = 25, kJackS = 30, kQueenS = 31;

// Runs the dealer choice alone; the user clicks the middle of the pack at every wait.
struct Cut {
  TestGame t;
  Game& g = t.game;
  Task<> task;
  int clicks = 0;
  explicit Cut(const Pack& deck) : task(start(deck)) {
    t.waiter.actor = [this] {
      ++clicks;
      clickAt(g, g.centerX, g.centerY);
      return true;
    };
  }
  Task<> start(const Pack& deck) {
    g.deck = deck;
    return Scelta_Cartaro(g);
  }
  VirtualWaiter::Outcome run(const std::function<bool()>& stop = {}) { return t.waiter.run(task, stop); }
};

TEST(DealerChoice, TheFirstCardGoesToTheComputersRowTheSecondToTheUsers) {
  Cut c(packWith({{21, kSevenH}, {23, kAceS}}));
  ASSERT_EQ(c.run([&] { return c.g.cutRanks[2] != 0; }), VirtualWaiter::Outcome::Stopped);
  const double mid = c.g.centerX;
  EXPECT_EQ(c.t.table.cardAt(mid, 10 + c.g.cardHeight / 2), kSevenH);
  EXPECT_NEAR(c.g.carta[kSevenH].left, mid - c.g.cardWidth / 2, 1e-4);
  EXPECT_EQ(c.g.carta[kSevenH].top, 10);
  EXPECT_EQ(c.t.table.cardAt(mid, 590 - c.g.cardHeight / 2), -1);

  ASSERT_EQ(c.run([&] { return c.g.cutRanks[1] != 0; }), VirtualWaiter::Outcome::Stopped);
  EXPECT_EQ(c.t.table.cardAt(mid, 590 - c.g.cardHeight / 2), kAceS);
  EXPECT_NEAR(c.g.carta[kAceS].top, 600 - c.g.cardHeight - 10, 1e-4);
  EXPECT_EQ(c.t.table.cardSounds, 2);
}

TEST(DealerChoice, TheHigherRankDealsAndTheOtherLeads) {
  struct Case {
    int computers, users, dealer;
  };
  const Case cases[] = {
      {kSevenH, kAceS, 2},  // the Seven beats the Ace
      {kAceS, kSevenH, 1},
      {kKingH, kQueenD, 2},  // the King beats the Queen
      {kQueenD, kKingH, 1},
  };
  for (const auto& k : cases) {
    Cut c(packWith({{21, k.computers}, {23, k.users}}));
    ASSERT_EQ(c.run(), VirtualWaiter::Outcome::Finished);
    EXPECT_EQ(c.clicks, 2);
    EXPECT_EQ(c.g.dealer, k.dealer) << k.computers << " against " << k.users;
    const int adversary = 3 - k.dealer;
    EXPECT_EQ(c.g.turnPlayer, adversary);
    EXPECT_EQ(c.g.trickLeader, adversary);
    EXPECT_EQ(c.g.inputLocked, kInputLocked);
    EXPECT_TRUE(c.t.table.messages.empty());
  }
}

// Before the cut no name is highlighted, also when a match before left a player to move.
TEST(DealerChoice, BothNamesAreWhiteBeforeTheCut) {
  for (int left : {0, 1, 2}) {
    Cut c(packWith({{21, kKingH}, {23, kQueenD}}));
    c.g.turnPlayer = static_cast<std::uint8_t>(left);
    c.g.playerNames = {"", "Anna", "Computer"};
    ASSERT_EQ(c.run([&] { return c.t.waiter.waitPending(); }), VirtualWaiter::Outcome::Stopped);
    int names = 0;
    for (const auto& t : c.t.table.texts) {
      if (t.text != "Anna" && t.text != "Computer") continue;
      ++names;
      EXPECT_EQ(t.colour, kWhite) << t.text << " after " << left;
    }
    EXPECT_EQ(names, 2);
  }
}

TEST(DealerChoice, TheConclusionLeavesOnlyThePackOnTheTable) {
  Cut c(packWith({{21, kKingH}, {23, kQueenD}}));
  c.g.trickPoints(1, 1) = 5;
  c.g.playerNames = {"", "Anna", "Computer"};
  ASSERT_EQ(c.run(), VirtualWaiter::Outcome::Finished);
  // The choice stays in sight (pause 10), then the dealer's name is shown in yellow (pause 1).
  ASSERT_EQ(c.t.waiter.pauses.size(), 2u);
  EXPECT_DOUBLE_EQ(c.t.waiter.pauses[0], 5.0);
  EXPECT_DOUBLE_EQ(c.t.waiter.pauses[1], 0.5);
  const auto& last = c.t.table.texts.back();
  EXPECT_EQ(last.text, "Computer");
  EXPECT_EQ(last.colour, kYellow);
  EXPECT_EQ(c.g.trickPoints.at(1, 1), 0);
  EXPECT_EQ(c.g.carta[kKingH].left, kAway);
  EXPECT_EQ(c.g.carta[kQueenD].top, kAway);
  const auto& ops = c.t.table.drawing.ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, DrawOp::Back);
  EXPECT_DOUBLE_EQ(ops[0].x1, c.g.centerX - c.g.cardWidth / 2);
  EXPECT_DOUBLE_EQ(ops[0].y1, c.g.centerY - c.g.cardHeight / 2);
}

TEST(DealerChoice, EqualRanksAreCutAgain) {
  // Two Jacks, then the Queen of Hearts against the Seven of Hearts.
  Cut c(packWith({{21, kJackH}, {23, kJackD}, {24, kQueenH}, {26, kSevenH}}));
  ASSERT_EQ(c.run(), VirtualWaiter::Outcome::Finished);
  EXPECT_EQ(c.t.table.messages, std::vector<std::string>{"Repeat, please"});
  EXPECT_EQ(c.clicks, 4);
  EXPECT_EQ(c.g.dealer, 2);
  EXPECT_EQ(c.t.table.cardSounds, 5);  // one per card, one for the tie
}

TEST(DealerChoice, FourTiedRoundsBringANewShuffleAndANewChoice) {
  TestGame t;
  const Pack ties = packWith({{21, kJackH},
                              {23, kJackD},
                              {24, kJackC},
                              {26, kJackS},
                              {27, kQueenH},
                              {29, kQueenD},
                              {30, kQueenC},
                              {32, kQueenS}});
  const Pack decisive = packWith({{21, kSevenH}, {23, kKingH}});
  t.random.packs = {ties, decisive};
  int clicks = 0;
  t.waiter.actor = [&] {
    ++clicks;
    clickAt(t.game, t.game.centerX, t.game.centerY);
    return true;
  };
  ASSERT_EQ(t.run([&] { return t.game.phase == kDealPhase; }), VirtualWaiter::Outcome::Stopped);
  EXPECT_EQ(clicks, 10);
  EXPECT_EQ(t.table.messages, std::vector<std::string>(4, "Repeat, please"));
  EXPECT_EQ(t.game.dealer, 1);  // the King, cut by the user in the second choice
  EXPECT_EQ(t.game.turnPlayer, 2);
  EXPECT_EQ(t.game.trickLeader, 2);
}

TEST(DealerChoice, SetsUpTheSameTableGeometryAtEveryWindowSize) {
  // Sizes and positions are table units, which the window scales whenever it paints: the
  // window's size at the cut must not enter them, or a table resized later would differ
  // from one that started at the new size. Outer window and client area in pixels.
  struct Size {
    double windowW, windowH, clientW, clientH;
  } sizes[] = {{1029, 824, 1029, 824},
               {1280, 1024, 1280, 960},
               {800, 600, 800, 575},
               {3840, 2160, 3840, 2110},
               {700, 900, 700, 875}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.windowW);
    Cut c(packWith({}));
    c.t.table.window = {size.windowW * 15, size.windowH * 15};
    c.t.table.client = {size.clientW * 15, size.clientH * 15};
    ASSERT_EQ(c.run([&] { return c.t.waiter.waitPending(); }), VirtualWaiter::Outcome::Stopped);
    const Game& g = c.g;
    EXPECT_EQ(g.phase, kDealerChoicePhase);
    EXPECT_NEAR(g.cardWidth, 46.53, 0.01);   // the holder's 816 twips at the designed window, x 1.1
    EXPECT_NEAR(g.cardHeight, 70.49, 0.01);  // its 1320 twips, x 1.1
    EXPECT_NEAR(g.testo.width, 144.1, 0.01);
    EXPECT_NEAR(g.testo.height, 83.6, 0.01);
    EXPECT_NEAR(g.testo.left, 653.9, 0.01);
    EXPECT_NEAR(g.testo.top, 300 - 70.49 / 2 - 2, 0.01);
    EXPECT_NEAR(g.testo.fontSize, designFontUnits(11 * 1.1), 1e-9);
    EXPECT_NEAR(g.LblOK.left, 400 + 6.5 * 46.53, 0.05);
    EXPECT_NEAR(g.LblOK.top, 590 - 70.49 / 2 - g.LblOK.height / 2, 0.01);
    EXPECT_NEAR(g.playerPosY[1], 600 - 70.49 - 10, 0.01);
    EXPECT_EQ(g.playerPosY[2], 10);
    const auto& prompt = c.t.table.texts.back();
    EXPECT_EQ(prompt.text, "Dealer choice - Click on the pack");
    EXPECT_EQ(prompt.x, 5);
    EXPECT_EQ(prompt.y, 5);
    EXPECT_NEAR(prompt.size, designFontUnits(8), 1e-9);  // 8 points at the designed size
    EXPECT_EQ(prompt.colour, kWhite);
    const auto& name = c.t.table.texts[c.t.table.texts.size() - 2];
    EXPECT_EQ(name.text, "Computer");
    EXPECT_NEAR(name.size, designFontUnits(11), 1e-9);
    EXPECT_EQ(c.t.table.cardAt(400, 300), 0);  // the pack, face down
    EXPECT_EQ(g.cutPosition, 21);
    EXPECT_EQ(g.dealer, 0);
    EXPECT_EQ(g.turnPlayer, 2);
    EXPECT_GT(packLeft(g), g.centerX + g.cardWidth / 2);  // the pack lies right of the trick
    EXPECT_LE(packLeft(g) + 5.5 * g.cardWidth, 800);      // and within the table
  }
}

}  // namespace
}  // namespace rov::test
