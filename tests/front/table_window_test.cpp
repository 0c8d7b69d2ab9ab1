// The table window under the offscreen platform: its scale, its controls, its
// menus and its message boxes, driven as a person would drive them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "base/game.h"
#include "front/qt_refusal_flash.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "support/headless_table.h"
#include "support/test_game.h"
#include "support/virtual_waiter.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

class TableWindowTest : public ::testing::Test, protected WindowedGame {
 protected:
  TableWindowTest() { showWindow(); }
  void resizeTo(int w, int h) {
    window.resize(w, h);
    QApplication::processEvents();
  }
  // A control's rectangle as the game's box says, at the view's present scale.
  QRect expected(const Box& b) const {
    const double sx = window.view().width() / 800.0, sy = window.view().height() / 600.0;
    return QRect(int(std::lround(b.left * sx)), int(std::lround(b.top * sy)), int(std::lround(b.width * sx)),
                 int(std::lround(b.height * sy)));
  }
};

TEST_F(TableWindowTest, EveryResizeKeepsTheTableAt800By600UnitsAndTheDrawingInPlace) {
  EXPECT_EQ(window.windowTitle(), "Ostravel - Rovagnolo");
  window.fillRect(200, 150, 400, 300, kRed);
  game.TxtPlayer[1].left = 100;
  game.TxtPlayer[1].top = 438;
  game.TxtPlayer[1].visible = true;
  game.TxtPlayer[1].text = "White";
  window.applyState();

  for (QSize size : {QSize(1000, 800), QSize(1400, 700), QSize(640, 900)}) {
    resizeTo(size.width(), size.height());
    const TableView& view = window.view();
    const SizeTwips client = window.clientSize();
    EXPECT_DOUBLE_EQ(client.width, view.width() * 15.0);
    EXPECT_DOUBLE_EQ(client.height, view.height() * 15.0);
    const QImage image = window.view().grab().toImage();  // what the window paints
    ASSERT_EQ(image.size(), view.size() * view.devicePixelRatioF());
    const auto pixel = [&](double x, double y) {
      return image.pixelColor(int(x * image.width() / 800), int(y * image.height() / 600));
    };
    EXPECT_EQ(pixel(210, 160), QColor(0xC0, 0, 0));
    EXPECT_EQ(pixel(390, 290), QColor(0xC0, 0, 0));
    EXPECT_EQ(pixel(410, 160), QColor(0, 0x40, 0));
    EXPECT_TRUE(window.isBareTable(410, 160));
    EXPECT_FALSE(window.isBareTable(210, 160));

    QWidget* box = window.control("TxtPlayer", 1);
    EXPECT_EQ(box->geometry(), expected(game.TxtPlayer[1])) << size.width() << "x" << size.height();
    EXPECT_TRUE(box->isVisible());
  }
}

