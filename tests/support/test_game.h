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
#include "offstage/queued_packs.h"
#include "support/headless_table.h"
#include "support/virtual_waiter.h"

namespace rov::test {

// Makes every shuffle produce the next of the given packs (then random ones from a seed).
using PackRandom = rov::QueuedPacks;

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
