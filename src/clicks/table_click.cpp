// The table's click handler: turns a click on the table into the choice the
// waiting procedure of the present phase looks for. It never advances the game.
#include "clicks/table_click.h"

#include <string>

#include "base/card_drawing.h"
#include "base/table_words.h"
#include "options/card_sound.h"
#include "rules/trick_rules.h"

namespace rov {

namespace {

// A row of card cells on the table, each cardWidth wide and cardHeight high.
struct Region {
  double left, top;
  int cells;
};

Region userRow(const Game& g) { return {rowLeft(g), userRowY(g), 12}; }
Region packOfFive(const Game& g) { return {packLeft(g), packUpperY(g), 5}; }
Region packOfThree(const Game& g) { return {packLeft(g), packLowerY(g), 3}; }

// The cell 1..cells of the region under (x, y), or 0 when the point is outside it.
// A point on the left or top edge belongs to the region, one on the right or bottom edge does not.
int cellAt(const Game& g, const Region& r, double x, double y) {
  if (g.cardWidth <= 0) return 0;
  if (y < r.top || y >= r.top + g.cardHeight) return 0;
  if (x < r.left || x >= r.left + r.cells * g.cardWidth) return 0;
  const int k = static_cast<int>((x - r.left) / g.cardWidth) + 1;
  return k <= r.cells ? k : 0;
}

bool insideCentralPack(const Game& g, double x, double y) {
  const double left = centralPackLeft(g), top = centralPackTop(g);
  return x >= left && x < left + g.cardWidth && y >= top && y < top + g.cardHeight;
}

// Raises the chosen card 20 units out of its row, or puts a raised one back.
// k is the card's cell in its row (for the pack, its position 1..8 in tablePack).
void toggleSelection(Game& g, int k) {
  const int c = g.chosenCard;
  const std::string mark = Etichetta(g, c);
  Region r{};
  if (mark == kUserMark) {
    r = userRow(g);
  } else if (mark == kPackOfFiveMark) {
    r = packOfFive(g);
  } else if (mark == kPackOfThreeMark) {
    if (g.dealer == 2) return;  // the pack of three is not the user's when the computer deals
    r = packOfThree(g);
    k -= 5;
  } else {
    g.table.beep();
    flashCard(g, c);
    return;
  }

  eraseRect(g, kSelectLeft, kSelectTop, kSelectRight, kSelectBottom);
  const double cellLeft = r.left + (k - 1) * g.cardWidth, cellRight = r.left + k * g.cardWidth;
  // The card's whole column goes bare, lift strip and row alike, so that what lay there
  // (the card at its other height, a pile under a pack card) never shows through the
  // rounded corners of the card painted at its new height.
  eraseRect(g, cellLeft, r.top - kLift, cellRight, r.top + g.cardHeight);
  placeCard(g, c, g.carta[c].left, liesLifted(g, c, r.top) ? r.top : r.top - kLift);
}

// Plays the card of slot s of the user's row, unless the user must follow the led suit.
void playCard(Game& g, int s) {
  const int c = g.hands[1][s];
  if (!inHand(c)) return;
  g.clickRejected = 0;
  const int led = g.ledTo(1);
  if (mayPlay(g.hands[1], led, c)) {
    g.chosenCard = static_cast<std::uint8_t>(c);
    suona(g);
    g.hands[1][s] = static_cast<std::uint8_t>(c + kPlayed);
  } else {
    g.table.showMessage(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "You have %1")), {suitName(g.table, Seme(led))}));
    g.clickRejected = 1;
  }
}

}  // namespace

void Form_MouseDown(Game& g, double X, double Y) {
  if (!g.takesInput()) return;
  g.TxtItaliano.visible = false;
  g.Text3.visible = false;
  if (g.table.isBareTable(X, Y)) return;
  if (g.inputLocked == kInputLocked) return;

  if (g.phase == kDealerChoicePhase) {
    if (insideCentralPack(g, X, Y) && g.cutPosition >= 1 && g.cutPosition <= kCards)
      g.chosenCard = static_cast<std::uint8_t>(g.deck[g.cutPosition]);
  } else if (g.phase == kSelectionPhase) {
    if (const int s = cellAt(g, userRow(g), X, Y)) {
      g.chosenCard = g.hands[1][s];
      toggleSelection(g, s);
    }
  } else if (g.phase == kExchangePhase) {
    if (const int s = cellAt(g, userRow(g), X, Y)) {
      g.chosenCard = g.hands[1][s];
      toggleSelection(g, s);
    } else if (const int c5 = cellAt(g, packOfFive(g), X, Y)) {
      g.chosenCard = g.tablePack[c5];
      toggleSelection(g, c5);
    } else if (const int c3 = cellAt(g, packOfThree(g), X, Y)) {
      g.chosenCard = g.tablePack[c3 + 5];
      toggleSelection(g, c3 + 5);
    }
  } else if (g.phase == kTrickPhase) {
    if (const int s = cellAt(g, userRow(g), X, Y)) playCard(g, s);
  }
}

void pressCard(Game& g, int c, double left, double rowTop) {
  const double lift = liesLifted(g, c, rowTop) ? kLift : 0;
  Form_MouseDown(g, left + g.cardWidth / 2, rowTop + g.cardHeight / 2 - lift);
}

}  // namespace rov
