// The result of a hand: scoring, the result window's drawing and the wait for
// the user's choice, and the result window's menu handlers.
#pragma once

#include "base/game.h"
#include "rules/hand_scoring.h"

namespace rov {

// Scores the hand, draws it (drawHand), adds it to the statistics, clears the match
// sums once the match is over, keeps the match for a later start and waits for the
// user's choice (awaitChoice).
Task<> risultato(Game& g);

// Draws the hand in handScores as hand handNumber of game gameNumber (in place of
// the one before when replayed): the game's heading on its first hand, the column,
// the running game score and the decision, with gameScores and gameWinners as
// they follow (the match sums stay). The hand goes into sheetColumns. Also what a
// resumed match draws again, so nothing here counts or saves anything.
MatchOutcome drawHand(Game& g, bool replayed);
// The result window's menu for that outcome and the wait for the user's choice;
// "Continua" after a decided game moves on to the next game. The window hides.
Task<> awaitChoice(Game& g, MatchOutcome outcome);

void continue_Click(Game& g);
void menu_NewGame_Click(Game& g);
void ripeti_mano_Click(Game& g);

}  // namespace rov
