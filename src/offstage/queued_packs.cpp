// The queued packs, drawn as the shuffle takes them.
#include "offstage/queued_packs.h"

namespace rov {

void QueuedPacks::reseed() {
  if (choosing && choosing()) {
    current_.reset();
    return;
  }
  if (!packs.empty()) {
    current_ = packs.front();
    packs.pop_front();
    if (drawsFollowThePack) {
      std::uint64_t seed = 1469598103934665603ull;
      for (int i = 1; i <= 32; ++i) seed = (seed ^ static_cast<std::uint64_t>((*current_)[i])) * 1099511628211ull;
      fallback_ = SeededRandom(seed);
    }
  } else {
    current_.reset();
  }
  next_ = 1;
}

double QueuedPacks::uniform() {
  if (!current_) return fallback_.uniform();
  // The shuffle takes workCards(int(u * 33)); untaken entries still hold their own number.
  const int card = (*current_)[next_ <= 32 ? next_++ : 32];
  return (card + 0.5) / 33.0;
}

}  // namespace rov
