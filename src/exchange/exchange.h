// The card exchange after a "White", for the computer and for the user.
#pragma once

#include "base/game.h"

namespace rov {

// Trn 2: the computer exchanges by itself. Trn 1: the user lifts cards and confirms
// with "OK"; the exchange waits for it. Both end by gathering the pack face down.
Task<> Scambio_Carte(Game& g, int Trn);
// The computer's own exchange after its "White": its low cards shown, then swapped for
// the pack's cards it takes (a seat that lets this program's computer decide calls it).
Task<> computerExchange(Game& g);
// The click on "OK": only records the request; the waiting exchange carries it out.
void LblOK_Click(Game& g);

}  // namespace rov
