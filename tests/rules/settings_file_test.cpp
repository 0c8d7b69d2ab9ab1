// The settings file's exact bytes and how files are read: every value that is
// missing or out of range falls back on its own and only then is the file
// written again; a file that reads well stays as it is, whatever its bytes.
#include "rules/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace rov {
namespace {

// n letters "à", two bytes each in UTF-8.
std::string accented(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\xC3\xA0";
  return s;
}

std::string repeated(const std::string& text, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += text;
  return s;
}

Settings settings(int rate, int reserved, int rustle, std::string name1, std::string name2) {
  Settings s;
  s.gameRate = rate;
  s.reserved = reserved;
  s.cardRustle = rustle;
  s.playerNames = {"", std::move(name1), std::move(name2)};
  return s;
}

// Names as they are, but in quotes exactly where the reader needs them to read the
// name back whole: a comma would cut it and leading blanks would be skipped.
TEST(SettingsFile, WritesNumbersBetweenBlanksAndNamesAsTheyAreWithCrLf) {
  EXPECT_EQ(formatSettingsFile(settings(2, 0, 1, "Player", "Computer")), " 2 \r\n 0 \r\n 1 \r\nPlayer\r\nComputer\r\n");
  EXPECT_EQ(formatSettingsFile(settings(3, 255, 0, "Anna ", "Mario \"Big\" Rossi")),
            " 3 \r\n 255 \r\n 0 \r\nAnna \r\nMario \"Big\" Rossi\r\n");
  EXPECT_EQ(formatSettingsFile(settings(3, 255, 0, "Rossi, Mario", " Bo")),
            " 3 \r\n 255 \r\n 0 \r\n\"Rossi, Mario\"\r\n\" Bo\"\r\n");
}

TEST(SettingsFile, TheShippedFileHoldsTheDefaults) {
  std::ifstream in(std::string(ROV_SOURCE_DATA_DIR) + "/rovaset.osv", std::ios::binary);
  ASSERT_TRUE(in) << "data/rovaset.osv is missing";
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), formatSettingsFile(kDefaultSettings));
  EXPECT_EQ(kDefaultSettings, settings(2, 0, 1, "Player", "Computer"));
}

struct ReadCase {
  const char* what;
  std::string text;
  Settings expected;
  int problems;  // values that fell back: the file is then written again
};

TEST(SettingsFile, ReadsWhatItCanAndFallsBackForTheRest) {
  const Settings d = kDefaultSettings;
  const std::string junk(10 * 1024 * 1024, '\x9c');
  const ReadCase cases[] = {
      {"as written", " 3 \r\n 7 \r\n 0 \r\nAnna\r\nBo\r\n", settings(3, 7, 0, "Anna", "Bo"), 0},
      {"a trailing blank is kept", " 1 \r\n 0 \r\n 1 \r\nAnna \r\nBo\r\n", settings(1, 0, 1, "Anna ", "Bo"), 0},
      {"quotes are taken off, blanks inside kept", " 1 \r\n 0 \r\n 1 \r\n\"Anna, Maria\"\r\n \"  Bo\"\r\n",
       settings(1, 0, 1, "Anna, Maria", "  Bo"), 0},
      {"a name is cut at a comma", " 1 \r\n 0 \r\n 1 \r\nRossi, Mario\r\nBo\r\n", settings(1, 0, 1, "Rossi", "Bo"), 0},
      {"numbers end at a comma or blank", "3,9\r\n   5 x\r\n\t0\r\nA\r\nB\r\n", settings(3, 5, 0, "A", "B"), 0},
      {"LF instead of CR LF", " 3 \n 0 \n 1 \nA\nB\n", settings(3, 0, 1, "A", "B"), 0},
      {"LF CR", " 3 \n\r 0 \n\r 1 \n\rA\n\rB\n\r", settings(3, 0, 1, "A", "B"), 0},
      {"CR alone", " 3 \r 0 \r 1 \rA\rB\r", settings(3, 0, 1, "A", "B"), 0},
      {"no final line end", " 3 \r\n 0 \r\n 1 \r\nA\r\nB", settings(3, 0, 1, "A", "B"), 0},
      {"a byte-order mark", "\xEF\xBB\xBF 3 \r\n 0 \r\n 1 \r\nA\r\nB\r\n", settings(3, 0, 1, "A", "B"), 0},
      {"64 accented letters", " 3 \r\n 0 \r\n 1 \r\n" + accented(64) + "\r\nB\r\n",
       settings(3, 0, 1, accented(64), "B"), 0},
      {"65 accented letters", " 3 \r\n 0 \r\n 1 \r\n" + accented(65) + "\r\nB\r\n", settings(3, 0, 1, "Player", "B"),
       1},
      {"65 plain letters", " 3 \r\n 0 \r\n 1 \r\nA\r\n" + std::string(65, 'b') + "\r\n",
       settings(3, 0, 1, "A", "Computer"), 1},
      {"Latin-1 letters count one each", " 3 \r\n 0 \r\n 1 \r\n" + std::string(64, '\xE0') + "\r\nB\r\n",
       settings(3, 0, 1, std::string(64, '\xE0'), "B"), 0},
      {"empty", "", d, 5},
      {"one line", " 3 \r\n", settings(3, 0, 1, "Player", "Computer"), 4},
      {"rate 0", " 0 \r\n 0 \r\n 1 \r\nA\r\nB\r\n", settings(2, 0, 1, "A", "B"), 1},
      {"rate 9", " 9 \r\n 0 \r\n 1 \r\nA\r\nB\r\n", settings(2, 0, 1, "A", "B"), 1},
      {"rustle 5", " 1 \r\n 0 \r\n 5 \r\nA\r\nB\r\n", settings(1, 0, 1, "A", "B"), 1},
      {"reserved beyond a byte", " 1 \r\n -4 \r\n 0 \r\nA\r\nB\r\n", settings(1, 0, 0, "A", "B"), 1},
      {"a number glued to a word", " 2x \r\n 0 \r\n 1 \r\nA\r\nB\r\n", settings(2, 0, 1, "A", "B"), 1},
      {"a quoted name of blanks", " 1 \r\n 0 \r\n 1 \r\n\"   \"\r\n\"  Bo\"\r\n", settings(1, 0, 1, "Player", "  Bo"),
       1},
      {"an empty name", " 1 \r\n 0 \r\n 1 \r\n\r\nB\r\n", settings(1, 0, 1, "Player", "B"), 1},
      {"a quoted name with a comma", " 1 \r\n 0 \r\n 1 \r\n\"Rossi, Mario\"\r\nB\r\n",
       settings(1, 0, 1, "Rossi, Mario", "B"), 0},
      {"names of nothing visible", " 1 \r\n 0 \r\n 1 \r\n\xE2\x80\x8B\r\n\xC2\xA0\xE3\x80\x80\r\n",
       settings(1, 0, 1, "Player", "Computer"), 2},
      {"a C1 control and a line separator", " 1 \r\n 0 \r\n 1 \r\nB\xC2\x85o\r\nA\xE2\x80\xA8\r\n",
       settings(1, 0, 1, "Player", "Computer"), 2},
      {"binary", std::string("\x01\xff\x00\x7f\r\n\x02", 7), d, 5},
      {"10 MB of junk", junk, d, 5},
  };
  for (const ReadCase& c : cases) {
    const SettingsRead r = parseSettingsFile(c.text);
    EXPECT_EQ(r.values, c.expected) << c.what;
    EXPECT_EQ(static_cast<int>(r.problems.size()), c.problems) << c.what;
    EXPECT_EQ(r.rewrite, c.problems > 0) << c.what;
    // What is written back reads as itself: a name the reader took out of quotes goes
    // back into them where it needs them.
    const SettingsRead again = parseSettingsFile(formatSettingsFile(r.values));
    EXPECT_EQ(again.values, r.values) << c.what;
    EXPECT_FALSE(again.rewrite) << c.what;
  }
}

