// The declaration turns: the declaration box, the user's and the computer's
// turn, their texts and honour points.
#pragma once

#include "flow/game.h"

namespace rov {

void Dichiaro(Game& g, int Trn);
Task<> Decido_Dichiarazione(Game& g, int Trn);

}  // namespace rov
