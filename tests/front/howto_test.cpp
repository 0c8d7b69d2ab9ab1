// "How to play here": its scenes show what its paragraphs say, its pictures equal
// what the table window and the result window show of the same state, and the
// window opens, scrolls and closes beside a waiting game without touching it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "base/card_drawing.h"
#include "front/qt_help_menus.h"
#include "front/qt_howto_pictures.h"
#include "front/qt_howto_window.h"
#include "front/qt_result_window.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "hand/howto_scenes.h"
#include "support/auto_player.h"
#include "support/game_on.h"
#include "support/test_game.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

int card(int rank, int suit) { return cardOf(rank, suit); }

// The cards the drawing shows lifted out of the row whose top is rowTop (a card's last
// picture counts), by the game's own threshold.
std::set<int> liftedIn(const DrawingList& drawing, double rowTop) {
  std::map<int, double> top;
  for (const DrawOp& op : drawing.ops())
    if (op.kind == DrawOp::Card) top[op.card] = op.y1;
  std::set<int> lifted;
  for (auto [c, y] : top)
    if (y < rowTop - kLiftedBeyond && y > rowTop - kLift - kLiftedBeyond) lifted.insert(c);
  return lifted;
}

// The card faces drawn last at (x, y).
std::set<int> facesAt(const DrawingList& drawing, double x, double y) {
  std::set<int> cards;
  for (const DrawOp& op : drawing.ops())
    if (op.kind == DrawOp::Card && std::abs(op.x1 - x) < 0.01 && std::abs(op.y1 - y) < 0.01) cards.insert(op.card);
  return cards;
}

bool listShown(const Controls& c) { return c.List1.visible && c.List1.left != kAway; }

// A game laid out by the dealer choice, for the places on the table.
struct Places {
  TestGame t;
  Places() {
    t.run([this] { return t.waiter.waitPending(); });
  }
  const Game& g() const { return t.game; }
};

TEST(HowToScenes, EachShowsWhatItsParagraphSays) {
  SceneSheet sheet;
  const HowToScenes s = playHowToScenes(sheet, "Anna", "Computer");
  ASSERT_TRUE(s.complete);
  Places places;
  const Game& g = places.g();
  const double userRow = userRowY(g), packRow = packUpperY(g);

  // The cut: the computer's card lies at its name, the covered pack waits in the middle.
  EXPECT_EQ(facesAt(s.cut.drawing, g.playerPosX[2], g.playerPosY[2]), std::set<int>{card(Nine, Diamonds)});
  EXPECT_TRUE(facesAt(s.cut.drawing, g.playerPosX[1], g.playerPosY[1]).empty());
  EXPECT_FALSE(s.cut.drawing.isBare(centralPackLeft(g) + 5, centralPackTop(g) + 5, kTableGreen));

  // The declaration: the five Clubs raised, the list waiting with its entry chosen.
  EXPECT_EQ(
      liftedIn(s.declaration.drawing, userRow),
      (std::set<int>{card(Ace, Clubs), card(Ten, Clubs), card(Jack, Clubs), card(Queen, Clubs), card(King, Clubs)}));
  EXPECT_TRUE(listShown(s.declaration.controls));
  EXPECT_EQ(s.declaration.controls.List1.entries[s.declaration.controls.List1.selected], "1^ same suit");

  // The exchange: "White" declared, three Sevens against two Kings and a Queen, "OK" waiting.
  EXPECT_EQ(s.exchange.controls.TxtPlayer[1].text, "White");
  EXPECT_EQ(liftedIn(s.exchange.drawing, userRow),
            (std::set<int>{card(Seven, Diamonds), card(Seven, Clubs), card(Seven, Spades)}));
  EXPECT_EQ(liftedIn(s.exchange.drawing, packRow),
            (std::set<int>{card(King, Hearts), card(Queen, Diamonds), card(King, Spades)}));
  EXPECT_TRUE(s.exchange.controls.LblOK.visible);
  EXPECT_FALSE(listShown(s.exchange.controls));

  // The answer: the computer's sum in its box, the six Spades raised, only the answers offered.
  EXPECT_EQ(s.answer.controls.TxtPlayer[2].text.rfind("1^ same suit", 0), 0u) << s.answer.controls.TxtPlayer[2].text;
  EXPECT_EQ(liftedIn(s.answer.drawing, userRow),
            (std::set<int>{card(Nine, Spades), card(Ten, Spades), card(Jack, Spades), card(Queen, Spades),
                           card(King, Spades), card(Ace, Spades)}));
  EXPECT_TRUE(listShown(s.answer.controls));
  EXPECT_EQ(s.answer.controls.List1.entries[s.answer.controls.List1.selected], "Not enough");
  EXPECT_EQ(s.answer.controls.List1.entries[listPosition(Declaration::White)], "-----");

  // The trick: the computer has led the Ace of Hearts, the user's place is empty.
  EXPECT_EQ(facesAt(s.trick.drawing, trickLeft(g), computerTrickTop(g)), std::set<int>{card(Ace, Hearts)});
  EXPECT_TRUE(s.trick.drawing.isBare(trickLeft(g) + 5, userTrickTop(g) + 5, kTableGreen));

  // The result: the hand's column on the sheet, and the next hand offered.
  bool total = false;
  for (const DrawOp& op : sheet.surface.drawing.ops()) total |= op.kind == DrawOp::Text && op.text == "TOTAL";
  EXPECT_TRUE(total);
  EXPECT_TRUE(sheet.enabled(ResultItem::Continue));

  // The players' names are the running game's.
  for (const TableScene* scene : {&s.cut, &s.declaration, &s.exchange, &s.answer, &s.trick}) {
    bool named = false;
    for (const DrawOp& op : scene->drawing.ops()) named |= op.kind == DrawOp::Text && op.text == "Anna";
    EXPECT_TRUE(named);
  }
}

