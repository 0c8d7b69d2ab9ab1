// The Expert deciding in the game: what a player may know, read from the
// game's state, and the Expert's choices in the forms the computer's own
// procedures carry out, so the table looks as it does with the Classic computer.
#pragma once

#include "base/game.h"
#include "expert/expert.h"
#include "rules/exchange_plan.h"

namespace rov {

// The program's engine (Game::engine), its next samples drawn from a seed of the game's
// random source (the clock in play, a fixed seed in tests): each decision stands alone.
expert::Expert& reseededEngine(Game& g, bool forTheHint = false);

// True when the Expert decides for the computer: the "Computer" option says "Expert", or
// the Expert has played a card of this hand already (the Classic computer's lead order is
// built for a whole hand, so a change to "Classic" takes the cards from the next hand on).
bool expertDecides(const Game& g);

// What player `seat` may know in trick play, as the table stands.
expert::Knowledge knowledgeIn(const Game& g, int seat);

// Each decision is the waiter's work (off the window's thread in the program), so the
// table never waits on a search; the state it reads is taken before it starts.

// The Expert's card for the computer, left in chosenCard.
Task<> expertCard(Game& g);

// The declaration the Expert makes first for the computer.
Task<> expertDeclaration(Game& g, expert::DeclarationChoice& choice);

// The Expert's exchange for the computer after its "White": the slots it gives and the
// pack positions it takes, in pairs.
Task<> expertExchange(Game& g, ComputerExchange& out);

}  // namespace rov
