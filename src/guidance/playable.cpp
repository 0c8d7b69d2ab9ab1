// The cards and list entries "Playable cards" greys.
#include "guidance/playable.h"

#include "declarations/user_input.h"
#include "rules/trick_rules.h"

namespace rov {

std::uint32_t forbiddenCards(const Game& g, GameMoment moment) {
  const int led = g.ledTo(1);
  if (userWaitOf(g, moment) != UserWait::Card || led == 0) return 0;
  std::uint32_t cards = 0;
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (c >= 1 && c <= kCards && !mayPlay(g.hands[1], led, c)) cards |= 1u << (c - 1);
  }
  return cards;
}

std::array<bool, 8> unsupportedEntries(const Game& g, GameMoment moment) {
  std::array<bool, 8> greyed{};
  if (userWaitOf(g, moment) != UserWait::Declaration) return greyed;
  for (int position = 0; position < 8; ++position)
    greyed[position] = g.List1.entries[position] != kBlankEntry && !choiceWouldHold(g, codeAtListPosition(position));
  return greyed;
}

}  // namespace rov
