// The table's keys in the window: they reach the game through the view, the focus
// outline shows only once a key is used, the focused card is named for assistive
// technology (in Italian too), message boxes close with Escape, and the result
// window takes Enter and F2.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include "base/card_drawing.h"
#include "base/table_words.h"
#include "exchange/fixed_table.h"
#include "front/qt_help_menus.h"
#include "front/qt_result_window.h"
#include "front/qt_table_keys.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "scoring/result.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

class TableKeysTest : public ::testing::Test, protected WindowedGame {
 protected:
  TableKeysTest() {
    showWindow();
    // The declaration: the user's row from the Ace to the King of Hearts, then Diamonds.
    layOutTable(game);
    game.phase = kSelectionPhase;
    for (int s = 1; s <= 12; ++s) {
      game.hands[1][s] = static_cast<std::uint8_t>(s);
      game.carta[s].mark = kUserMark;
      placeCard(game, s, slotX(game, s), userRowY(game));
    }
    for (int i = 0; i < 8; ++i) game.List1.entries[static_cast<std::size_t>(i)] = declarationWords[i + 1];
    window.applyState();
  }
  void press(Qt::Key key) { QTest::keyClick(&window.view(), key); }
  // Counts the table window's closes (each would end the program) and keeps it open.
  QObject* closeCounter(int& count) {
    struct Counter : QObject {
      int& n;
      explicit Counter(int& c) : n(c) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        ++n;
        e->ignore();
        return true;
      }
    };
    auto* counter = new Counter(count);
    counter->setParent(&window);
    return counter;
  }
  std::string spoken() {
    return QAccessible::queryAccessibleInterface(&window.view())->text(QAccessible::Name).toStdString();
  }
};

TEST_F(TableKeysTest, KeysActOnTheFocusedCardWhichIsOutlinedAndNamed) {
  EXPECT_FALSE(window.view().focusOutline()) << "no outline before a key is used";
  EXPECT_EQ(spoken(), "Ace of Hearts");
  press(Qt::Key_Right);
  EXPECT_EQ(spoken(), "Seven of Hearts");
  ASSERT_TRUE(window.view().focusOutline());
  EXPECT_EQ(window.view().focusOutline()->x(), slotX(game, 2));
  for (int i = 0; i < 5; ++i) press(Qt::Key_Right);
  press(Qt::Key_Space);
  EXPECT_TRUE(liesLifted(game, 7, userRowY(game))) << "Space raised it, as a click does";
  EXPECT_EQ(spoken(), "Queen of Hearts, raised");
  EXPECT_EQ(window.view().focusOutline()->y(), userRowY(game) - kLift);

  // Tab goes to the list once it is on the table; Enter chooses the entry there.
  game.List1.left = 600;
  game.List1.top = 400;
  window.applyState();
  press(Qt::Key_Tab);
  EXPECT_EQ(spoken(), "Declaration list: White");
  EXPECT_FALSE(window.view().focusOutline()) << "the entry's outline lies on the list";
  press(Qt::Key_Down);
  EXPECT_EQ(spoken(), "Declaration list: 1^ same suit");
  press(Qt::Key_Return);
  EXPECT_EQ(game.List1.selected, 1);
  EXPECT_EQ(game.List1.left, kAway) << "List1_MouseDown took the choice";
  EXPECT_EQ(spoken(), "Queen of Hearts, raised") << "back on the row once the list is gone";

  // A press of the mouse puts the outline away until the next key.
  QTest::mouseClick(&window.view(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(window.view().focusOutline());
  press(Qt::Key_Left);
  EXPECT_TRUE(window.view().focusOutline());
}

TEST_F(TableKeysTest, CardsAreNamedInTheUsersLanguage) {
  const struct {
    int card;
    const char *english, *italian;
  } names[] = {{1, "Ace of Hearts", "Asso di Cuori"},
               {15, "Queen of Diamonds", "Donna di Quadri"},
               {22, "Jack of Clubs", "Fante di Fiori"},
               {32, "King of Spades", "Re di Picche"},
               {26, "Seven of Spades", "Sette di Picche"}};
  for (const auto& n : names) EXPECT_EQ(cardName(window, n.card), n.english);
  QTranslator italian;
  ASSERT_TRUE(italian.load(QStringLiteral("rovagnolo_it"), QStringLiteral(ROV_QM_DIR)));
  QCoreApplication::installTranslator(&italian);
  for (const auto& n : names) EXPECT_EQ(cardName(window, n.card), n.italian);
  press(Qt::Key_Right);
  EXPECT_EQ(spoken(), "Sette di Cuori");
  QCoreApplication::removeTranslator(&italian);
}

TEST_F(TableKeysTest, EscapeClosesAMessageBoxAndKeysWaitForIt) {
  game.phase = kTrickPhase;
  game.trickLeader = 1;
  window.showMessage("You have Hearts");
  QMessageBox* box = window.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  press(Qt::Key_Return);  // the table takes nothing while the box waits
  EXPECT_EQ(game.chosenCard, 0);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_FALSE(waiter.held());
  press(Qt::Key_Return);  // Enter plays the focused card in trick play
  EXPECT_EQ(game.chosenCard, 1);
  EXPECT_EQ(game.hands[1][1], 1 + kPlayed);
}

// The rules and the information box lie over the table: Escape closes them and Page Up
// and Page Down scroll the rules, which take no focus of their own.
TEST_F(TableKeysTest, EscapeClosesTheHelpBoxesAndPageKeysScrollTheRules) {
  connectHelp(window, game);
  game.TxtItaliano.width = 600;  // as the start-up places it
  game.TxtItaliano.height = 400;
  window.action("menu_TxtItaliano")->trigger();
  ASSERT_TRUE(game.TxtItaliano.visible);
  ASSERT_TRUE(window.control("TxtItaliano")->isVisible());
  auto* rules = static_cast<QPlainTextEdit*>(window.control("TxtItaliano"));
  QApplication::processEvents();
  QScrollBar* bar = rules->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the rules are longer than their box";
  press(Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->pageStep()));
  press(Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), 0);
  press(Qt::Key_Escape);
  EXPECT_FALSE(game.TxtItaliano.visible);
  EXPECT_FALSE(rules->isVisible());

  window.action("menu_about")->trigger();
  ASSERT_TRUE(game.Text3.visible);
  press(Qt::Key_Escape);
  EXPECT_FALSE(game.Text3.visible);
  press(Qt::Key_Right);
  EXPECT_EQ(spoken(), "Seven of Hearts") << "the keys go on acting on the hand";
}

