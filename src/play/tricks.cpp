// Trick play. Stand-in: the leader takes every trick at once.
#include "play/tricks.h"

namespace rov {

Task<> gioco(Game& g) {
  g.phase = "Gioco";
  for (int p = 1; p <= 2; ++p)
    for (int s = 1; s <= 12; ++s)
      if (g.hands[p][s] <= kPlayed) g.hands[p][s] = static_cast<std::uint8_t>(g.hands[p][s] + kPlayed);
  g.trickWinner = g.trickLeader;
  g.trickPoints(g.trickLeader, g.handNumber) = 12;
  g.cardsTaken[g.trickLeader] = 24;
  g.turnPlayer = g.dealer;
  g.table.clear();
  co_return;
}

}  // namespace rov
