// The shuffle: draws cards out of a work list until each has been taken once.
#include "base/shuffle.h"

namespace rov {

void Mescola(Pack& deck, Pack& workCards, RandomSource& random) {
  for (int i = 1; i <= 32; ++i) workCards[i] = static_cast<std::int16_t>(i);
  random.reseed();
  for (int i = 1; i <= 32; ++i) {
    for (;;) {
      const int r = static_cast<int>(random.uniform() * 33);
      if (r < 1 || r > 32 || workCards[r] == 0) continue;
      deck[i] = workCards[r];
      workCards[r] = 0;
      break;
    }
  }
}

bool isPack(const Pack& p) {
  std::array<bool, 33> seen{};
  for (int i = 1; i <= 32; ++i) {
    if (p[i] < 1 || p[i] > 32 || seen[p[i]]) return false;
    seen[p[i]] = true;
  }
  return true;
}

Pack packStartingWith(std::initializer_list<int> first) {
  Pack deck{};
  std::array<bool, 33> used{};
  int i = 1;
  for (int c : first) {
    deck[i++] = static_cast<std::int16_t>(c);
    used[c] = true;
  }
  for (int c = 1; c <= 32; ++c)
    if (!used[c]) deck[i++] = static_cast<std::int16_t>(c);
  return deck;
}

}  // namespace rov
