// The dealer choice. Stand-in: sets the table geometry and lets player 1 deal.
#include "flow/dealer_choice.h"

#include "table/card_drawing.h"

namespace rov {

Task<> Scelta_Cartaro(Game& g) {
  g.phase = "Scelta Cartaro";
  g.cardWidth = static_cast<float>(g.twipsToUnitsX(816) * g.scaleX * 1.1);
  g.cardHeight = static_cast<float>(g.twipsToUnitsY(1320) * g.scaleY * 1.1);
  g.testo.width = g.scaleX * 131 * 1.1;
  g.testo.height = g.scaleY * 76 * 1.1;
  g.testo.fontSize = g.pointsToUnits(g.scaleX * 11 * 1.1);
  g.testo.left = 2 * g.centerX - g.testo.width - 2;
  g.testo.top = g.centerY - g.cardHeight / 2 - 2;
  g.dealer = 1;
  g.turnPlayer = g.trickLeader = 2;
  g.inputLocked = 100;
  co_return;
}

}  // namespace rov
