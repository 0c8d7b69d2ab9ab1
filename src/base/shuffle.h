// The shuffle of the pack before a match's dealer choice and before every new deal.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "base/random_source.h"

namespace rov {

using Pack = std::array<std::int16_t, 33>;  // 1-based, element 0 unused

// Fills deck(1..32) with a new random order: each draw r = int(u * 33) takes
// workCards(r); a draw of 0 or of a card already taken is drawn again.
// Leaves workCards(1..32) all 0.
void Mescola(Pack& deck, Pack& workCards, RandomSource& random);

// True when positions 1..32 hold the 32 cards, each once.
bool isPack(const Pack& p);

// A pack whose positions 1, 2, ... hold the cards given, then the other cards in order:
// the fixed packs of the off-stage scenes and of the tests.
Pack packStartingWith(std::initializer_list<int> first);

}  // namespace rov