// "Quit" on the menu bar asks first while a hand is in play; No goes on, Yes ends the program.
// Between hands it ends the program at once, as before.
TEST_F(TableKeysTest, QuitAsksFirstInTheMiddleOfAHand) {
  int ended = 0;
  window.installEventFilter(closeCounter(ended));
  window.action("menu_quit")->trigger();
  auto* box = window.findChild<QMessageBox*>(QStringLiteral("quitQuestion"));
  ASSERT_NE(box, nullptr) << "a hand is in play: the user is asked";
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(waiter.held()) << "the game stands still while asked";
  window.action("menu_quit")->trigger();
  EXPECT_EQ(window.findChildren<QMessageBox*>(QStringLiteral("quitQuestion")).size(), 1) << "asked once";
  QTest::keyClick(box, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(waiter.held());

  window.action("menu_quit")->trigger();
  box = window.findChild<QMessageBox*>(QStringLiteral("quitQuestion"));
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  for (int s = 1; s <= 12; ++s) game.hands[1][s] += kPlayed;  // the hand is over: the result waits
  window.action("menu_quit")->trigger();
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(window.findChild<QMessageBox*>(QStringLiteral("quitQuestion")), nullptr);
}

// C, T, S and P ask: the hand by suit, the trick, the scores, the last trick. They go to the
// screen reader's status and change nothing in the game.
TEST_F(TableKeysTest, TheAskKeysSpeakAndChangeNothing) {
  const auto hands = game.hands;
  const auto pictures = game.carta;
  const struct {
    Qt::Key key;
    const char* said;
  } asks[] = {{Qt::Key_C,
               "Your hand: Hearts: Ace, Seven, Eight, Nine, Ten, Jack, Queen, King; Diamonds: Ace, Seven, "
               "Eight, Nine"},
              {Qt::Key_T, "No trick is being played"},
              {Qt::Key_S, "No hand has been scored yet"},
              {Qt::Key_P, "No trick has been taken yet in this hand"}};
  for (const auto& a : asks) {
    press(a.key);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(&window.announcer().status())->text(QAccessible::Name).toStdString(),
        a.said);
  }
  EXPECT_EQ(game.hands, hands);
  for (int c = 1; c <= kCards; ++c) EXPECT_EQ(game.carta[c].top, pictures[c].top);
  EXPECT_FALSE(window.view().focusOutline()) << "asking moves no focus";
}

TEST(ResultWindowKeys, AltPThenEscapeLeavesEnterAsContinua) {
  TestGame t;
  ResultWindow w;
  w.attach(t.game, t.waiter);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  for (ResultItem item : {ResultItem::NewGame, ResultItem::Replay, ResultItem::Continue}) w.setEnabled(item, true);
  QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr) << "Alt+P opens \"&Partita\"";
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened by Enter";
  EXPECT_EQ(t.game.continueRequested, kTrue);
  EXPECT_EQ(t.game.replayRequested, kFalse);
  EXPECT_EQ(t.game.newMatchRequested, kFalse);
}

TEST(ResultWindowKeys, EnterContinuesAndF2StartsANewMatchWhereTheMenuOffersThem) {
  TestGame t;
  ResultWindow w;
  w.attach(t.game, t.waiter);
  QTest::keyClick(&w, Qt::Key_F2);  // hidden: nothing is offered
  EXPECT_EQ(t.game.newMatchRequested, kFalse);
  w.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.setEnabled(ResultItem::Continue, false);  // the match is over
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(t.game.continueRequested, kFalse);
  w.setEnabled(ResultItem::Continue, true);
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(t.game.continueRequested, kTrue);
  QTest::keyClick(&w, Qt::Key_F2);
  EXPECT_EQ(t.game.newMatchRequested, kTrue);
}

}  // namespace
}  // namespace rov::test
