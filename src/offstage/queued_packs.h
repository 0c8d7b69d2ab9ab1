// The off-stage random source: every shuffle deals the next pack queued, in the
// order queued, and every other draw comes from a seed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "base/random_source.h"
#include "base/shuffle.h"

namespace rov {

class QueuedPacks final : public RandomSource {
 public:
  explicit QueuedPacks(std::uint64_t seed = 1) : fallback_(seed) {}
  std::deque<Pack> packs;
  // True while a reseed belongs to the computer's card choice, not to a shuffle:
  // such a reseed leaves the packs for the shuffles and draws from the seed.
  std::function<bool()> choosing;
  // When set, the draws after each pack come from a seed made of that pack, so a hand
  // plays the same from the same pack whatever came before it (a match taken up again).
  bool drawsFollowThePack = false;
  void reseed() override;
  double uniform() override;
  // Between shuffles only the seed's draws have a state.
  std::string state() const override { return fallback_.state(); }
  bool restore(std::string_view text) override {
    current_.reset();
    return fallback_.restore(text);
  }

 private:
  SeededRandom fallback_;
  std::optional<Pack> current_;
  int next_ = 1;
};

}  // namespace rov
