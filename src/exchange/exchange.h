// The card exchange after a "White", for the computer and for the user.
#pragma once

#include "flow/game.h"

namespace rov {

Task<> Scambio_Carte(Game& g, int Trn);
// The click on "OK": only records the request; the waiting exchange carries it out.
void LblOK_Click(Game& g);

}  // namespace rov