TEST_F(TableWindowTest, ControlsShowTheGamesDataWhenTheGameWaits) {
  game.TxtPoint[2].visible = true;
  game.TxtPoint[2].left = 400;
  game.TxtPoint[2].top = 135;
  game.TxtPoint[2].text = "12 honors";
  game.LblOK.left = 700;
  game.LblOK.top = 520;
  game.LblOK.visible = true;
  // The window shows the data whenever the game is about to wait.
  Task<> task = [](Game& g) -> Task<> { co_await g.ritardo(1); }(game);
  waiter.run(task, [] { return true; });

  QWidget* points = window.control("TxtPoint", 2);
  EXPECT_TRUE(points->isVisible());
  EXPECT_EQ(points->geometry(), expected(game.TxtPoint[2]));
  EXPECT_EQ(points->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  QWidget* ok = window.control("LblOK");
  EXPECT_TRUE(ok->isVisible());
  EXPECT_EQ(ok->palette().color(QPalette::Window), QColor(0xC0, 0, 0));
  EXPECT_EQ(ok->geometry(), expected(game.LblOK));
  EXPECT_FALSE(window.control("Text3")->isVisible());
  EXPECT_FALSE(window.control("TxtPlayer", 1)->isVisible());  // hidden, as designed

  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_TRUE(game.exchangeConfirmRequested);
}

TEST_F(TableWindowTest, ABoxTooNarrowForItsTextGrowsAwayFromItsNeighbour) {
  for (int p = 1; p <= 2; ++p) {
    game.TxtPlayer[p].visible = game.TxtPoint[p].visible = true;
    game.TxtPlayer[p].left = 400 - game.TxtPlayer[p].width;
    game.TxtPoint[p].left = 400;
    game.TxtPlayer[p].top = game.TxtPoint[p].top = p == 1 ? 438 : 135;
  }
  game.TxtPlayer[1].text = "White";
  game.TxtPoint[1].text = "12 honors  +    5 points";
  game.TxtPlayer[2].text = "straight of  7 to King and a long tail of words";
  window.applyState();

  const auto* player = static_cast<QLineEdit*>(window.control("TxtPlayer", 2));
  const auto* points = static_cast<QLineEdit*>(window.control("TxtPoint", 1));
  EXPECT_EQ(window.control("TxtPlayer", 1)->geometry(), expected(game.TxtPlayer[1]));  // fits as designed
  EXPECT_GE(points->width(), points->fontMetrics().horizontalAdvance(points->text()));
  EXPECT_EQ(points->geometry().left(), expected(game.TxtPoint[1]).left());
  EXPECT_GE(player->width(), player->fontMetrics().horizontalAdvance(player->text()));
  EXPECT_EQ(player->geometry().right(), expected(game.TxtPlayer[2]).right());  // still ends at the centre
  EXPECT_EQ(points->cursorPosition(), 0);                                      // the beginning shows
}

TEST_F(TableWindowTest, TheListShowsAllEightEntriesWithoutScrolling) {
  game.List1.left = 600;
  game.List1.top = 420;
  game.List1.visible = true;
  for (int i = 0; i < 8; ++i) game.List1.entries[i] = "entry";
  game.List1.fontSize = designFontUnits(1.3 * 8);
  window.applyState();
  auto* list = static_cast<QListWidget*>(window.control("List1"));
  EXPECT_GE(list->viewport()->height(), list->sizeHintForRow(0) * 8);
  EXPECT_EQ(list->geometry().top(), expected(game.List1).top());

  // The game shows its controls at every suspension: the grown list keeps its geometry, and
  // going off the table and back moves it without a resize.
  struct GeometryChanges final : QObject {
    int moves = 0, resizes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      moves += e->type() == QEvent::Move;
      resizes += e->type() == QEvent::Resize;
      return false;
    }
  } changes;
  list->installEventFilter(&changes);
  const QSize grown = list->size();
  for (int i = 0; i < 10; ++i) window.applyState();
  game.List1.left = kAway;
  for (int i = 0; i < 10; ++i) window.applyState();
  game.List1.left = 600;
  for (int i = 0; i < 10; ++i) window.applyState();
  EXPECT_EQ(changes.resizes, 0);
  EXPECT_EQ(changes.moves, 2);
  EXPECT_EQ(list->size(), grown);
}

TEST_F(TableWindowTest, EveryListEntryShowsWholeAtEveryWindowShape) {
  for (int i = 0; i < 8; ++i) game.List1.entries[i] = std::string(declarationWords[i + 1]);
  game.List1.left = 688;  // where the user's turn puts it
  game.List1.top = 450;
  game.List1.fontSize = designFontUnits(8);
  auto* list = static_cast<QListWidget*>(window.control("List1"));
  for (const QSize size : {QSize(800, 600), QSize(1280, 1000), QSize(1920, 1055), QSize(700, 900)}) {
    SCOPED_TRACE(size.width());
    resizeTo(size.width(), size.height() + window.menuBar()->height());
    window.applyState();
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < 8; ++i) {
      const QRect entry = list->visualItemRect(list->item(i));
      EXPECT_TRUE(list->viewport()->rect().contains(entry)) << "entry " << i << " lies inside the list";
      EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()), entry.width()) << "entry " << i;
    }
  }
}

