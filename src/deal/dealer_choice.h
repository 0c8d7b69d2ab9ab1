// The dealer choice: the table geometry of a match and the cut of the pack.
#pragma once

#include "base/game.h"

namespace rov {

// On return dealer is 1 or 2, or 0 when four tied rounds used the cut positions up.
Task<> Scelta_Cartaro(Game& g);

// The match's table geometry: the card size, the rows, the title box and "OK".
void setUpTableGeometry(Game& g);
// The table as the dealer choice leaves it, for a match taken up again from its file.
void setUpResumedTable(Game& g);

}  // namespace rov
