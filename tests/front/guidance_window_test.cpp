// The table aids in the table window: the guidance line sits under the table,
// outside its 800 x 600 units, and with both aids off the window is pixel for
// pixel the table as drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "base/card_drawing.h"
#include "declarations/user_input.h"
#include "exchange/fixed_table.h"
#include "front/qt_surface.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "guidance/guidance_line.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

class GuidanceWindow : public ::testing::Test, protected WindowedGame {
 protected:
  GuidanceWindow() { showWindow(); }
  ~GuidanceWindow() override { task.reset(); }

  // The computer has led the Ace of Hearts and the game waits for the user's card.
  void waitForTheUsersCard() {
    dealFixed(game, 1, kTrickComputer, kTrickPack);
    game.phase = kTrickPhase;
    game.trickLeader = 2;
    game.hands[2][1] += kPlayed;
    game.trickCards = {0, 0, static_cast<std::uint8_t>(card(Ace, 1))};
    placeCard(game, card(Ace, 1), trickLeft(game), computerTrickTop(game));
    task.emplace([](Game& g) -> Task<> { co_await g.waitUntil([&g] { return g.chosenCard != 0; }); }(game));
    waiter.actor = [] { return false; };
    waiter.run(*task);
    settle();
  }
  void settle() {
    window.applyState();
    QApplication::processEvents();
  }
  // The table's area of the window, and the table drawn afresh at that size.
  QImage tableArea() { return window.grab(window.view().geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
  QImage drawn() {
    return renderTable(window.view().surface().drawing(), window.view().size()).convertToFormat(QImage::Format_RGB32);
  }

  std::optional<Task<>> task;
};

TEST_F(GuidanceWindow, WithBothAidsOffTheWindowIsTheTableAsDrawn) {
  game.showGuidance = false;
  game.playableCards = false;
  game.showScore = false;
  waitForTheUsersCard();
  EXPECT_FALSE(window.statusBar()->isVisible());
  // The table takes the whole client area under the menu bar, as it always did.
  EXPECT_EQ(window.view().geometry(),
            QRect(0, window.menuBar()->height(), window.width(), window.height() - window.menuBar()->height()));
  EXPECT_EQ(tableArea(), drawn());

  // Turning the line on and off again leaves the window as it was, every pixel.
  const QImage before = window.grab().toImage();
  game.showGuidance = true;
  settle();
  EXPECT_TRUE(window.statusBar()->isVisible());
  game.showGuidance = false;
  settle();
  EXPECT_EQ(window.grab().toImage(), before);
}

TEST_F(GuidanceWindow, TheLineLiesUnderTheTableAndSaysWhatTheGameWaitsFor) {
  waitForTheUsersCard();
  ASSERT_TRUE(game.showGuidance);  // the default
  const QLabel& line = window.guidance();
  EXPECT_TRUE(line.isVisible());
  EXPECT_EQ(line.text().toStdString(), "Play a card of Hearts: you must follow the led suit.");
  EXPECT_EQ(line.text().toStdString(), guidanceLine(game, GameMoment::AwaitingUser));
  EXPECT_GE(line.font().pixelSize(), 12);
  // Outside the table: the view ends where the status bar begins, and the table in it is
  // the drawing at the view's size.
  const QRect bar = window.statusBar()->geometry();
  EXPECT_EQ(window.view().geometry().bottom() + 1, bar.top());
  EXPECT_EQ(bar.bottom() + 1, window.height());
  EXPECT_EQ(tableArea(), drawn());

  // A message box: the line says so, and once it is closed the card is awaited again.
  window.showMessage("You have Hearts");
  settle();
  EXPECT_EQ(line.text().toStdString(), "Read the message, then close it to go on.");
  waiter.release();
  settle();
  EXPECT_EQ(line.text().toStdString(), "Play a card of Hearts: you must follow the led suit.");

  // In a narrow window the letters grow smaller, and the whole sentence still shows.
  const int lineHeight = line.height();
  window.resize(420, 400);
  settle();
  EXPECT_LE(QFontMetrics(line.font()).horizontalAdvance(line.text()), line.contentsRect().width());
  EXPECT_LT(line.font().pixelSize(), 16);
  EXPECT_EQ(line.height(), lineHeight);
  window.resize(1000, 800);
  settle();
  EXPECT_EQ(line.font().pixelSize(), 16);

  // The line keeps its height when it has nothing to say, so the table does not jump.
  const QSize viewSize = window.view().size();
  game.chosenCard = card(Seven, 1);  // answered: the game is about to move
  settle();
  EXPECT_EQ(line.text(), QString());
  EXPECT_EQ(window.view().size(), viewSize);
}

// The score strip lies in the line under the table, outside its units: with the guidance off
// it alone keeps the line, the table is still the drawing at the view's size, and it follows
// the scores and the game. In a narrow window it takes its short form and the guidance keeps
// its whole sentence.
TEST_F(GuidanceWindow, TheScoreStripShowsTheGameScoresBesideTheTable) {
  ASSERT_TRUE(game.showScore);  // the default
  game.showGuidance = false;
  game.playerNames = {"", "Anna", "Bruno"};
  game.gameScores[1] = {0, 45, 32};
  waitForTheUsersCard();
  const QLabel& strip = window.scoreLabel();
  EXPECT_TRUE(window.statusBar()->isVisible());
  EXPECT_TRUE(strip.isVisible());
  EXPECT_EQ(strip.text(), "Anna 45 · Bruno 32 · Game to 150");
  EXPECT_EQ(window.view().geometry().bottom() + 1, window.statusBar()->geometry().top());
  EXPECT_EQ(tableArea(), drawn());

  game.gameNumber = 3;
  game.gameScores[3] = {0, 118, 201};
  settle();
  EXPECT_EQ(strip.text(), "Anna 118 · Bruno 201 · Final game to 220");

  // Narrower and narrower: the long form, then the short one, then none; the guidance
  // sentence whole at every width.
  game.showGuidance = true;
  const QLabel& line = window.guidance();
  const QStringList forms = {"Anna 118 · Bruno 201 · Final game to 220", "118 – 201, to 220", ""};
  int form = 0;
  for (int width = 1200; width >= 420; width -= 20) {
    window.resize(width, 400);
    settle();
    const int now = int(forms.indexOf(strip.text()));
    ASSERT_GE(now, form) << width << ": " << strip.text().toStdString();
    form = now;
    EXPECT_FALSE(line.text().isEmpty());
    EXPECT_LE(QFontMetrics(line.font()).horizontalAdvance(line.text()), line.contentsRect().width()) << width;
    EXPECT_LE(strip.geometry().right(), window.width()) << width;
  }
  EXPECT_EQ(form, 2) << "at 420 pixels the strip gives way";

  game.showScore = false;
  settle();
  EXPECT_FALSE(strip.isVisible());
}

// The cards the duty to follow suit forbids lie under a veil over the surface: every pixel
// outside their pictures is the table as drawn, every pixel inside is darker or as dark.
TEST_F(GuidanceWindow, PlayableCardsDimExactlyTheForbiddenCardsOverTheDrawing) {
  game.playableCards = true;
  waitForTheUsersCard();
  const QImage shown = tableArea(), table = drawn();
  ASSERT_EQ(shown.size(), table.size());
  std::vector<QRect> veiled;
  int diamonds = 0;
  for (int s = 1; s <= 12; ++s) {
    const int c = game.hands[1][s];
    if (Seme(c) != Diamonds) continue;  // Hearts were led and the user holds Hearts
    ++diamonds;
    const CardPicture& p = game.carta[c];
    veiled.push_back(cardPicturePixels(p.left, p.top, game.cardWidth, game.cardHeight, shown.size()));
  }
  ASSERT_EQ(diamonds, 7);
  int inside = 0, darker = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QPoint at(x, y);
      const bool near = std::any_of(veiled.begin(), veiled.end(), [&](const QRect& r) { return r.contains(at); });
      const bool within = std::any_of(veiled.begin(), veiled.end(),
                                      [&](const QRect& r) { return r.adjusted(1, 1, -1, -1).contains(at); });
      const QColor a = shown.pixelColor(at), b = table.pixelColor(at);
      if (!near) {
        ASSERT_EQ(a, b) << "outside the forbidden cards at " << x << ", " << y;
      } else if (within) {
        ++inside;
        ASSERT_LE(a.lightness(), b.lightness()) << x << ", " << y;
        darker += a.lightness() < b.lightness();
      }
    }
  EXPECT_GT(darker, inside * 9 / 10) << "the veil shows over the card's face";

  // Played, or off: the veil goes.
  game.playableCards = false;
  settle();
  EXPECT_EQ(tableArea(), drawn());
}

// In a declaration the entries the raised cards cannot support are greyed; the others keep the
// list's own colours, and "-----" entries stay as they read.
TEST_F(GuidanceWindow, PlayableCardsGreyTheEntriesTheRaisedCardsCannotSupport) {
  dealFixed(game, 2, kTrickComputer, kTrickPack);
  for (int i = 0; i < 8; ++i) game.List1.entries[i] = std::string(declarationWords[i + 1]);
  game.playableCards = true;
  // Hearts Nine, Ten and Jack raised: a straight and a suit, not White nor a set.
  for (int c : {card(Nine, 1), card(Ten, 1), card(Jack, 1)}) game.carta[c].top -= kLift;
  task.emplace(Scelgo_Dichiarazione(game));
  waiter.actor = [] { return false; };
  waiter.run(*task);
  settle();
  auto* list = static_cast<QListWidget*>(window.control("List1"));
  const auto greyed = [list] {
    std::vector<bool> g;
    for (int i = 0; i < 8; ++i) g.push_back(list->item(i)->data(Qt::ForegroundRole).isValid());
    return g;
  };
  EXPECT_EQ(greyed(), (std::vector<bool>{true, false, false, true, false, false, false, false}));
  game.playableCards = false;
  settle();
  EXPECT_EQ(greyed(), std::vector<bool>(8, false));
}

}  // namespace
}  // namespace rov::test