// A refusal's flash over a card and over a list entry shows for a moment and goes by
// itself, leaving the window exactly as it was.
TEST_F(TableWindowTest, ARefusalFlashesAndLeavesTheWindowAsItWas) {
  for (int i = 0; i < 8; ++i) game.List1.entries[i] = std::string(declarationWords[i + 1]);
  game.List1.left = 600;
  game.List1.top = 380;
  game.List1.visible = true;
  game.List1.fontSize = designFontUnits(8);
  window.applyState();
  window.drawCard(5, 300, 400, 46.5, 70.5);
  auto flashes = [&] {
    int n = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) n += dynamic_cast<RefusalFlash*>(w) != nullptr && w->isVisible();
    return n;
  };
  auto* list = static_cast<QListWidget*>(window.control("List1"));
  QApplication::processEvents();
  const QImage before = window.grab().toImage();

  window.flashArea(300, 400, 46.5, 70.5);
  window.flashListEntry(2);
  EXPECT_EQ(flashes(), 2);
  const QImage during = window.grab().toImage();
  const QPoint card = window.view().mapTo(
      &window, QPoint(int(323 * window.view().pixelsPerUnitX()), int(435 * window.view().pixelsPerUnitY())));
  const QPoint entry = list->viewport()->mapTo(&window, list->visualItemRect(list->item(2)).center());
  EXPECT_NE(during.pixel(card), before.pixel(card));
  EXPECT_NE(during.pixel(entry), before.pixel(entry));

  QTRY_COMPARE_WITH_TIMEOUT(flashes(), 0, 5000);
  QApplication::processEvents();
  EXPECT_EQ(window.grab().toImage(), before);
}

// The flash is seen by brightness, not by its red alone: over the red "OK" and over the
// green table the flashed place turns clearly darker or lighter, pixel by pixel.
TEST_F(TableWindowTest, ARefusalFlashChangesBrightnessOverRedAndGreen) {
  game.LblOK = Box{500, 300, 60, 40, true, "OK", designFontUnits(8)};
  window.applyState();
  QApplication::processEvents();
  const QRect ok = window.control("LblOK")->geometry();
  const QRect green(20, 20, ok.width(), ok.height());
  const QImage before = window.view().grab().toImage();
  window.flashArea(500, 300, 60, 40);
  window.flashArea(20 / window.view().pixelsPerUnitX(), 20 / window.view().pixelsPerUnitY(),
                   ok.width() / window.view().pixelsPerUnitX(), ok.height() / window.view().pixelsPerUnitY());
  const QImage during = window.view().grab().toImage();
  for (const QRect& area : {ok, green}) {
    // The share of pixels whose brightness moves by at least a quarter of the scale.
    int changed = 0, all = 0;
    for (int y = area.top() + 4; y < area.bottom() - 4; ++y)
      for (int x = area.left() + 4; x < area.right() - 4; ++x, ++all)
        changed += std::abs(qGray(during.pixel(x, y)) - qGray(before.pixel(x, y))) >= 64;
    EXPECT_GT(changed * 2, all) << "at " << area.x() << "," << area.y();
  }
}

TEST_F(TableWindowTest, EachLineOfTheTitleBoxIsCentred) {
  game.testo = Box{653.9, 262.7, 144.1, 83.6, true, game.testo.text, designFontUnits(11 * 1.1)};
  window.applyState();
  QWidget* title = window.control("testo");
  const QImage picture = title->grab().toImage();
  const QColor yellow(0xFF, 0xFF, 0);
  // Each band of rows with dark ink is a line of text; its ink is centred on the box.
  int lines = 0;
  for (int y = 0; y < picture.height();) {
    int left = picture.width(), right = -1, bottom = y;
    for (; bottom < picture.height(); ++bottom) {
      int l = picture.width(), r = -1;
      for (int x = 4; x < picture.width() - 4; ++x)
        if (picture.pixelColor(x, bottom).lightness() < 100) l = std::min(l, x), r = std::max(r, x);
      if (r < 0) break;
      left = std::min(left, l), right = std::max(right, r);
    }
    if (right >= 0) {
      ++lines;
      EXPECT_LE(std::abs((left + right) / 2.0 - picture.width() / 2.0), 2.0) << "line " << lines;
    }
    y = bottom + 1;
  }
  EXPECT_EQ(lines, 3);
}

