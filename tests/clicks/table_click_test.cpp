// Clicks on the table in every phase: what is ignored, the raising and
// lowering of cards, the cut of the pack and the duty to follow suit.
#include <gtest/gtest.h>

#include "base/card_drawing.h"
#include "clicks/table_click.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// A table as it stands after a deal: the user's row face up, the pack of eight
// face up in its two rows (as after a "White"), the central pack drawn.
struct ClickTable {
  TestGame t;
  Game& g = t.game;
  // Hearts: Ace, Seven, Ten; Clubs: Eight, Jack; Spades: the rest.
  static constexpr std::array<int, 13> kHand = {0, 1, 2, 5, 19, 22, 25, 26, 27, 28, 29, 30, 31};
  static constexpr std::array<int, 9> kPack = {0, 9, 10, 11, 12, 13, 14, 15, 16};

  explicit ClickTable(const std::string& phase) {
    g.cardWidth = 46;
    g.cardHeight = 70;
    g.testo.left = 800 - 144 - 2;
    g.phase = phase;
    g.dealer = 1;
    g.inputLocked = 0;
    for (int s = 1; s <= 12; ++s) g.hands[1][s] = static_cast<std::uint8_t>(kHand[s]);
    Ridisegno_Carte(g);
    for (int k = 1; k <= 8; ++k) {
      g.tablePack[k] = static_cast<std::uint8_t>(kPack[k]);
      const double x = packLeft(g) + (k <= 5 ? k - 1 : k - 6) * g.cardWidth;
      placeCard(g, kPack[k], x, k <= 5 ? packUpperY(g) : packLowerY(g));
      g.carta[kPack[k]].mark = k <= 5 ? "M" : "m";
    }
    g.table.drawBack(g.centerX - g.cardWidth / 2, g.centerY - g.cardHeight / 2, g.cardWidth, g.cardHeight);
    g.deck = packStartingWith({});
    g.cutPosition = 21;
  }
  double slotMiddleX(int s) const { return slotX(g, s) + g.cardWidth / 2; }
  double rowMiddleY() const { return userRowY(g) + g.cardHeight / 2; }
};

struct Snapshot {
  std::uint8_t chosen;
  std::array<std::uint8_t, 33> hand;
  std::size_t ops;
  int beeps, sounds;
  std::size_t messages;
  bool operator==(const Snapshot&) const = default;
};
Snapshot snap(ClickTable& f) {
  return {f.g.chosenCard,  f.g.hands[1],         f.t.table.drawing.ops().size(),
          f.t.table.beeps, f.t.table.cardSounds, f.t.table.messages.size()};
}

bool drawn(const ClickTable& f, const std::string& text) {
  for (const auto& op : f.t.table.drawing.ops())
    if (op.kind == DrawOp::Text && op.text == text) return true;
  return false;
}

TEST(TableClick, IgnoredClicksChangeNothing) {
  struct Case {
    const char* what;
    const char* phase;
    bool locked;
    bool playFirstSlot;  // the user's slot 1 holds a played card, its place erased
    double x, y;         // < 0: the middle of the user's slot 1
  };
  const Case cases[] = {
      {"bare table while cutting", kDealerChoicePhase, false, false, 100, 300},
      {"bare table in play", kTrickPhase, false, false, 20, 20},
      {"a played card's empty slot", kTrickPhase, false, true, -1, -1},
      {"a card during the deal", kDealPhase, false, false, -1, -1},
      {"the pack while locked", kDealerChoicePhase, true, false, 400, 300},
      {"a card while locked", kTrickPhase, true, false, -1, -1},
      {"a card while locked in a selection", kSelectionPhase, true, false, -1, -1},
      {"a card of the row while cutting", kDealerChoicePhase, false, false, -1, -1},
  };
  for (const auto& c : cases) {
    ClickTable f(c.phase);
    if (c.locked) f.g.inputLocked = kInputLocked;
    if (c.playFirstSlot) {
      f.g.hands[1][1] += kPlayed;
      Ridisegno_Carte(f.g);
    }
    f.g.TxtItaliano.visible = f.g.Text3.visible = true;
    const Snapshot before = snap(f);
    const double x = c.x < 0 ? f.slotMiddleX(1) : c.x, y = c.y < 0 ? f.rowMiddleY() : c.y;
    Form_MouseDown(f.g, x, y);
    EXPECT_EQ(snap(f), before) << c.what;
    EXPECT_FALSE(f.g.TxtItaliano.visible || f.g.Text3.visible) << c.what;  // hidden by any click
  }
}

TEST(TableClick, TheCutTakesTheCardAtTheCutPosition) {
  ClickTable f(kDealerChoicePhase);
  f.g.cutPosition = 23;
  Form_MouseDown(f.g, f.g.centerX - f.g.cardWidth / 2 + 1, f.g.centerY + f.g.cardHeight / 2 - 1);
  EXPECT_EQ(f.g.chosenCard, f.g.deck[23]);
}