// A name given to be written is refused exactly when its line would not read
// back as the same name, or the reader would refuse it and fall back.
TEST(SettingsFile, ANameToWriteIsRefusedExactlyWhenItWouldNotReadBackAsItself) {
  struct Case {
    std::string name;
    NameProblem problem;
  };
  const Case cases[] = {
      {"Anna", NameProblem::None},
      {"Anna ", NameProblem::None},
      {"Mario \"Big\" Rossi", NameProblem::None},
      {"Zo\xC3\xAB \xE2\x99\xA0", NameProblem::None},
      {accented(64), NameProblem::None},
      {std::string(64, 'b'), NameProblem::None},
      {"", NameProblem::Blank},
      {"   ", NameProblem::Blank},
      {"A\tB", NameProblem::ControlCharacter},
      {"\tAnna", NameProblem::ControlCharacter},
      {"A\x7F", NameProblem::ControlCharacter},
      {accented(65), NameProblem::TooLong},
      {std::string(65, 'b'), NameProblem::TooLong},
      {"Rossi, Mario", NameProblem::None},  // written in quotes
      {" Bo", NameProblem::None},
      {"  Bo, Jr. ", NameProblem::None},
      {"Rossi, \"Mario\"", NameProblem::CommaAndQuote},
      {" \"Bo\"", NameProblem::LeadingBlankAndQuote},
      {"\"Bo\"", NameProblem::LeadingQuote},
      {"\"Bo", NameProblem::LeadingQuote},
      // By Unicode category: nothing visible, controls, format characters, separators.
      {"\u200B", NameProblem::FormatCharacter},
      {"Bo\u200D", NameProblem::FormatCharacter},
      {"\u202EoB", NameProblem::FormatCharacter},
      {"\u00A0\u00A0", NameProblem::Blank},
      {"\u3000", NameProblem::Blank},
      {"\u2003 \u202F", NameProblem::Blank},
      {"B\u0085o", NameProblem::ControlCharacter},
      {"\u009B31m", NameProblem::ControlCharacter},
      {"A\u2028B", NameProblem::LineSeparator},
      {"A\u2029", NameProblem::LineSeparator},
      {"\u00A0Bo", NameProblem::None},
      {"Zo\u00E9 \u2660", NameProblem::None},
      // 64 characters, as the dialog counts them, of four bytes each.
      {repeated("\U0001F0A1", 64), NameProblem::None},
      {repeated("\U0001F0A1", 65), NameProblem::TooLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nameProblem(c.name), c.problem) << c.name;
    for (int p = 1; p <= 2; ++p) {
      Settings s = kDefaultSettings;
      s.playerNames[p] = c.name;
      const SettingsRead back = parseSettingsFile(formatSettingsFile(s));
      EXPECT_EQ(back.values == s && !back.rewrite, c.problem == NameProblem::None) << c.name << ", player " << p;
    }
  }
}

}  // namespace
}  // namespace rov
