// The user's declaration input. Stand-in: the list click only moves the list away.
#include "declarations/user_input.h"

namespace rov {

void List1_MouseDown(Game& g) { g.List1.left = kAway; }

void Controllo_Selezione(Game& g) { g.selectedCount = 0; }

}  // namespace rov
