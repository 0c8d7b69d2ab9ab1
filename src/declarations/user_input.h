// The user's declaration input: the declaration list and the check of the raised cards.
#pragma once

#include "flow/game.h"

namespace rov {

// Any mouse button on the declaration list: it moves away, which ends the wait.
void List1_MouseDown(Game& g);
void Controllo_Selezione(Game& g);

}  // namespace rov