// The table window showing a scene's drawing and controls, its client area at the size given.
QImage windowShowing(const TableScene& scene, QSize size) {
  VirtualWaiter waiter;
  TableWindow window(waiter);
  GameOn on(window, waiter);
  Game& game = on.game;
  window.attach(game);
  static_cast<Controls&>(game) = scene.controls;
  for (const DrawOp& op : scene.drawing.ops()) window.view().add(op);
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.resize(size + (window.size() - window.view().size()));
  QApplication::processEvents();
  EXPECT_EQ(window.view().size(), size);
  window.applyState();
  return window.view().grab().toImage();
}

TEST(HowToPictures, EqualWhatTheWindowsShowOfTheSameState) {
  SceneSheet sheet;
  const HowToScenes s = playHowToScenes(sheet, "Player", "Computer");
  for (QSize size : {QSize(680, 510), QSize(1100, 825)}) {
    for (const TableScene* scene : {&s.cut, &s.declaration, &s.exchange, &s.answer, &s.trick}) {
      const QImage picture = tablePicture(*scene, size);
      EXPECT_FALSE(picture.isNull());
      EXPECT_EQ(picture, windowShowing(*scene, size)) << size.width();
    }
    ResultWindow window;
    window.showDrawing(sheet.surface.drawing);
    window.setWindowState(Qt::WindowNoState);
    window.QMainWindow::show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(size);
    QApplication::processEvents();
    EXPECT_EQ(resultPicture(sheet, size), window.grab().toImage());
  }
}

class HowToWindowTest : public ::testing::Test, protected WindowedGame {
 protected:
  HowToWindowTest() : WindowedGame(7) {
    howTo = connectHelp(window, game);
    startUp(game);
    showWindow();
  }

  HowToWindow* howTo = nullptr;
};

