// The demo in the window: a box the game opens while the demo plays is closed
// by the demo after its pause, as the user's OK would, so the demo never stalls.
#include "expert/expert.h"
#include "front/qt_demo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "support/headless_table.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

TEST(DemoFront, ClosesTheGamesBoxAfterAPauseAndGoesOn) {
  QtWaiter waiter;
  TableWindow window{waiter};
  HeadlessSheet sheet;
  MemoryStorage storage;
  PackRandom random;
  expert::Expert engine{1};
  Game game(Ports{window, sheet, waiter, storage, random, engine});
  window.attach(game);
  game.pauseDivisor = 100;  // the demo's pause of length 2: 0.1 s
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int restarts = 0;
  DemoFront demo(window, game, waiter, [&restarts] { ++restarts; });

  window.showMessage("Repeat, please");
  ASSERT_TRUE(waiter.held());
  demo.start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !waiter.held(); }, 5000)) << "the box is still open";
  EXPECT_TRUE(demo.running());
  EXPECT_EQ(restarts, 0);
}

}  // namespace
}  // namespace rov::test
