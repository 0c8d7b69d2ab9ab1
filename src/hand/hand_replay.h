// Taking up a hand saved in progress: the hand is played again from its deal with
// the user's recorded decisions given through the same handlers a click uses.
#pragma once

#include "base/game.h"
#include "rules/saved_match.h"

namespace rov {

// Starts playing the saved hand again; the replay ends at the phase it had reached
// (handPhaseBegins), or wherever the game does not take it as recorded.
void replaySavedHand(Game& g, const SavedHand& h);

}  // namespace rov
