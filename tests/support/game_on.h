// A game on the ports a test brings (a real window and its waiter, files on
// disk), the others the tests' own: the blank sheet, packs queued from a seed,
// an engine, and files in memory unless the test brings a storage.
#pragma once

#include <cstdint>

#include "base/game.h"
#include "expert/expert.h"
#include "offstage/queued_packs.h"
#include "support/headless_table.h"

namespace rov::test {

struct GameOn {
  GameOn(TablePort& table, Waiter& waiter, Storage& storage, std::uint64_t seed = 1)
      : random(seed), game(Ports{table, sheet, waiter, storage, random, engine}) {}
  GameOn(TablePort& table, Waiter& waiter, std::uint64_t seed = 1) : GameOn(table, waiter, memory, seed) {}
  GameOn(const GameOn&) = delete;
  GameOn& operator=(const GameOn&) = delete;

  MemoryStorage memory;  // the files, when the test brings no storage of its own
  HeadlessSheet sheet;
  QueuedPacks random;
  expert::Expert engine{1};
  Game game;
};

}  // namespace rov::test
