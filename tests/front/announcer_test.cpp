// The announcer in the table window: what the game does reaches the status object a
// screen reader follows (and the table's description), a refusal the alert, and the
// table looks the same, pixel for pixel, while it speaks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "base/card_drawing.h"
#include "exchange/fixed_table.h"
#include "front/qt_table_view.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

class AnnouncerTest : public ::testing::Test, protected WindowedGame {
 protected:
  AnnouncerTest() { showWindow(); }
  std::string name(QWidget& w) {
    return QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name).toStdString();
  }
};

TEST_F(AnnouncerTest, TheGamesEventsReachTheStatusAndRefusalsTheAlert) {
  QtAnnouncer& a = window.announcer();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&a.status())->role(), QAccessible::StatusBar);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&a.alert())->role(), QAccessible::AlertMessage);
  layOutTable(game);
  game.phase = kTrickPhase;
  game.trickLeader = 2;
  window.applyState();     // the trick phase: the narrator has seen the deal done
  game.trickCards[2] = 8;  // the King of Hearts
  window.applyState();
  EXPECT_EQ(name(a.status()), "Computer leads King of Hearts");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window.view())->text(QAccessible::Description).toStdString(),
            "Computer leads King of Hearts")
      << "the object with the focus says it too";
  window.flashArea(100, 400, 40, 60);  // a card of the user's refused
  EXPECT_EQ(name(a.alert()), "Refused: you must follow Hearts");
}

TEST_F(AnnouncerTest, TheTableLooksTheSameWhileItSpeaks) {
  layOutTable(game);
  window.drawCard(5, 300, 400, 46.5, 70.5);
  game.phase = kTrickPhase;
  game.trickLeader = 2;
  game.trickCards[2] = 8;
  window.applyState();
  QApplication::processEvents();
  const QImage before = window.grab().toImage();
  // (The offscreen platform has no bridge to switch on: the real-window test compares the
  // table with a screen reader's bus active and without.)
  game.trickCards[1] = 2;
  game.trickLeader = 2;
  window.applyState();  // said: "Player plays Seven of Hearts"
  window.announcer().announce("Refused: not that card now", true);
  QApplication::processEvents();
  EXPECT_EQ(name(window.announcer().status()), "Player plays Seven of Hearts");
  EXPECT_EQ(window.grab().toImage(), before) << "the speaking objects draw nothing";
}

}  // namespace
}  // namespace rov::test
