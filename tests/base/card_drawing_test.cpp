// The table's places and the redraw routines of the two hands and the names.
#include <gtest/gtest.h>

#include "base/card_drawing.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

constexpr double kW = 50, kH = 80;

void setGeometry(Game& g) {
  g.cardWidth = kW;
  g.cardHeight = kH;
  g.testo.left = 600;
}

// The user's hand holds the cards 1..12 in slots 1..12.
void dealUserHand(Game& g) {
  for (int s = 1; s <= 12; ++s) g.hands[1][s] = static_cast<std::uint8_t>(s);
}

double middleX(const Game& g, int s) { return slotX(g, s) + kW / 2; }

TEST(TableGeometry, PlacesForAGivenCardSize) {
  TestGame t;
  Game& g = t.game;
  setGeometry(g);
  struct Case {
    const char* place;
    double value, expected;  // table units, for 50 x 80 cards and the title box at 600
  } cases[] = {
      {"slot 1", slotX(g, 1), 100},
      {"slot 7", slotX(g, 7), 400},
      {"slot 12", slotX(g, 12), 650},
      {"rows, left edge", rowLeft(g), 100},
      {"rows, right edge", rowRight(g), 700},
      {"user's row", userRowY(g), 510},
      {"computer's row", kComputerRowY, 10},
      {"pack, left edge", packLeft(g), 425},
      {"pack, upper row", packUpperY(g), 172},
      {"pack, lower row", packLowerY(g), 348},
      {"pack position 3", packX(g, 3), 525},
      {"pack position 7", packX(g, 7), 475},
      {"trick, left edge", trickLeft(g), 375},
      {"user's trick card", userTrickTop(g), 305},
      {"computer's trick card", computerTrickTop(g), 215},
      {"central pack", centralPackLeft(g), 375},
      {"central pack, top", centralPackTop(g), 260},
      {"names, left edge", nameLeft(g), 375},
      {"user's name", userNameTop(g), 470},
      {"computer's name", computerNameTop(g), 110},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.place;
  // Twelve slots side by side, centred: the row spans six card widths either side.
  EXPECT_DOUBLE_EQ(slotX(g, 12) + kW - slotX(g, 1), 12 * kW);
}

TEST(Ridisegno_Carte, InGiocoAPlayedCardLeavesAGapAndTheOthersStay) {
  TestGame t;
  Game& g = t.game;
  setGeometry(g);
  dealUserHand(g);
  g.phase = kTrickPhase;
  Ridisegno_Carte(g);
  g.hands[1][5] = static_cast<std::uint8_t>(5 + kPlayed);
  Ridisegno_Carte(g);

  const double y = userRowY(g) + kH / 2;
  EXPECT_EQ(t.table.cardAt(middleX(g, 5), y), -1);
  EXPECT_TRUE(t.table.isBareTable(middleX(g, 5), y));
  for (int s : {1, 4, 6, 12}) {
    EXPECT_EQ(t.table.cardAt(middleX(g, s), y), s) << "slot " << s;
    EXPECT_DOUBLE_EQ(g.carta[s].left, slotX(g, s));
    EXPECT_DOUBLE_EQ(g.carta[s].top, userRowY(g));
    EXPECT_EQ(Etichetta(g, s), "1");
  }
}

TEST(Ridisegno_Carte, OnlySelezioneErasesTheLiftStrip) {
  struct Case {
    const char* phase;
    bool stripErased;
  } cases[] = {{kSelectionPhase, true}, {kExchangePhase, false}, {kDealPhase, false}};
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    setGeometry(g);
    dealUserHand(g);
    g.phase = c.phase;
    placeCard(g, 3, slotX(g, 3), userRowY(g) - kLift);  // card 3 lifted
    Ridisegno_Carte(g);
    const double inStrip = userRowY(g) - 10;
    EXPECT_EQ(t.table.isBareTable(middleX(g, 3), inStrip), c.stripErased) << c.phase;
    EXPECT_DOUBLE_EQ(g.carta[3].top, userRowY(g)) << c.phase;  // back in the row either way
    EXPECT_EQ(t.table.cardAt(middleX(g, 3), userRowY(g) + kH / 2), 3) << c.phase;
  }
}

TEST(Ridisegno_Dorsi, CoversEverySlotButThePlayedOnes) {
  TestGame t;
  Game& g = t.game;
  setGeometry(g);
  for (int s = 1; s <= 12; ++s) g.hands[2][s] = static_cast<std::uint8_t>(12 + s);
  g.hands[2][2] = static_cast<std::uint8_t>(g.hands[2][2] + kPlayed);
  g.hands[2][9] = static_cast<std::uint8_t>(g.hands[2][9] + kPlayed);
  placeCard(g, g.hands[2][4], slotX(g, 4), kComputerRowY);       // a card shown face up
  placeCard(g, g.hands[2][6], slotX(g, 6), kComputerRowY + 10);  // one shown for the exchange
  const auto before = g.carta[g.hands[2][4]];

  Ridisegno_Dorsi(g);

  const double y = kComputerRowY + kH / 2;
  for (int s = 1; s <= 12; ++s) {
    const bool played = s == 2 || s == 9;
    EXPECT_EQ(t.table.cardAt(middleX(g, s), y), played ? -1 : 0) << "slot " << s;
  }
  // Nothing is left of the card the exchange showed lower, below the backs.
  EXPECT_TRUE(t.table.isBareTable(middleX(g, 6), kComputerRowY + kH + 5));
  EXPECT_DOUBLE_EQ(g.carta[g.hands[2][4]].left, before.left);  // backs move no card picture
}

TEST(TableGeometry, ACardCountsAsLiftedOnlyMoreThanFiveUnitsOffItsRow) {
  TestGame t;
  Game& g = t.game;
  setGeometry(g);
  const double row = userRowY(g);
  const struct {
    double top;
    bool lifted;
  } cases[] = {{row, false},        {row - 3, false}, {row - 5, false}, {row - 5.5, true},
               {row - kLift, true}, {row + 6, true},  {kAway, true}};
  for (const auto& c : cases) {
    g.carta[4].top = c.top;
    EXPECT_EQ(liesLifted(g, 4, row), c.lifted) << "top " << c.top;
  }
  EXPECT_FALSE(liesLifted(g, 0, row)) << "no card";
  EXPECT_FALSE(liesLifted(g, 4 + kPlayed, row)) << "a played card";
}

TEST(Posiziona_Players, TheNextPlayerStandsInYellow) {
  for (int next : {1, 2}) {
    TestGame t;
    Game& g = t.game;
    setGeometry(g);
    g.playerNames = {"", "Anna", "Computer"};
    g.turnPlayer = static_cast<std::uint8_t>(next);
    Posiziona_Players(g);
    ASSERT_EQ(t.table.texts.size(), 2u);
    const PrintedText& user = t.table.texts[0];
    const PrintedText& computer = t.table.texts[1];
    EXPECT_EQ(user.text, "Anna");
    EXPECT_DOUBLE_EQ(user.x, nameLeft(g));
    EXPECT_DOUBLE_EQ(user.y, userNameTop(g));
    EXPECT_EQ(user.colour, next == 1 ? kYellow : kWhite);
    EXPECT_EQ(computer.text, "Computer");
    EXPECT_DOUBLE_EQ(computer.y, computerNameTop(g));
    EXPECT_EQ(computer.colour, next == 2 ? kYellow : kWhite);
    EXPECT_DOUBLE_EQ(g.fontSize, 11);
  }
}

}  // namespace
}  // namespace rov::test