TEST(TableClick, ASecondClickLowersARaisedCard) {
  ClickTable f(kSelectionPhase);
  const double rowY = userRowY(f.g);
  f.g.fontSize = 8;
  f.g.printAt(20, 532, "Select");
  ASSERT_TRUE(drawn(f, "Select"));

  clickUserSlot(f.g, 4);
  const int c = ClickTable::kHand[4];
  EXPECT_EQ(f.g.chosenCard, c);
  EXPECT_EQ(f.g.carta[c].top, rowY - kLift);
  EXPECT_EQ(f.g.carta[c].left, slotX(f.g, 4));
  EXPECT_EQ(f.t.table.cardAt(f.slotMiddleX(4), rowY - 10), c);                      // drawn raised
  EXPECT_TRUE(f.t.table.isBareTable(f.slotMiddleX(4), rowY + f.g.cardHeight - 5));  // its old place bare
  EXPECT_FALSE(drawn(f, "Select"));                                                 // the prompt erased
  EXPECT_TRUE(liesLifted(f.g, c, userRowY(f.g)));

  clickUserSlot(f.g, 4);
  EXPECT_EQ(f.g.carta[c].top, rowY);
  EXPECT_EQ(f.t.table.cardAt(f.slotMiddleX(4), rowY + f.g.cardHeight - 5), c);
  EXPECT_TRUE(f.t.table.isBareTable(f.slotMiddleX(4), rowY - 10));  // the strip above erased
  EXPECT_FALSE(liesLifted(f.g, c, userRowY(f.g)));
  EXPECT_EQ(f.t.table.beeps, 0);
}

TEST(TableClick, TheExchangeRaisesPackCardsButNotThePackOfThreeWhenTheComputerDeals) {
  {
    ClickTable f(kExchangePhase);
    clickPackCell(f.g, 3);
    EXPECT_EQ(f.g.chosenCard, ClickTable::kPack[3]);
    EXPECT_EQ(f.g.carta[ClickTable::kPack[3]].top, packUpperY(f.g) - kLift);
    clickPackCell(f.g, 7);
    EXPECT_EQ(f.g.chosenCard, ClickTable::kPack[7]);
    EXPECT_EQ(f.g.carta[ClickTable::kPack[7]].top, packLowerY(f.g) - kLift);
    EXPECT_EQ(f.t.table.cardAt(packLeft(f.g) + 1.5 * f.g.cardWidth, packLowerY(f.g) - 10), ClickTable::kPack[7]);
    clickUserSlot(f.g, 1);
    EXPECT_TRUE(liesLifted(f.g, ClickTable::kHand[1], userRowY(f.g)));
  }
  {
    ClickTable f(kExchangePhase);
    f.g.dealer = 2;
    const std::size_t ops = f.t.table.drawing.ops().size();
    clickPackCell(f.g, 7);
    EXPECT_EQ(f.g.carta[ClickTable::kPack[7]].top, packLowerY(f.g));
    EXPECT_EQ(f.t.table.drawing.ops().size(), ops);
    EXPECT_EQ(f.t.table.beeps, 0);
    clickPackCell(f.g, 2);  // the pack of five is the user's to take
    EXPECT_EQ(f.g.carta[ClickTable::kPack[2]].top, packUpperY(f.g) - kLift);
  }
}

TEST(TableClick, ACardWithAnotherMarkBeepsFlashesAndStays) {
  ClickTable f(kExchangePhase);
  const int c = ClickTable::kPack[1];
  f.g.carta[c].mark = "S";
  const std::size_t ops = f.t.table.drawing.ops().size();
  clickPackCell(f.g, 1);
  EXPECT_EQ(f.t.table.beeps, 1);
  const std::array<double, 4> place{f.g.carta[c].left, f.g.carta[c].top, f.g.cardWidth, f.g.cardHeight};
  EXPECT_EQ(f.t.table.flashedAreas, (std::vector<std::array<double, 4>>{place}));  // the card flashes
  EXPECT_EQ(f.g.carta[c].top, packUpperY(f.g));
  EXPECT_EQ(f.t.table.drawing.ops().size(), ops);  // the flash draws nothing on the table
}

TEST(TableClick, PlayingACardFollowsTheLedSuit) {
  struct Case {
    const char* what;
    int leader, led, slot;
    bool accepted;
  };
  // Slot 2 is the Seven of Hearts, slot 6 the Ace of Spades, slot 4 the Eight of Clubs.
  const Case cases[] = {
      {"a Spade on a led Heart while holding Hearts", 2, 4, 6, false},  // led: the Nine of Hearts
      {"a Heart on a led Heart", 2, 4, 2, true},
      {"a Spade on a led Diamond, holding none", 2, 12, 6, true},  // led: the Nine of Diamonds
      {"any card when the user leads", 1, 0, 4, true},
  };
  for (const auto& c : cases) {
    ClickTable f(kTrickPhase);
    f.g.trickLeader = static_cast<std::uint8_t>(c.leader);
    f.g.trickCards[2] = static_cast<std::uint8_t>(c.led);
    f.g.chosenCard = 0;
    const int card = f.g.hands[1][c.slot];
    clickUserSlot(f.g, c.slot);
    if (c.accepted) {
      EXPECT_EQ(f.g.chosenCard, card) << c.what;
      EXPECT_EQ(f.g.hands[1][c.slot], card + kPlayed) << c.what;
      EXPECT_EQ(f.g.clickRejected, 0) << c.what;
      EXPECT_EQ(f.t.table.cardSounds, 1) << c.what;
      EXPECT_TRUE(f.t.table.messages.empty()) << c.what;
    } else {
      EXPECT_EQ(f.g.chosenCard, 0) << c.what;
      EXPECT_EQ(f.g.hands[1][c.slot], card) << c.what;
      EXPECT_EQ(f.g.clickRejected, 1) << c.what;
      EXPECT_EQ(f.t.table.messages, std::vector<std::string>{"You have Hearts"}) << c.what;
    }
  }
}

}  // namespace
}  // namespace rov::test
