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

// Which wait for the user the game stands in, told from its state (None while it moves or a
// message box is open): the cut, the declaration list, the exchange's "OK", the card of a
// trick, the result window.
enum class UserWait { None, Cut, Declaration, Exchange, Card, Result };
UserWait userWaitOf(const Game& g, GameMoment moment);

// The sentence for the game's state at that moment, in the user's language.
std::string guidanceLine(const Game& g, GameMoment moment);

}  // namespace rov