TEST_F(TableWindowTest, APressOnTheListSetsTheEntryAndCallsItsHandler) {
  for (int i = 0; i < 8; ++i) game.List1.entries[i] = std::string(declarationWords[i + 1]);
  game.List1.left = 500;
  game.List1.top = 300;
  game.List1.selected = 0;
  window.applyState();
  auto* list = static_cast<QListWidget*>(window.control("List1"));
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->item(2)->text(), "2^ straight");
  EXPECT_EQ(list->currentRow(), 0);

  const QRect entry = list->visualItemRect(list->item(2));
  QTest::mousePress(list->viewport(), Qt::RightButton, {}, entry.center());  // any button
  EXPECT_EQ(game.List1.selected, 2);
  EXPECT_EQ(game.List1.left, kAway);  // List1_MouseDown moved it off the table
  EXPECT_EQ(list->currentRow(), 2);
}

TEST_F(TableWindowTest, AMessageBoxHoldsTheGameUntilItsOK) {
  window.showMessage("Repeat, please");
  EXPECT_TRUE(waiter.held());
  QMessageBox* box = window.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QCoreApplication::applicationName());
  EXPECT_EQ(box->text(), "Repeat, please");
  EXPECT_EQ(box->windowModality(), Qt::NonModal);  // a modal box would block the table's close box
  ASSERT_EQ(box->buttons().size(), 1);
  QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
  EXPECT_FALSE(waiter.held());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<QMessageBox*>(), nullptr);  // a closed box goes away

  window.showMessage("Line one\r\nLine two\rLine three", "DECLARATIONS OF Dealer");
  box = window.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "DECLARATIONS OF Dealer");
  EXPECT_EQ(box->text(), "Line one\nLine two\nLine three");
  box->accept();
  EXPECT_FALSE(waiter.held());
}

