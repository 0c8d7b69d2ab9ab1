// The user's exchange selection: the "OK" click and the swaps it asks for.
#include "exchange/exchange_selection.h"

#include "base/card_drawing.h"
#include "exchange/exchange.h"
#include "exchange/exchange_rules.h"

namespace rov {

void LblOK_Click(Game& g) {
  if (g.LblOK.visible && g.takesInput()) g.exchangeConfirmRequested = true;
}

Task<> Conferma_Scambio(Game& g) {
  const ExchangeSelection sel = liftedForExchange(g);
  if (!sel.balanced()) {
    // Nothing is marked yet, so every lifted card can still be lowered.
    g.table.beep();
    g.table.flashArea(g.LblOK.left, g.LblOK.top, g.LblOK.width, g.LblOK.height);
    co_return;
  }
  g.inputLocked = kInputLocked;  // the cards now move by themselves
  g.workCards.fill(0);
  int n = 0;
  for (int s : sel.slots) g.workCards[++n] = static_cast<std::int16_t>(g.hands[1][s]);
  for (int k : sel.positions) {
    g.workCards[++n] = static_cast<std::int16_t>(g.tablePack[k]);
    g.carta[g.tablePack[k]].mark = kPickedMark;
  }
  g.selectedCount = static_cast<std::uint8_t>(n / 2);
  const double yH = userRowY(g);
  for (std::size_t i = 0; i < sel.slots.size(); ++i) {
    const int s = sel.slots[i], k = sel.positions[i];
    const int h = g.hands[1][s], p = g.tablePack[k];
    placeCard(g, h, packX(g, k), packRowY(g, k) - kLift);
    placeCard(g, p, slotX(g, s), yH - kLift);
    co_await g.ritardo(3);
    g.hands[1][s] = static_cast<std::uint8_t>(p);
    g.tablePack[k] = static_cast<std::uint8_t>(h);
    g.carta[p].mark = kUserMark;
  }
  g.LblOK.visible = false;
  co_await g.ritardo(4);
  // The lift strip and the row itself: the lifted cards' pictures must not show through
  // the corners of the cards put back into the row.
  eraseRect(g, rowLeft(g), yH - kLift, rowRight(g), yH + g.cardHeight);
  Ridisegno_Carte(g);
}

}  // namespace rov
