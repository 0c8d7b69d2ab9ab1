// Trick play: the twelve tricks of a hand and the taking animation.
#pragma once

#include "flow/game.h"

namespace rov {

Task<> gioco(Game& g);

}  // namespace rov
