// The last trick over the table window: nothing before the first trick is taken, then the
// two cards left of the trick's places for 2 s from a click on a points box or a tap of L,
// for as long as L is held when longer; over the surface, so the drawing stays as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "base/card_drawing.h"
#include "exchange/fixed_table.h"
#include "front/qt_surface.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

class LastTrickWindow : public ::testing::Test, protected WindowedGame {
 protected:
  LastTrickWindow() {
    showWindow();
    dealFixed(game, 1, kTrickComputer, kTrickPack);
    game.phase = kTrickPhase;
    window.applyState();
  }
  bool shown() const { return window.view().lastTrick().has_value(); }
  void settle() { QApplication::processEvents(); }
};

TEST_F(LastTrickWindow, ShowsTheLastTrickBesideTheTrickWithoutTouchingTheDrawing) {
  window.showLastTrick(false);  // no trick taken yet: nothing but the beep
  EXPECT_FALSE(shown());

  game.lastTrick = {0, static_cast<std::uint8_t>(game.hands[1][1]), static_cast<std::uint8_t>(card(Ace, 1))};
  const std::size_t ops = window.view().surface().drawing().ops().size();
  QTest::mouseClick(window.control("TxtPoint", 2), Qt::LeftButton);  // either points box
  ASSERT_TRUE(shown());
  const TableView::LastTrick& t = *window.view().lastTrick();
  EXPECT_EQ(t.user, game.hands[1][1]);
  EXPECT_EQ(t.computer, card(Ace, 1));
  EXPECT_LT(t.userPlace.right(), trickLeft(game));  // beside the trick's places, at their heights
  EXPECT_EQ(t.userPlace.top(), userTrickTop(game));
  EXPECT_EQ(t.computerPlace.top(), computerTrickTop(game));
  EXPECT_EQ(window.view().surface().drawing().ops().size(), ops);

  // The screen differs from the drawing only within the panel round the two cards.
  const QImage screen = window.view().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage drawn =
      renderTable(window.view().surface().drawing(), window.view().size()).convertToFormat(QImage::Format_RGB32);
  const double sx = window.view().width() / 800.0;
  // The panel: round the cards, and as wide as its caption at most a card's width more.
  const QRect panel = QRectF(t.computerPlace.x() * sx - 10 - t.computerPlace.width() * sx / 2, 0,
                             2 * t.computerPlace.width() * sx + 20, window.view().height())
                          .toAlignedRect();
  int differ = 0;
  for (int y = 0; y < screen.height(); y += 2)
    for (int x = 0; x < screen.width(); x += 2)
      if (screen.pixel(x, y) != drawn.pixel(x, y)) {
        ++differ;
        ASSERT_TRUE(panel.contains(x, y)) << x << ", " << y;
      }
  EXPECT_GT(differ, 100);

  QTest::qWait(2400);  // its 2 s
  EXPECT_FALSE(shown());
}

TEST_F(LastTrickWindow, TheKeyShowsItForTwoSecondsOrAsLongAsItIsHeld) {
  game.lastTrick = {0, static_cast<std::uint8_t>(game.hands[1][2]), static_cast<std::uint8_t>(card(Seven, 3))};
  QWidget* view = &window.view();
  QTest::keyPress(view, Qt::Key_L);
  QTest::keyRelease(view, Qt::Key_L);
  EXPECT_TRUE(shown()) << "a tap shows it for 2 s";
  QTest::qWait(2400);
  EXPECT_FALSE(shown());

  QTest::keyPress(view, Qt::Key_L);
  QTest::qWait(2400);
  EXPECT_TRUE(shown()) << "held past 2 s";
  QTest::keyRelease(view, Qt::Key_L);
  EXPECT_FALSE(shown());

  // A new hand takes the last trick away, shown or not.
  window.showLastTrick(false);
  game.lastTrick = {};
  window.applyState();
  EXPECT_FALSE(shown());
}

// "Tricks taken beside the names": off, nothing over the table; on, each player's count left of
// the name, once the names are on the table, following the tricks taken.
TEST_F(LastTrickWindow, TheTricksTakenStandLeftOfTheNamesWhenAsked) {
  Posiziona_Players(game);
  game.cardsTaken = {0, 6, 2};
  window.applyState();
  EXPECT_TRUE(window.view().notes().empty()) << "off by default";
  game.trickCounts = true;
  window.applyState();
  ASSERT_EQ(window.view().notes().size(), 2u);
  EXPECT_EQ(window.view().notes()[0].text, "3 tricks");
  EXPECT_EQ(window.view().notes()[1].text, "1 trick");
  EXPECT_LT(window.view().notes()[0].rightTop.x(), nameLeft(game));
  EXPECT_EQ(window.view().notes()[0].rightTop.y(), userNameTop(game));
  EXPECT_EQ(window.view().notes()[1].rightTop.y(), computerNameTop(game));
  clearTable(game);  // no names on the table, no counts
  window.applyState();
  EXPECT_TRUE(window.view().notes().empty());
}

}  // namespace
}  // namespace rov::test
