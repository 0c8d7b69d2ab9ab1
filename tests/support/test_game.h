// A whole game on the headless table and the virtual clock, started from
// fixed pack orders (or a seed), with a script or the automatic player acting.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "base/game.h"
#include "base/random_source.h"
#include "expert/expert.h"
#include "hand/hand_driver.h"
#include "support/headless_table.h"
#include "support/virtual_waiter.h"

namespace rov::test {

// Makes every shuffle produce the next of the given packs (then random ones from a seed).
class PackRandom final : public RandomSource {
 public:
  explicit PackRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  std::deque<Pack> packs;
  // True while a reseed belongs to the computer's card choice, not to a shuffle:
  // such a reseed leaves the packs for the shuffles and draws from the seed.
  std::function<bool()> choosing;
  // When set, the draws after each pack come from a seed made of that pack, so a hand
  // plays the same from the same pack whatever came before it (a match taken up again).
  bool drawsFollowThePack = false;
  void reseed() override;
  double uniform() override;

 private:
  SeededRandom fallback_;
  std::optional<Pack> current_;
  int next_ = 1;
};

class TestGame {
 public:
  explicit TestGame(std::uint64_t seed = 1);
  HeadlessTable table;
  HeadlessSheet sheet;
  VirtualWaiter waiter;
  MemoryStorage storage;
  PackRandom random;
  expert::Expert engine{1};
  std::vector<std::string> reports;
  Game game;

  // When set before the first run, the hand driver takes this saved match up.
  std::optional<SavedMatch> resume;
  // Starts the hand driver (after start-up) on the first run.
  VirtualWaiter::Outcome run(const std::function<bool()>& stop = {}, int maxActions = 200);
  // Lets the automatic player act at every wait.
  void useAutoPlayer();

 private:
  std::unique_ptr<Task<>> main_;
};

}  // namespace rov::test
