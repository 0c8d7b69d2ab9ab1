// The user's declaration input: the declaration list beside the user's row, the
// wait for a click on it, the check of the raised cards and of the chosen entry.
#pragma once

#include "base/game.h"

namespace rov {

// What an entry that does not fit the situation reads for the rest of the hand.
inline constexpr const char* kBlankEntry = "-----";

// Any mouse button on the declaration list, over entry row (-1: none, the selection
// stays): the entry becomes the selection and the list moves away, which ends the wait.
void List1_MouseDown(Game& g, int row);

// Collects the raised cards of the user's row into workCards(1..n) in slot order and
// checks them for the chosen entry; selectedCount is 0 when they do not form it.
void Controllo_Selezione(Game& g);

// Whether choosing the entry of `code` now, with the cards raised as they stand, passes every
// check the user's turn makes (the raised cards, then the choice), without beeping, drawing or
// writing anything: "Playable cards" greys the entries it would refuse.
bool choiceWouldHold(const Game& g, int code);

// Offers the list until the user has chosen an entry and raised cards that pass
// every check; declarationCode(1) then holds the entry.
Task<> Scelgo_Dichiarazione(Game& g);

}  // namespace rov
