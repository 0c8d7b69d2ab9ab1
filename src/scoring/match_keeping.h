// The unfinished match kept in the user's data folder ("partita"): written
// whenever the result window waits, at every phase of a hand in progress, and
// again when the program closes; removed when the match ends or a new one
// begins, and taken up at the next start by drawing every saved hand on the
// sheet again and playing the hand in progress again to where it stood.
#pragma once

#include <optional>

#include "base/game.h"
#include "rules/hand_scoring.h"
#include "rules/saved_match.h"

namespace rov {

inline constexpr const char* kSavedMatchFile = "partita";

// The match as it stands while the result window waits after a hand.
SavedMatch savedMatchOf(const Game& g);
// After a hand: the match is written (or, once it is over, removed). A match the
// demo has played in is not the user's, and is neither written nor removed.
void keepMatch(Game& g, MatchOutcome outcome);
// When the program closes: the match as its last result left it, written again.
void keepMatchAtClose(Game& g);
// "Nuova Partita", or No to the question: the saved match goes.
void forgetMatch(Game& g);

// A phase of the hand begins (its deal, a declaration turn, an exchange, a trick, its
// result): the match is saved with the hand as it stands. While a saved hand is played
// again the phase is counted instead, and at the phase it had reached the replay ends.
void handPhaseBegins(Game& g);
// The replay of a saved hand ends: time passes again and the user decides from here.
// Where the game did not take the hand as its record says, that is told.
void endReplay(Game& g);

// The saved match at start-up, or nothing. A file that is no usable saved match is
// told once, kept aside as "partita.damaged", and nothing is resumed.
std::optional<SavedMatch> findSavedMatch(Game& g);
// Draws every saved hand on the cleared sheet as the result window drew it and
// restores the match's state as it stood at the last result; the outcome of that
// hand for the result window's wait. Nothing (told, kept aside, the game as for a
// new match) when the hands do not draw what the file says.
std::optional<MatchOutcome> restoreMatch(Game& g, const SavedMatch& m);
// A match saved inside a hand: the sheet and the match as after its last hand (none
// for the first), then the state at that hand's start. Nothing when the match part
// cannot be taken up (told, as restoreMatch does).
bool restoreMatchInHand(Game& g, const SavedMatch& m);
// The hand driver plays the saved hand again from its deal: the record answers the
// draws, the stand-in the user's waits (set by the caller), and no time passes.
void startReplay(Game& g, const SavedHand& h);

}  // namespace rov
