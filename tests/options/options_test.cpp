// The option menus and the settings file behind them, on the tests' storage:
// start-up reading, the fall-backs, what each choice rewrites, and the card sound.
#include "options/options.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "options/card_sound.h"
#include "support/test_game.h"

namespace rov {
namespace {

const std::string kFile = " 1 \r\n 42 \r\n 1 \r\nAnna \r\nBo\r\n";

// Start-up's reading of the settings, as the program does it.
void startWith(test::TestGame& t, const std::string* file) {
  if (file) t.storage.files[kSettingsFile] = *file;
  Set_Read(t.game);
  applySettings(t.game);
}

void expectChecksMatch(const Game& g) {
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.menus.velocita_gioco[i].checked, i == g.gameRate) << "rate " << i;
  for (int i = 0; i <= 1; ++i) EXPECT_EQ(g.menus.menu_card_rustle[i].checked, i == g.cardRustle) << "rustle " << i;
}

TEST(Options, StartUpReadsTheFileAndChecksItsItems) {
  test::TestGame t;
  startWith(t, &kFile);
  EXPECT_EQ(t.game.gameRate, 1);
  EXPECT_EQ(t.game.reservedSetting, 42);
  EXPECT_EQ(t.game.cardRustle, 1);
  EXPECT_EQ(t.game.playerNames[1], "Anna ");
  EXPECT_EQ(t.game.playerNames[2], "Bo");
  EXPECT_EQ(t.game.pauseDivisor, 10.0f);
  expectChecksMatch(t.game);
  EXPECT_EQ(t.storage.writes, 0);  // a good file is left as it is
  EXPECT_TRUE(t.reports.empty());
}

TEST(Options, AMissingOrDamagedFileFallsBackSaysSoAndIsWrittenAgain) {
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string written;
  };
  const Case cases[] = {
      {"missing", std::nullopt, formatSettingsFile(kDefaultSettings)},
      {"rate 9", " 9 \r\n 42 \r\n 0 \r\nAnna\r\nBo\r\n", " 2 \r\n 42 \r\n 0 \r\nAnna\r\nBo\r\n"},
      {"rustle 5", " 3 \r\n 0 \r\n 5 \r\nAnna\r\nBo\r\n", " 3 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n"},
      {"junk", std::string(4096, '#'), formatSettingsFile(kDefaultSettings)},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    startWith(t, c.file ? &*c.file : nullptr);
    EXPECT_EQ(t.storage.files[kSettingsFile], c.written) << c.what;
    EXPECT_EQ(t.reports.size(), 1U) << c.what;
    expectChecksMatch(t.game);
  }
}

TEST(Options, AFileThatCannotBeWrittenLeavesTheGameGoingOn) {
  test::TestGame t;
  t.storage.failWrites = true;
  startWith(t, nullptr);
  EXPECT_EQ(t.game.gameRate, kDefaultSettings.gameRate);
  EXPECT_EQ(t.reports.size(), 2U);  // the fall-back and the failed write
  velocita_gioco_Click(t.game, 3);
  EXPECT_EQ(t.game.gameRate, 3);
  EXPECT_EQ(t.reports.size(), 3U);
}

// Every part of the notice is in the user's language, the reasons read from the file too.
TEST(Options, ADamagedFileIsToldWhollyInItalian) {
  QTranslator italian;
  ASSERT_TRUE(italian.load(QStringLiteral("rovagnolo_it"), QStringLiteral(ROV_QM_DIR)));
  QCoreApplication::installTranslator(&italian);
  const std::string everyValueWrong = " 9 \r\n x \r\n 5 \r\n\r\n\"  \"\r\n";
  const std::string english[] = {"missing",       "number",    " is not ", "line",       "player",  "unusable",
                                 "Settings file", "game rate", "reserved", "card sound", "defaults"};
  for (const std::string* file : {&everyValueWrong, static_cast<const std::string*>(nullptr)}) {
    test::TestGame t;
    startWith(t, file);
    ASSERT_EQ(t.reports.size(), 1U);
    for (const std::string& word : english)
      EXPECT_EQ(t.reports[0].find(word), std::string::npos) << word << " in: " << t.reports[0];
    EXPECT_NE(t.reports[0].find(kSettingsFile), std::string::npos) << t.reports[0];
  }
  QCoreApplication::removeTranslator(&italian);
}

TEST(Options, HighMakesPausesShorterAndRewritesLineOneOnly) {
  test::TestGame t;
  startWith(t, &kFile);
  velocita_gioco_Click(t.game, 3);
  EXPECT_DOUBLE_EQ(t.game.ritardo(1).seconds(), 1.0 / 6.0);
  EXPECT_EQ(t.storage.files[kSettingsFile], " 3 " + kFile.substr(3));
  expectChecksMatch(t.game);
  velocita_gioco_Click(t.game, 2);
  EXPECT_DOUBLE_EQ(t.game.ritardo(4).seconds(), 1.0);
  expectChecksMatch(t.game);
}

// A name read out of quotes goes back into them when an option is written, so the next
// start reads it whole ("Rossi, Mario" was cut to "Rossi" by an unquoted write).
TEST(Options, ANameReadInQuotesIsReadWholeAfterTheNextWrite) {
  const std::string quoted = " 1 \r\n 42 \r\n 1 \r\n\"Rossi, Mario\"\r\n\"  Bo\"\r\n";
  test::TestGame t;
  startWith(t, &quoted);
  velocita_gioco_Click(t.game, 3);
  EXPECT_EQ(t.storage.files[kSettingsFile], " 3 " + quoted.substr(3));
  test::TestGame next;
  startWith(next, &t.storage.files[kSettingsFile]);
  EXPECT_EQ(next.game.playerNames[1], "Rossi, Mario");
  EXPECT_EQ(next.game.playerNames[2], "  Bo");
}

TEST(Options, ChoosingTheCheckedItemWritesTheSameContent) {
  test::TestGame t;
  startWith(t, &kFile);
  velocita_gioco_Click(t.game, 1);
  menu_card_rustle_Click(t.game, 1);
  EXPECT_EQ(t.storage.writes, 2);
  EXPECT_EQ(t.storage.files[kSettingsFile], kFile);
}

TEST(Options, TheCardSoundIsHeardOnlyWhileYesIsChecked) {
  test::TestGame t;
  startWith(t, &kFile);
  suona(t.game);
  EXPECT_EQ(t.table.cardSounds, 1);
  menu_card_rustle_Click(t.game, 0);
  EXPECT_TRUE(t.game.menus.menu_card_rustle[0].checked);
  EXPECT_EQ(t.storage.files[kSettingsFile], " 1 \r\n 42 \r\n 0 \r\nAnna \r\nBo\r\n");
  suona(t.game);
  suona(t.game);
  EXPECT_EQ(t.table.cardSounds, 1);
  menu_card_rustle_Click(t.game, 1);
  suona(t.game);
  EXPECT_EQ(t.table.cardSounds, 2);
  expectChecksMatch(t.game);
}

}  // namespace
}  // namespace rov
