// The hand driver: the match and hand loops that run the game from the dealer
// choice to the result of every hand, and the hand set-up.
#pragma once

#include <optional>

#include "base/game.h"
#include "rules/saved_match.h"

namespace rov {

// Runs matches for as long as the program runs; ends only when its frame is destroyed.
// With a saved match, the first match takes it up: the result window of its last hand
// waits again (restoreMatch), and the match goes on from the user's choice there.
Task<> Main(Game& g, std::optional<SavedMatch> resume = std::nullopt);

// The game as at the start of a match from wherever it stood (the demo's end): the scores,
// boxes, list, "OK", pack, hint and both drawings cleared; Main is then started afresh.
void resetForNewMatch(Game& g);
// A match is under way once its cards are dealt (or a hand of it is on the sheet):
// giving it up then costs the player the match.
bool matchUnderWay(const Game& g);
// The player gives the match up for a new one: it counts as lost in the statistics and
// the saved match goes. The caller then resets the game and starts Main afresh.
void abandonMatch(Game& g);

// The hand set-up and deal of one hand, ending with the deal file written.
Task<> gioco_imposta(Game& g);

// Whether a hand is being played: dealt (or being dealt) and not yet at its result, so that
// leaving now loses it. Not during the dealer choice nor while the result window waits.
bool handInPlay(const Game& g);

// Start-up's part of the state: tables, settings already read, game number 1.
void startUp(Game& g);

// Clearing points of the state.
void clearHandArrays(Game& g);   // hand set-up: cutRanks, trickCards, declarations, cardsTaken
void clearHandScores(Game& g);   // before every deal
void clearAfterResult(Game& g);  // honorPoints and trickPoints, after every hand's result
void passTheDeal(Game& g);       // dealer alternates, the adversary moves first, next hand

}  // namespace rov