TEST_F(HowToWindowTest, OpensScrollsAndClosesBesideAWaitingGameAndLeavesItAsItWas) {
  Task<> main = Main(game);
  waiter.actor = [this] { return autoPlay(game, sheet); };
  const auto listWaits = [this] {
    return waiter.waitPending() && game.phase == kSelectionPhase && game.inputLocked == 0;
  };
  ASSERT_EQ(waiter.run(main, listWaits), VirtualWaiter::Outcome::Stopped);
  const QImage table = window.view().grab().toImage();
  const std::vector<DrawOp> drawing = window.view().surface().drawing().ops();
  const std::string phase = game.phase;
  const auto hands = game.hands;
  const double lastPause = waiter.now;

  QAction* item = window.action("menu_howto");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
  item->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(howTo->isVisible());
  EXPECT_TRUE(howTo->isWindow());
  EXPECT_EQ(howTo->windowModality(), Qt::NonModal);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(howTo));

  // Each picture, once scrolled into sight, is its scene as the table shows it at the picture's own size.
  ASSERT_EQ(howTo->pictures().size(), 6u);
  EXPECT_FALSE(howTo->pictures().front()->image().isNull());
  EXPECT_TRUE(howTo->pictures().back()->image().isNull()) << "a picture out of sight was painted";
  const HowToScenes& s = howTo->scenes();
  const TableScene* order[] = {&s.cut, &s.declaration, &s.exchange, &s.answer, &s.trick};
  for (int i = 0; i < 6; ++i) {
    HowToPicture* p = howTo->pictures()[i];
    howTo->scrollArea()->ensureWidgetVisible(p, 0, 0);
    QApplication::processEvents();
    EXPECT_FALSE(p->visibleRegion().isEmpty());
    const QImage& image = p->image();
    ASSERT_FALSE(image.isNull()) << i;
    EXPECT_EQ(image.size(), p->size() * p->devicePixelRatioF());
    EXPECT_EQ(image, i < 5 ? tablePicture(*order[i], p->size()) : resultPicture(howTo->sheet(), p->size())) << i;
  }

  // It scrolls to its end, and the pictures in sight follow its width.
  QScrollBar* bar = howTo->scrollArea()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(howTo->pictures().front()->visibleRegion().isEmpty());
  EXPECT_FALSE(howTo->pictures().back()->visibleRegion().isEmpty());
  const int narrow = howTo->pictures().back()->image().width();
  howTo->resize(howTo->width() + 300, howTo->height());
  QApplication::processEvents();
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  EXPECT_GT(howTo->pictures().back()->image().width(), narrow);
  EXPECT_EQ(howTo->pictures().back()->image().size(),
            howTo->pictures().back()->size() * howTo->pictures().back()->devicePixelRatioF());

  // Asked again, the same window comes forward.
  const int windows = int(QApplication::topLevelWidgets().size());
  item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
  EXPECT_TRUE(howTo->isVisible());

  // The game stood where it was, and its table is as it was.
  EXPECT_EQ(game.phase, phase);
  EXPECT_EQ(game.hands, hands);
  EXPECT_EQ(waiter.now, lastPause);
  EXPECT_TRUE(waiter.waitPending());
  EXPECT_EQ(window.view().surface().drawing().ops().size(), drawing.size());
  EXPECT_EQ(window.view().grab().toImage(), table);

  // The game goes on while the window is open, and closing it leaves the game running.
  const auto trickWaits = [this] { return waiter.waitPending() && game.phase == kTrickPhase; };
  ASSERT_EQ(waiter.run(main, trickWaits), VirtualWaiter::Outcome::Stopped);
  howTo->close();
  QApplication::processEvents();
  EXPECT_FALSE(howTo->isVisible());
  EXPECT_EQ(game.phase, kTrickPhase);
  const auto resultWaits = [this] { return sheet.visible; };
  EXPECT_EQ(waiter.run(main, resultWaits), VirtualWaiter::Outcome::Stopped);

  // Opened again after the names changed, it shows the new names.
  game.playerNames[1] = "Anna";
  item->trigger();
  QApplication::processEvents();
  bool named = false;
  for (const DrawOp& op : howTo->scenes().cut.drawing.ops()) named |= op.kind == DrawOp::Text && op.text == "Anna";
  EXPECT_TRUE(named);
  EXPECT_EQ(howTo->pictures().front()->image(), tablePicture(howTo->scenes().cut, howTo->pictures().front()->size()));
  QTest::keyClick(howTo, Qt::Key_Escape);
  EXPECT_FALSE(howTo->isVisible());
}

}  // namespace
}  // namespace rov::test
