// The demo in the window: a box the game opens while the demo plays is closed
// by the demo after its pause, as the user's OK would, so the demo never stalls.
#include "front/qt_demo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "support/game_on.h"
#include "support/headless_table.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

TEST(DemoFront, ClosesTheGamesBoxAfterAPauseAndGoesOn) {
  QtWaiter waiter;
  TableWindow window{waiter};
  GameOn on(window, waiter);
  Game& game = on.game;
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

// While it plays the demo says so on the table and its seat is the Expert's; a key gives the
// seat its name back, and the settings never hear of the Expert.
TEST(DemoFront, SaysItIsADemoAndNamesItsSeatExpert) {
  QtWaiter waiter;
  TableWindow window{waiter};
  GameOn on(window, waiter);
  Game& game = on.game;
  MemoryStorage& storage = on.memory;
  game.playerNames = {"", "Anna", "Bruno"};
  window.attach(game);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int restarts = 0;
  DemoFront demo(window, game, waiter, [&restarts] { ++restarts; });
  const auto* banner = window.findChild<QLabel*>("demoBanner");
  ASSERT_TRUE(banner);
  EXPECT_FALSE(banner->isVisible());

  demo.start(0);
  EXPECT_EQ(game.playerNames, (std::array<std::string, 3>{"", "Expert", "Bruno"}));
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->text(), "Demo — press any key");
  EXPECT_LT(banner->geometry().bottom(), window.view().height() / 2);

  QTest::keyClick(&window, Qt::Key_Space);
  EXPECT_FALSE(demo.running());
  EXPECT_EQ(game.playerNames, (std::array<std::string, 3>{"", "Anna", "Bruno"}));
  EXPECT_FALSE(banner->isVisible());
  EXPECT_TRUE(storage.files.empty()) << "nothing written";
  EXPECT_TRUE(QTest::qWaitFor([&] { return restarts == 1; }, 5000));
}

}  // namespace
}  // namespace rov::test
