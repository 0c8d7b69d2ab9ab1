// The card exchange: the computer's, the user's wait for "OK", and the closing
// of the pack into two stepped face-down piles.
#include "exchange/exchange.h"

#include <algorithm>
#include <utility>

#include "base/card_drawing.h"
#include "computer/expert_player.h"
#include "exchange/exchange_rules.h"
#include "exchange/exchange_selection.h"
#include "rules/exchange_plan.h"
#include "scoring/match_keeping.h"

namespace rov {

namespace {

void paintCard(Game& g, int c, double x, double y) { g.table.drawCard(c, x, y, g.cardWidth, g.cardHeight); }

// Erases a horizontal mark drawn from x1 to x2 at y, with room for its pen.
void eraseMark(Game& g, double x1, double x2, double y) { eraseRect(g, x1 - 2, y - 2, x2 + 2, y + 2); }

}  // namespace

Task<> computerExchange(Game& g) {
  ComputerExchange plan;
  if (expertDecides(g))
    co_await expertExchange(g, plan);
  else
    plan = planComputerExchange(g.hands[2], g.tablePack, packMarks(g), g.dealer);
  const double w = g.cardWidth, h = g.cardHeight;
  co_await g.ritardo(6);
  // Every low card is shown, also those no pack card will replace.
  for (int s : plan.lowCards) {
    const double x = slotX(g, s);
    eraseRect(g, x, kComputerRowY, x + w, kComputerRowY + h);
    paintCard(g, g.hands[2][s], x, kComputerRowY + 10);
  }
  co_await g.ritardo(10);
  for (int i = 0; i < plan.count; ++i) {
    const int s = plan.lowCards[i], k = plan.takeable[i];
    const double x = slotX(g, s);
    eraseRect(g, x, kComputerRowY + 10, x + w, kComputerRowY + 10 + h);
    paintCard(g, g.tablePack[k], x, kComputerRowY);
    paintCard(g, g.hands[2][s], packX(g, k), packRowY(g, k));
    std::swap(g.hands[2][s], g.tablePack[k]);
    co_await g.ritardo(10);
  }
}

namespace {

Task<> userExchange(Game& g) {
  g.LblOK.visible = true;
  g.phase = kExchangePhase;
  g.inputLocked = 0;  // the user's turn has it open already; the exchange does not rely on that
  g.exchangeConfirmRequested = false;
  while (g.LblOK.visible) {
    g.chosenCard = 0;
    co_await g.waitUntil([&g] { return g.exchangeConfirmRequested; });
    g.exchangeConfirmRequested = false;
    const ExchangeSelection sel = liftedForExchange(g);
    std::uint32_t lifted = 0;
    for (int s : sel.slots) lifted |= cardBit(g.hands[1][s]);
    for (int k : sel.positions) lifted |= cardBit(g.tablePack[k]);
    co_await Conferma_Scambio(g);
    if (!g.LblOK.visible) g.handLog.accepted({HandMove::Exchange, 0, lifted});
  }
  g.chosenCard = 0;
}

// Slides the last card of a row over the others to the row's left edge.
Task<> gatherRow(Game& g, int last, double px) {
  const int c = g.tablePack[last];
  CardPicture& pic = g.carta[c];
  while (pic.left > px) {
    pic.left = std::max(px, pic.left - 1.0);  // it stops at the edge, where the pile is laid
    co_await g.ritardo(0.05);
    paintCard(g, c, pic.left, pic.top);
    eraseRect(g, pic.left + g.cardWidth, pic.top, pic.left + g.cardWidth + 2, pic.top + g.cardHeight);
  }
}

Task<> closePack(Game& g) {
  const double px = packLeft(g), yU = packUpperY(g), yL = packLowerY(g);
  const double w = g.cardWidth, h = g.cardHeight;
  // Each row goes bare with its lift strip before its cards are laid again, so a lifted
  // card's picture does not show through the corners of the card put back; the white
  // marks the showing drew beside the rows go too, since the pack is closed from here on.
  eraseRect(g, px, yU - kLift, px + 5 * w, yU + h);
  eraseMark(g, px + 5 * w, px + 5.5 * w, yU + h);
  for (int k = 1; k <= 5; ++k) placeCard(g, g.tablePack[k], packX(g, k), yU);
  eraseRect(g, px, yL - kLift, px + 3 * w, yL + h);
  eraseMark(g, px + 3 * w, px + 3.5 * w, yL + h);
  for (int k = 6; k <= 8; ++k) placeCard(g, g.tablePack[k], packX(g, k), yL);
  co_await g.ritardo(5);

  co_await gatherRow(g, 5, px);
  co_await g.ritardo(2);
  // The pile is laid on a bare row: the slide's trail would show through its corners.
  eraseRect(g, px, yU, px + 5 * w, yU + h);
  g.table.drawBack(px, yU, w, h);
  co_await g.ritardo(4);
  for (int j = 1; j <= 5; ++j) {
    g.table.drawBack(px + 5 * j, yU, w, h);
    co_await g.ritardo(1);
  }

  co_await gatherRow(g, 8, px);
  co_await g.ritardo(2);
  eraseRect(g, px, yL, px + 3 * w, yL + h);
  g.table.drawBack(px, yL, w, h);
  for (int j = 1; j <= 3; ++j) {
    g.table.drawBack(px + 5 * j, yL, w, h);
    co_await g.ritardo(1);
  }
}

}  // namespace

Task<> Scambio_Carte(Game& g, int Trn) {
  handPhaseBegins(g);
  if (Trn == 2 && g.seat) {
    co_await g.seat->exchange(g);
  } else if (Trn == 2) {
    co_await computerExchange(g);
  } else {
    co_await userExchange(g);
    if (g.seat) co_await g.seat->userExchanged(g);
  }
  co_await closePack(g);
}

}  // namespace rov
