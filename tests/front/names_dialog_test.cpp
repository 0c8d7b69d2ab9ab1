// The players' names dialog as a person uses it: prefilled, OK unavailable with
// the reason shown while a name is one the settings file could not keep, and OK
// from the menu's dialog writing lines 4 and 5 of the file byte for byte.
#include "front/qt_names_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "front/qt_options_front.h"
#include "front/qt_storage.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "support/game_on.h"
#include "support/headless_table.h"

namespace rov {
namespace {

TEST(NamesDialog, OkIsAvailableOnlyForNamesTheFileKeepsAndTheReasonIsShown) {
  struct Case {
    QString typed;
    NameProblem problem;
  };
  const Case cases[] = {
      {"Ugo", NameProblem::None},
      {QString::fromUtf8("Zoë ♠ "), NameProblem::None},
      {QString(64, QChar(0x00E0)), NameProblem::None},
      {QString(65, QChar(0x00E0)), NameProblem::TooLong},
      {"", NameProblem::Blank},
      {"   ", NameProblem::Blank},
      {"A\tB", NameProblem::ControlCharacter},
      {"Rossi, Mario", NameProblem::None},
      {" Bo", NameProblem::None},
      {"Rossi, \"Mario\"", NameProblem::CommaAndQuote},
      {"\"Bo\"", NameProblem::LeadingQuote},
      {QString(QChar(0x200B)), NameProblem::FormatCharacter},
      {QString(3, QChar(0x3000)), NameProblem::Blank},
      {QString("A") + QChar(0x2028), NameProblem::LineSeparator},
      {QString("B") + QChar(0x85), NameProblem::ControlCharacter},
      {QString::fromUcs4(std::u32string(64, U'\U0001F0A1').data(), 64), NameProblem::None},
      {QString::fromUcs4(std::u32string(65, U'\U0001F0A1').data(), 65), NameProblem::TooLong},
  };
  NamesDialog dialog({"", "Anna", "Bo"}, nullptr);
  EXPECT_EQ(dialog.field(1)->text(), "Anna");
  EXPECT_EQ(dialog.field(2)->text(), "Bo");
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  EXPECT_TRUE(dialog.problem(1).isEmpty());
  EXPECT_TRUE(dialog.problem(2).isEmpty());
  for (const Case& c : cases) {
    for (int p = 1; p <= 2; ++p) {
      dialog.field(p)->setText(c.typed);
      EXPECT_EQ(dialog.okButton()->isEnabled(), c.problem == NameProblem::None) << c.typed.toStdString();
      EXPECT_EQ(dialog.problem(p), nameProblemText(c.problem)) << c.typed.toStdString();
      EXPECT_TRUE(dialog.problem(3 - p).isEmpty()) << c.typed.toStdString();
      if (c.problem == NameProblem::None) {
        EXPECT_EQ(dialog.name(p), c.typed.toStdString());
      }
      dialog.field(p)->setText(p == 1 ? "Anna" : "Bo");
    }
  }
  // Two refused names: each its reason; one mended, OK waits for the other.
  dialog.field(1)->setText("");
  dialog.field(2)->setText("a,\"b\"");
  EXPECT_EQ(dialog.problem(1), nameProblemText(NameProblem::Blank));
  EXPECT_EQ(dialog.problem(2), nameProblemText(NameProblem::CommaAndQuote));
  dialog.field(1)->setText("Ugo");
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  EXPECT_FALSE(nameProblemText(NameProblem::CommaAndQuote).isEmpty());
}

TEST(NamesDialog, ANameLeftAsItWasKeepsItsBytes) {
  const std::string latin1 = "Andr\xE9";  // read from a file in another encoding
  NamesDialog dialog({"", latin1, "Bo"}, nullptr);
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  EXPECT_EQ(dialog.name(1), latin1);
  dialog.field(2)->setText("Zeno");
  EXPECT_EQ(dialog.name(1), latin1);
  EXPECT_EQ(dialog.name(2), "Zeno");
}

TEST(NamesDialog, TheMenusDialogWritesTheNamesAtOnceAndOpensOnlyOnce) {
  QTemporaryDir dir;
  FileStorage storage(dir.path());
  ASSERT_TRUE(storage.write(kSettingsFile, " 3 \n 7 \n 0 \nAnna\nBo\n"));  // LF only: the file is written anew
  QtWaiter waiter;
  TableWindow table(waiter);
  test::GameOn on(table, waiter, storage);
  Game& g = on.game;
  table.attach(g);
  OptionsFrontEnd options(table, g, storage);
  table.show();

  QAction* item = table.action("menu_names");
  ASSERT_NE(item, nullptr);
  item->trigger();
  item->trigger();
  const auto dialogs = table.findChildren<NamesDialog*>();
  ASSERT_EQ(dialogs.size(), 1);
  NamesDialog* dialog = dialogs.front();
  EXPECT_TRUE(dialog->isVisible());
  dialog->field(1)->clear();
  QTest::keyClicks(dialog->field(1), "Ugo Cant");
  dialog->field(1)->insert(QString::fromUtf8("ù "));
  dialog->field(2)->setText("Zeno \"Z\"");
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

  EXPECT_EQ(storage.read(kSettingsFile), " 3 \r\n 7 \r\n 0 \r\nUgo Cant\xC3\xB9 \r\nZeno \"Z\"\r\n");
  EXPECT_EQ(g.playerNames[1], "Ugo Cant\xC3\xB9 ");
  EXPECT_EQ(g.playerNames[2], "Zeno \"Z\"");
  QTest::qWait(0);  // the closed dialog goes
  EXPECT_TRUE(table.findChildren<NamesDialog*>().isEmpty());

  // Cancel changes nothing.
  item->trigger();
  NamesDialog* again = table.findChild<NamesDialog*>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->field(1)->text(), QString::fromUtf8("Ugo Cantù "));
  again->field(1)->setText("Nobody");
  again->reject();
  EXPECT_EQ(g.playerNames[1], "Ugo Cant\xC3\xB9 ");
  EXPECT_EQ(storage.read(kSettingsFile), " 3 \r\n 7 \r\n 0 \r\nUgo Cant\xC3\xB9 \r\nZeno \"Z\"\r\n");
}

}  // namespace
}  // namespace rov
