// A game on a real table window (offscreen in the tests) with the tests' waiter,
// sheet, storage and packs: what the window tests stand on. The window is
// attached to the game; a test shows it where it looks at pixels or focus.
#pragma once

#include <QTest>
#include <cstdint>

#include "front/qt_table_window.h"
#include "support/game_on.h"
#include "support/headless_table.h"
#include "support/test_game.h"
#include "support/virtual_waiter.h"

namespace rov::test {

struct WindowedGame {
  explicit WindowedGame(std::uint64_t seed = 1) : on(window, waiter, seed) { window.attach(game); }
  // Shown at 1000 x 800, the size the window tests measure against.
  void showWindow() {
    window.resize(1000, 800);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  VirtualWaiter waiter;
  TableWindow window{waiter};
  GameOn on;
  HeadlessSheet& sheet = on.sheet;
  MemoryStorage& storage = on.memory;
  PackRandom& random = on.random;
  expert::Expert& engine = on.engine;
  Game& game = on.game;
};

}  // namespace rov::test