TEST_F(TableWindowTest, TheMenuBarHasTheDesignsItemsInOrder) {
  QStringList bar;
  for (QAction* a : window.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&Partita", "&Game rules", "&Options", "&Sounds", "&Music", "&Info", "&Help", "&Quit"}));

  const auto captions = [](QMenu* menu) {
    QStringList list;
    for (QAction* a : menu->actions()) list << a->text();
    return list;
  };
  EXPECT_EQ(captions(window.action("menu_partita")->menu()), QStringList({"&Nuova partita", "Play a &person…"}));
  EXPECT_EQ(window.action("menu_new_match")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(captions(window.action("menu_rules")->menu()), QStringList({"English"}));
  EXPECT_EQ(captions(window.action("menu_opzioni")->menu()),
            QStringList({"&Game rate", "&Computer", "&Show guidance", "&Playable cards", "S&kip animations",
                         "Show the sc&ore on the table", "&Tricks taken beside the names", "Sp&eak the game",
                         "Players' &names…", "Card &deck and table…"}));
  EXPECT_EQ(captions(window.action("game_rate")->menu()), QStringList({"Low", "Middle", "High", "Very high"}));
  EXPECT_EQ(captions(window.action("menu_sounds")->menu()), QStringList({"&Card rustle"}));
  EXPECT_EQ(captions(window.action("fruscio")->menu()), QStringList({"No", "Yes"}));
  EXPECT_EQ(captions(window.action("menu_info")->menu()), QStringList({"&Info", "&Statistics…"}));
  EXPECT_EQ(captions(window.action("help")->menu()),
            QStringList({"Dealer", "Adversary", "&Hint", "How to &play here", "&Demo"}));
  EXPECT_EQ(
      captions(window.action("aiuto_cartaio")->menu()),
      QStringList({"White", "1^ of Honors (same suit)", "2^ of Honors - straights", "3^ of Honors - tris or poker"}));
  const QStringList music = captions(window.action("menu_music")->menu());
  ASSERT_EQ(music.size(), 19);
  EXPECT_EQ(music.mid(0, 2), QStringList({"None", "MODO SEQUENZIALE"}));

  // The pieces' captions come from the game's data; an empty one is not shown.
  game.menus.canzoniCaptions[1] = "Composer - A piece Op 1";
  game.menus.canzoniCaptions[2] = "Gilbert & Sullivan - A song";
  window.applyState();
  EXPECT_EQ(window.action("canzoni", 1)->text(), "Composer - A piece Op 1");
  EXPECT_EQ(window.action("canzoni", 2)->text(), "Gilbert && Sullivan - A song");
  EXPECT_TRUE(window.action("canzoni", 1)->isVisible());
  EXPECT_FALSE(window.action("canzoni", 3)->isVisible());
}

TEST_F(TableWindowTest, CheckMarksAndEnabledStatesFollowTheGamesData) {
  game.menus.velocita_gioco[2].checked = true;
  game.menus.menu_card_rustle[1].checked = true;
  game.menus.all.checked = true;
  game.menus.canzoni[3].enabled = false;
  window.applyState();
  EXPECT_TRUE(window.action("velocita_gioco", 2)->isChecked());
  EXPECT_FALSE(window.action("velocita_gioco", 1)->isChecked());
  EXPECT_TRUE(window.action("menu_card_rustle", 1)->isChecked());
  EXPECT_TRUE(window.action("all")->isChecked());
  EXPECT_FALSE(window.action("canzoni", 3)->isEnabled());

  // A chosen item runs its handler with its index; the check marks then show the data again.
  std::vector<int> chosen;
  window.setHandler("velocita_gioco", [&chosen](Game& g, int index) {
    chosen.push_back(index);
    for (int i = 1; i <= 3; ++i) g.menus.velocita_gioco[i].checked = i == index;
  });
  window.action("velocita_gioco", 3)->trigger();
  EXPECT_EQ(chosen, std::vector<int>({3}));
  EXPECT_TRUE(window.action("velocita_gioco", 3)->isChecked());
  EXPECT_FALSE(window.action("velocita_gioco", 2)->isChecked());

  // Without a handler the item changes nothing, not even its own check mark.
  window.action("menu_card_rustle", 0)->trigger();
  EXPECT_FALSE(window.action("menu_card_rustle", 0)->isChecked());
  EXPECT_TRUE(window.action("menu_card_rustle", 1)->isChecked());

  // Opening the "&Music" menu is an event of its own.
  int opened = 0;
  window.setHandler("menu_music", [&opened](Game&, int) { ++opened; });
  emit window.action("menu_music")->menu()->aboutToShow();
  EXPECT_EQ(opened, 1);
}

TEST(TableView, APressAnywhereGivesTableUnits) {
  TableView view;
  view.resize(1000, 700);
  std::vector<std::pair<double, double>> presses;
  view.onPressed = [&](double x, double y) { presses.emplace_back(x, y); };
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(500, 350));
  QTest::mousePress(&view, Qt::RightButton, {}, QPoint(10, 7));
  QTest::mousePress(&view, Qt::MiddleButton, {}, QPoint(250, 70));
  ASSERT_EQ(presses.size(), 3u);
  EXPECT_DOUBLE_EQ(presses[0].first, 400);
  EXPECT_DOUBLE_EQ(presses[0].second, 300);
  EXPECT_DOUBLE_EQ(presses[1].first, 8);
  EXPECT_DOUBLE_EQ(presses[1].second, 6);
  EXPECT_DOUBLE_EQ(presses[2].first, 200);
  EXPECT_DOUBLE_EQ(presses[2].second, 60);
}

}  // namespace
}  // namespace rov::test
