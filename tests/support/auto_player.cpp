// The automatic player's choices: it always makes a legal move, never a clever one.
#include "support/auto_player.h"

#include <cmath>

#include "cards/card.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "flow/table_click.h"
#include "scoring/result.h"
#include "table/card_drawing.h"

namespace rov::test {

void clickAt(Game& g, double x, double y) { Form_MouseDown(g, x, y); }

void clickUserSlot(Game& g, int slot) {
  const int c = g.hands[1][slot];
  double y = userRowY(g) + g.cardHeight / 2;
  if (c >= 1 && c <= kCards && g.carta[c].top < userRowY(g) - 5) y -= 20;  // a lifted card
  clickAt(g, slotX(g, slot) + g.cardWidth / 2, y);
}

void clickPackCell(Game& g, int k) {
  const bool upper = k <= 5;
  const double x = packLeft(g) + ((upper ? k - 1 : k - 6) + 0.5) * g.cardWidth;
  const double top = upper ? packUpperY(g) : packLowerY(g);
  const int c = g.tablePack[k];
  const bool lifted = c >= 1 && c <= kCards && g.carta[c].top < top - 5;
  clickAt(g, x, top + g.cardHeight / 2 - (lifted ? 20 : 0));
}

void chooseListEntry(Game& g, int index) {
  g.List1.selected = index;
  List1_MouseDown(g);
}

bool listShown(const Game& g) { return g.List1.left < 800; }

bool isLifted(const Game& g, int card) {
  return std::abs(g.carta[card].top - userRowY(g)) > 5 && g.carta[card].top < userRowY(g);
}

namespace {

bool unplayed(int c) { return c >= 1 && c <= kCards; }

// Lowers every raised card of the user's row.
bool lowerAll(Game& g) {
  bool any = false;
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (unplayed(c) && isLifted(g, c)) {
      clickUserSlot(g, s);
      any = true;
    }
  }
  return any;
}

bool whiteHand(const Game& g) {
  for (int s = 1; s <= 12; ++s)
    if (ValCarta(g.hands[1][s]) > 10) return false;
  return true;
}

// Declares or answers: "White" when possible, else the answer that needs no
// cards, else the strongest suit's sum.
bool declare(Game& g) {
  const int theirs = g.declarationCode[2];
  if (theirs == 1) {
    chooseListEntry(g, 4);  // "Ok"
    return true;
  }
  if (theirs != 0) {
    chooseListEntry(g, 4);  // "Ok" answers every declaration
    return true;
  }
  if (whiteHand(g)) {
    chooseListEntry(g, 0);
    return true;
  }
  // Raise the suit with the highest sum, then declare it.
  int bestSuit = 1, bestSum = -1;
  for (int suit = 1; suit <= 4; ++suit) {
    int sum = 0;
    for (int s = 1; s <= 12; ++s)
      if (Seme(g.hands[1][s]) == suit) sum += Val_Card(g.hands[1][s]);
    if (sum > bestSum) bestSum = sum, bestSuit = suit;
  }
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    const bool want = Seme(c) == bestSuit;
    if (want != isLifted(g, c)) {
      clickUserSlot(g, s);
      return true;  // one click per action, as a person would
    }
  }
  chooseListEntry(g, 1);
  return true;
}

bool playCard(Game& g) {
  const int led = g.trickLeader == 2 ? g.trickCards[2] : 0;
  const bool mustFollow = g.trickLeader == 2 && led != 0;
  bool holds = false;
  for (int s = 1; s <= 12; ++s)
    if (unplayed(g.hands[1][s]) && Seme(g.hands[1][s]) == Seme(led)) holds = true;
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (!unplayed(c)) continue;
    if (mustFollow && holds && Seme(c) != Seme(led)) continue;
    clickUserSlot(g, s);
    return true;
  }
  return false;
}

}  // namespace

bool autoPlay(Game& g, HeadlessTable& table, HeadlessSheet& sheet) {
  (void)table;
  if (sheet.visible) {
    if (sheet.enabled(ResultItem::Continue)) continue_Click(g);
    else menu_NewGame_Click(g);
    return true;
  }
  if (g.LblOK.visible) {
    lowerAll(g);
    LblOK_Click(g);
    return true;
  }
  if (listShown(g)) return declare(g);
  if (g.inputLocked == 100) return false;
  if (g.phase == "Scelta Cartaro") {
    clickAt(g, g.centerX, g.centerY);
    return true;
  }
  if (g.phase == "Gioco") return playCard(g);
  return false;
}

}  // namespace rov::test
