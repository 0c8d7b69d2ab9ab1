// The computer's card: as leader from its highest point value down, in an order
// built once per run of twelve leads; as follower its last card of the led suit
// in hand order, or a random one when it has none.
#include "play/card_choice.h"

#include <stdexcept>

#include "computer/expert_player.h"

#include "rules/trick_rules.h"

namespace rov {

namespace {
// A hand's one card left is drawn once in 13 on average: this many draws all missing it
// means the random source is broken.
constexpr int kMaxDraws = 10000;
}  // namespace

int Trovo_Carta(const Game& g, int VC) {
  for (int s = 1; s <= 12; ++s)
    if (g.hands[2][s] == VC) return s;
  return 0;
}

Task<> scelgo_carta_da_giocare(Game& g) {
  if (expertDecides(g)) {
    co_await expertCard(g);
    co_await g.ritardo(2);
    if (const int slot = Trovo_Carta(g, g.chosenCard))
      g.hands[2][slot] = static_cast<std::uint8_t>(g.hands[2][slot] + kPlayed);
    co_return;
  }
  g.handLog.reseed(g.random);
  int chosen = 0;
  if (g.trickLeader == 2) {
    if (g.leadIndex == 0) {
      buildLeadOrder(g.deck, g.hands[2]);
      g.leadIndex = 1;
    }
    chosen = g.deck[g.leadIndex];
    g.leadIndex = static_cast<std::uint8_t>(g.leadIndex + 1);
    if (g.leadIndex == 13) g.leadIndex = 0;
  } else {
    const int ledSuit = Seme(g.ledTo(2));
    for (int s = 12; s >= 1 && chosen == 0; --s) {
      const int c = g.hands[2][s];
      if (c >= 1 && c <= kPlayed && Seme(c) == ledSuit) chosen = c;
    }
  }
  if (chosen == 0) {
    // Void in the led suit: any unplayed card; an empty slot 13 or a played card is drawn
    // again. A hand with no card left, or a random source that never finds one, is a fault
    // of the rules or the source, told rather than drawn for ever.
    bool anyLeft = false;
    for (int s = 1; s <= 12; ++s) anyLeft = anyLeft || (g.hands[2][s] >= 1 && g.hands[2][s] <= kPlayed);
    if (!anyLeft) throw std::logic_error("the computer has no card left to play in this trick");
    for (int draw = 0; chosen < 1 || chosen > kPlayed; ++draw) {
      if (draw == kMaxDraws) throw std::logic_error("the computer's random draw found no card in its hand");
      chosen = g.hands[2][slotOfDraw(g.handLog.draw(g.random))];
    }
  }
  g.chosenCard = static_cast<std::uint8_t>(chosen);

  co_await g.ritardo(2);

  if (const int slot = Trovo_Carta(g, g.chosenCard))
    g.hands[2][slot] = static_cast<std::uint8_t>(g.hands[2][slot] + kPlayed);
}

}  // namespace rov
