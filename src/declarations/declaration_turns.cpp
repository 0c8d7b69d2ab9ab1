// The declaration turns. Stand-in: no declarations are made.
#include "declarations/declaration_turns.h"

namespace rov {

void Dichiaro(Game& g, int Trn) { g.TxtPlayer[Trn].visible = true; }

Task<> Decido_Dichiarazione(Game& g, int Trn) {
  (void)g;
  (void)Trn;
  co_return;
}

}  // namespace rov
