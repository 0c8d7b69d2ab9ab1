// The card exchange. Stand-in: no cards are exchanged.
#include "exchange/exchange.h"

namespace rov {

Task<> Scambio_Carte(Game& g, int Trn) {
  (void)g;
  (void)Trn;
  co_return;
}

void LblOK_Click(Game& g) { g.exchangeConfirmRequested = true; }

}  // namespace rov
