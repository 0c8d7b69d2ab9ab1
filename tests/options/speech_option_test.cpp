// "Speak the game": its file of its own, what a missing or damaged file means, and the
// menu item's check mark.
#include <gtest/gtest.h>

#include "options/speech_option.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

TEST(SpeechOption, ReadsItsFileAndIsOffWithoutAGoodOne) {
  struct Case {
    std::optional<std::string> file;
    bool speak, reported;
  };
  const Case cases[] = {
      {std::nullopt, false, false},  // the first start: off, nothing said
      {"Speak the game: Yes\n", true, false},
      {"Speak the game: No\n", false, false},
      {"\r\nSpeak the game: Yes \r\n\r\n", true, false},  // CR LF, blank lines and blanks
      {"Speak the game: Yes", true, false},               // no last line end
      {"", false, true},
      {"Speak the game: yes\n", false, true},
      {"Speak the game:Yes\n", false, true},
      {"Speak the game: Yes\nSpeak the game: Yes\n", false, true},
      {"Speak the game: Yes\nVolume: 11\n", false, true},
      {std::string("Speak the game: Yes\0\n", 21), false, true},
      {"\xEF\xBB\xBFSpeak the game: Yes\n", false, true},
  };
  for (const Case& c : cases) {
    const std::string name = c.file.value_or("(none)");
    TestGame t;
    t.reports.clear();
    t.game.speakGame = !c.speak;
    if (c.file) t.storage.files[kSpeechFile] = *c.file;
    Speech_Read(t.game);
    EXPECT_EQ(t.game.speakGame, c.speak) << name;
    EXPECT_EQ(t.game.menus.menu_speak.checked, c.speak) << name;
    EXPECT_EQ(t.reports.size(), c.reported ? 1u : 0u) << name;
    t.game.notices.tableIsUp();  // a damaged file is told in the window too
    EXPECT_EQ(t.table.messages.size(), c.reported ? 1u : 0u) << name;
    if (c.file) {
      EXPECT_EQ(t.storage.files[kSpeechFile], *c.file) << "a file read is left as it is";
    }
  }
}

TEST(SpeechOption, TheChoiceIsWrittenToItsFileOnlyAndReadBack) {
  TestGame t;
  const auto settings = t.storage.files[kSettingsFile];
  Speech_Read(t.game);
  EXPECT_FALSE(t.game.speakGame) << "off by default";
  menu_speak_Click(t.game);
  EXPECT_TRUE(t.game.speakGame);
  EXPECT_TRUE(t.game.menus.menu_speak.checked);
  EXPECT_EQ(t.storage.files[kSpeechFile], "Speak the game: Yes\n");
  EXPECT_EQ(t.storage.files[kSettingsFile], settings) << "the settings file keeps its five lines";

  TestGame next;  // the next start reads it back
  next.storage.files[kSpeechFile] = t.storage.files[kSpeechFile];
  Speech_Read(next.game);
  EXPECT_TRUE(next.game.speakGame);

  // A file that cannot be written: the choice holds for the session, one line says why.
  t.storage.failWrites = true;
  t.reports.clear();
  menu_speak_Click(t.game);
  EXPECT_FALSE(t.game.speakGame);
  EXPECT_FALSE(t.game.menus.menu_speak.checked);
  EXPECT_EQ(t.reports.size(), 1u);
}

}  // namespace
}  // namespace rov::test
