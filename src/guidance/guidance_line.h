// The guidance line: one short sentence under the table that says what the game
// waits for and how to give it, decided from the game's state alone. Empty while
// the game moves by itself, except that the deal says who is dealing.
#pragma once

#include <string>

#include "base/game.h"

namespace rov {

// Where the game stands in time: moving by itself (a pause, an animation, a
// choice being carried out), waiting for the user, or held by an open message box.
enum class GameMoment { Moving, AwaitingUser, MessageOpen };
GameMoment momentOf(const Waiter& w);

// The sentence for the game's state at that moment, in the user's language.
std::string guidanceLine(const Game& g, GameMoment moment);

}  // namespace rov
