// The result window read as a screen reader reads it: its title in both languages, the
// sheet as a table (rows HONORS … TOTAL, a column for each hand and player headed with
// the player's name, a replay in the place of the hand it replayed) and the line under it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "front/qt_result_window.h"
#include "rules/hand_scoring.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

SheetColumn column(int hand, int userTotal, int computerTotal, bool replayed = false) {
  SheetColumn c{1, hand, replayed, {}, {"", "Mario", "Computer"}};
  c.rows[1][HONORS] = static_cast<std::int16_t>(hand);
  c.rows[1][TOTAL] = static_cast<std::int16_t>(userTotal);
  c.rows[2][TOTAL] = static_cast<std::int16_t>(computerTotal);
  return c;
}

std::string name(QAccessibleInterface* i) { return i ? i->text(QAccessible::Name).toStdString() : "(none)"; }

TEST(SheetForScreenReaders, TheTableHasItsRowsItsHandsAndItsHeadings) {
  TestGame t;
  ResultWindow w;
  w.attach(t.game, t.waiter);
  EXPECT_EQ(w.objectName(), "Form1");
  EXPECT_EQ(w.windowTitle(), "Rovagnolo — Scores");
  t.game.sheetColumns = {column(1, 60, 30), column(2, 10, 70), column(2, 50, 5, true), column(3, 20, 20)};
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

  QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(w.centralWidget());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->role(), QAccessible::Table);
  EXPECT_EQ(name(sheet), "Game SCORES");
  QAccessibleTableInterface* table = sheet->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 8);
  ASSERT_EQ(table->columnCount(), 1 + 3 * 2) << "the labels, then three hands of two players";
  EXPECT_EQ(name(table->cellAt(0, 0)), "HONORS");
  EXPECT_EQ(name(table->cellAt(7, 0)), "TOTAL");
  EXPECT_EQ(table->columnDescription(3).toStdString(), "Hand 2, Mario");
  EXPECT_EQ(table->columnDescription(6).toStdString(), "Hand 3, Computer");
  EXPECT_EQ(name(table->cellAt(7, 3)), "50") << "the replay in the place of the hand it replayed";
  EXPECT_EQ(name(table->cellAt(7, 4)), "5");
  EXPECT_EQ(name(table->cellAt(0, 5)), "3");
  QAccessibleTableCellInterface* cell = table->cellAt(7, 3)->tableCellInterface();
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->columnHeaderCells().size(), 1);
  EXPECT_EQ(name(cell->columnHeaderCells()[0]), "Hand 2, Mario");
  EXPECT_EQ(name(cell->rowHeaderCells()[0]), "TOTAL");
  // Every child is one the table names again by its index.
  for (int i = 0; i < sheet->childCount(); ++i) EXPECT_EQ(sheet->indexOfChild(sheet->child(i)), i);

  // The line under the table, as text: the running score, then the game's winner.
  QAccessibleInterface* outcome = sheet->child(sheet->childCount() - 1);
  EXPECT_EQ(outcome->role(), QAccessible::StaticText);
  EXPECT_EQ(name(outcome), "Mario 130, Computer 55");
  t.game.sheetColumns.push_back(column(4, 30, 0));
  outcome = sheet->child(sheet->childCount() - 1);
  EXPECT_EQ(name(outcome), "Mario 160, Computer 55. Mario wins the GAME");
  EXPECT_EQ(sheet->tableInterface()->columnCount(), 1 + 4 * 2) << "the table follows the sheet";
  EXPECT_TRUE(sheet->text(QAccessible::Description).endsWith("Enter: Continua"));
  EXPECT_TRUE(w.centralWidget()->hasFocus()) << "the focus is on the table";
}

TEST(SheetForScreenReaders, TheTitleIsInTheUsersLanguage) {
  QTranslator italian;
  ASSERT_TRUE(italian.load(QStringLiteral("rovagnolo_it"), QStringLiteral(ROV_QM_DIR)));
  QCoreApplication::installTranslator(&italian);
  ResultWindow w;
  EXPECT_EQ(w.windowTitle(), "Rovagnolo — Punteggi");
  QCoreApplication::removeTranslator(&italian);
}

}  // namespace
}  // namespace rov::test
