// The card sound, heard only while "Yes" is chosen under "Card rustle".
#include "options/card_sound.h"

namespace rov {

void suona(Game& g) {
  // A saved hand played again to where it stood is rebuilt in silence.
  if (g.cardRustle == 1 && !g.handLog.replay) g.table.playCardSound();
}

}  // namespace rov
