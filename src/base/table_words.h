// The words the game writes on the table and the result sheet, put together in the
// user's language: the cards' names, declaration words, the boxes' texts with their numbers and
// cards, the names of the three games. With the untranslated words they are the
// game's English exactly, blanks and all.
#pragma once

#include <string>

#include "base/card.h"
#include "base/translatable.h"

namespace rov {

// The declaration list's entry and the box's word for a declaration code 1..8.
std::string declarationWord(const Translator& t, int code);
// "Game", "Return game", "Final game" for game 1..3.
std::string gameName(const Translator& t, int game);
// "Hearts" .. "Spades" for suit 1..4; "" for no suit.
std::string suitName(const Translator& t, int suit);
// A card's rank as its name says it: "Queen" for the Queen of Hearts; "" for no card.
std::string rankName(const Translator& t, CardId card);
// "Queen of Hearts"; "" for no card.
std::string cardName(const Translator& t, CardId card);

// A marked pattern with its %1 filled by the number's digits ("Not enough %1": "Not enough 45").
std::string withNumber(const Translator& t, const char* pattern, int n);
// A straight of `length` up to card `top`: the pattern with the length (" straight of %1"),
// then " to " and the top card's rank, the article agreeing with the rank in Italian.
std::string straightText(const Translator& t, const char* pattern, int length, CardId top);
// "Tris of Aces" (count 3) or "Poker of King" (4): the set of card's rank.
std::string setText(const Translator& t, int count, CardId card);
// A points box's honours, "12 honors", in the number's plural form.
std::string honorsText(const Translator& t, int points);

}  // namespace rov
