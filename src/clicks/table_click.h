// The table's click handler: records what a click means in the present phase.
#pragma once

#include "base/game.h"

namespace rov {

// A mouse-button-down on the table at (X, Y) in table units (any button).
void Form_MouseDown(Game& g, double X, double Y);

// A click in the middle of card c where it stands in the row whose top is rowTop, raised
// or not; left is the card's cell's left edge. The demo and the keys press cards so.
void pressCard(Game& g, int c, double left, double rowTop);

}  // namespace rov
