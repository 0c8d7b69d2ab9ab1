// The declaration turns: the declaration box that grows beside the centre line,
// the points box beside it, the user's and the computer's turn with their texts
// and honour points, and the tidying of the table at the end of every turn.
#pragma once

#include <string>

#include "base/game.h"

namespace rov {

// Shows player Trn's declaration box, grown from nothing to its full width.
void Dichiaro(Game& g, int Trn);
// Runs player Trn's declaration turn (1 the user, 2 the computer) to its end.
Task<> Decido_Dichiarazione(Game& g, int Trn);

// Writes player p's honour points (replacing what was there) and shows them in the points box.
void scoreHonors(Game& g, int p, int points);

}  // namespace rov
