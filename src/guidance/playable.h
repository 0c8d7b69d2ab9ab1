// "Playable cards": what the rules forbid the user at the wait the game stands in,
// asked of the game's own checks, so the table can show it greyed. Nothing here
// decides a rule or refuses a choice: a choice of what is shown greyed is still
// refused by the game as designed.
#pragma once

#include <array>
#include <cstdint>

#include "guidance/guidance_line.h"

namespace rov {

// The user's unplayed cards the duty to follow suit forbids (bit c - 1), while the game
// waits for the user's card in a trick the computer has led (mayPlay); 0 otherwise.
std::uint32_t forbiddenCards(const Game& g, GameMoment moment);

// The list positions 0..7 whose entry the raised cards cannot support (the user's turn would
// refuse it: choiceWouldHold), while the list waits; entries reading "-----" are left as they are.
std::array<bool, 8> unsupportedEntries(const Game& g, GameMoment moment);

}  // namespace rov
