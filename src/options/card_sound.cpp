// The card sound, heard only while "Yes" is chosen under "Card rustle".
#include "options/card_sound.h"

namespace rov {

void suona(Game& g) {
  if (g.cardRustle == 1) g.table.playCardSound();
}

}  // namespace rov
