// The rules of trick play that need no table and no clock: who wins a trick,
// the duty to follow suit, the computer's lead order, its random slot and the
// text of a points box.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/translatable.h"

#include "base/card.h"
#include "base/shuffle.h"

namespace rov {

// The duty to follow suit: card may be played from hand on a trick led with `led`
// (0: the player leads) when it has the led suit or hand holds no unplayed card of it.
bool mayPlay(const HandRow& hand, CardId led, CardId card);

// The winner (1 or 2) of a trick led by `leader` with leaderCard, answered with
// followerCard: a card of another suit never wins; then point value, then rank.
int trickWinnerOf(int leader, CardId leaderCard, CardId followerCard);

// The computer's lead order in deck(1..12): the deck is cleared, the hand copied,
// and a stable bubble sort puts higher point values first, equal ones in hand order.
void buildLeadOrder(Pack& deck, const HandRow& computerHand);

// The slot drawn from a uniform r in [0, 1): r x 12 + 1 rounded half to even, 1..13.
int slotOfDraw(double r);

// The points box after a trick: "12 honors  +    5 points" for 12 honours and 5 trick points,
// in the words of `t`, each number with its plural form.
std::string scoreBoxText(int honors, float trickPoints, const Translator& t = english());

}  // namespace rov
