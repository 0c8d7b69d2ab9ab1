// A whole game on the headless table and the virtual clock, started from
// fixed pack orders (or a seed), with a script or the automatic player acting.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "base/game.h"
#include "hand/hand_driver.h"
#include "offstage/queued_packs.h"
#include "support/game_on.h"
#include "support/headless_table.h"
#include "support/virtual_waiter.h"

namespace rov::test {

// Makes every shuffle produce the next of the given packs (then random ones from a seed).
using PackRandom = rov::QueuedPacks;

class TestGame {
 public:
  explicit TestGame(std::uint64_t seed = 1);
  HeadlessTable table;
  VirtualWaiter waiter;
  std::vector<std::string> reports;
  GameOn on;
  HeadlessSheet& sheet = on.sheet;
  MemoryStorage& storage = on.memory;
  PackRandom& random = on.random;
  expert::Expert& engine = on.engine;
  Game& game = on.game;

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
