// The deal. Stand-in: fills the hands and the pack from the deck, sorted.
#include "flow/deal.h"

#include <algorithm>

namespace rov {

Task<> daicarte(Game& g) {
  g.phase = "Dai Carte";
  g.inputLocked = 100;
  const int first = g.dealer == 1 ? 2 : 1;
  for (int j = 0; j < 12; ++j) {
    g.hands[first][j + 1] = static_cast<std::uint8_t>(g.deck[1 + j]);
    g.hands[g.dealer][j + 1] = static_cast<std::uint8_t>(g.deck[13 + j]);
  }
  for (int s = 1; s <= 12; ++s) {
    g.carta[g.hands[1][s]].mark = "1";
    g.carta[g.hands[2][s]].mark = "2";
  }
  for (int i = 25; i <= 32; ++i) {
    g.tablePack[i - 24] = static_cast<std::uint8_t>(g.deck[i]);
    g.carta[g.deck[i]].mark = i <= 29 ? "M" : "m";
  }
  OrdMieCarte(g, 1);
  OrdMieCarte(g, 2);
  co_return;
}

void OrdMieCarte(Game& g, int Trn) {
  g.inputLocked = 100;
  auto& h = g.hands[Trn];
  std::stable_sort(h.begin() + 1, h.begin() + 13, [](int a, int b) {
    if (Seme(a) != Seme(b)) return Seme(a) < Seme(b);
    return weaker(a, b);
  });
}

}  // namespace rov
