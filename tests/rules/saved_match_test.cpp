// The saved match's file: what is written reads back the same, and a file cut
// short, of another version, with a number out of range or with hands that do
// not give its scores is refused with its reason.
#include <gtest/gtest.h>

#include <functional>

#include "rules/hand_scoring.h"
#include "rules/saved_match.h"

namespace rov {
namespace {

using Rows = std::array<std::array<std::int16_t, 9>, 3>;

Rows rows(std::array<std::int16_t, 7> user, std::array<std::int16_t, 7> computer) {
  Rows r{};
  for (int p = 1; p <= 2; ++p) {
    const auto& v = p == 1 ? user : computer;
    for (int i = 0; i < 7; ++i) {
      r[p][i + 1] = v[i];
      r[p][TOTAL] = static_cast<std::int16_t>(r[p][TOTAL] + v[i]);
    }
  }
  return r;
}

SheetColumn column(int game, int hand, bool replayed, Rows r, std::string user = "Player") {
  return {game, hand, replayed, r, {"", std::move(user), "Computer"}};
}

Pack somePack() {
  Pack p{};
  for (int i = 1; i <= 32; ++i) p[i] = static_cast<std::int16_t>((i * 5) % 32 + 1);
  return p;
}

// Two hands of the Game, the user renamed between them.
SavedMatch twoHands() {
  SavedMatch m;
  m.savedAt = 1797000000;
  m.gameNumber = 1, m.handNumber = 2, m.dealer = 1, m.leadIndex = 0;
  m.dealtPack = somePack();
  m.columns = {column(1, 1, false, rows({12, 10, 0, 8, 2, 0, 0}, {0, 0, 0, 4, 0, 0, 0})),
               column(1, 2, false, rows({0, 0, 0, 5, 0, 0, 0}, {3, 10, 0, 7, 2, 0, 0}), "Anna")};
  m.gameScores[1] = {0, 37, 26};
  m.honorsSoFar = {0, 12, 3};
  m.trickPointsSoFar = {0, 13, 11};
  m.sheetFontSize = 8, m.sheetForeColor = 0x80;
  return m;
}

// The Game won in one hand, the Return game's first hand, and that hand replayed.
SavedMatch acrossTheGames() {
  SavedMatch m;
  m.savedAt = 1797000000;
  m.gameNumber = 2, m.handNumber = 1, m.dealer = 2, m.leadIndex = 3;
  m.dealtPack = somePack();
  m.columns = {column(1, 1, false, rows({130, 10, 40, 12, 2, 0, 0}, {0, 0, 0, 0, 0, 0, 0})),
               column(2, 1, false, rows({0, 0, 0, 5, 0, 0, 0}, {7, 10, 0, 7, 2, 0, 0})),
               column(2, 1, true, rows({4, 0, 0, 6, 0, 0, 0}, {0, 0, 0, 6, 2, 0, 0}))};
  m.gameScores[1] = {0, 194, 0};
  m.gameScores[2] = {0, 10, 8};
  m.gameWinners = {0, 1, 0, 0};
  m.honorsSoFar = {0, 134, 7};
  m.trickPointsSoFar = {0, 23, 13};
  m.sheetFontSize = 8, m.sheetForeColor = 0x80;
  return m;
}

TEST(SavedMatch, ReadsBackWhatItWrites) {
  for (const SavedMatch& m : {twoHands(), acrossTheGames()}) {
    const std::string text = formatSavedMatch(m);
    EXPECT_EQ(text.rfind("Rovagnolo saved match\nversion 1\n", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 4), "end\n");
    const auto read = parseSavedMatch(text);
    ASSERT_TRUE(read.match) << int(read.problem) << " " << read.line << "\n" << text;
    EXPECT_EQ(*read.match, m);
  }
  // The names are written where they change, and each column keeps its own.
  const std::string text = formatSavedMatch(twoHands());
  EXPECT_NE(text.find("name1 Player\nname2 Computer\ncolumn 1 1 0 "), std::string::npos) << text;
  EXPECT_NE(text.find("name1 Anna\nname2 Computer\ncolumn 1 2 0 "), std::string::npos) << text;
}

TEST(SavedMatch, AFileCutShortAnywhereIsRefused) {
  for (const SavedMatch& m : {twoHands(), acrossTheGames()}) {
    const std::string text = formatSavedMatch(m);
    for (std::size_t n = 0; n < text.size(); ++n) {
      const auto read = parseSavedMatch(std::string_view(text).substr(0, n));
      EXPECT_FALSE(read.match) << "cut at byte " << n;
      EXPECT_NE(read.problem, SavedMatchProblem::None) << "cut at byte " << n;
    }
  }
}

TEST(SavedMatch, RefusesWhatIsNotAsWrittenWithItsReason) {
  const std::string good = formatSavedMatch(twoHands());
  const auto replaced = [&](std::string from, std::string to) {
    std::string t = good;
    const auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  using enum SavedMatchProblem;
  const auto foreign = Foreign, version = OtherVersion, line = BadLine, range = OutOfRange, addsUp = DoesNotAddUp;
  const struct {
    const char* what;
    std::string text;
    SavedMatchProblem problem;
    int line;
  } cases[] = {
      {"another program's file", "[Desktop Entry]\nName=x\n", foreign, 0},
      {"an empty file", "", CutShort, 0},
      {"a newer version", replaced("version 1\n", "version 3\n"), version, 0},
      {"line ends of another system", replaced("game 1\n", "game 1\r\n"), line, 4},
      {"a word for a number", replaced("hand 2\n", "hand two\n"), line, 5},
      {"two blanks", replaced("dealer 1\n", "dealer  1\n"), line, 6},
      {"a time past the year 9999 (2^62 s)", replaced("saved 1797000000\n", "saved 4611686018427387904\n"), range, 3},
      {"a time a second past the year 9999", replaced("saved 1797000000\n", "saved 253402300800\n"), range, 3},
      {"a fourth game", replaced("game 1\n", "game 4\n"), range, 4},
      {"hand 0", replaced("hand 2\n", "hand 0\n"), range, 5},
      {"a third player deals", replaced("dealer 1\n", "dealer 3\n"), range, 6},
      {"a lead past the twelfth", replaced("lead 0\n", "lead 13\n"), range, 7},
      {"card 33 in the pack", replaced("deal 6 ", "deal 33 "), range, 8},
      {"a card twice in the pack", replaced("deal 6 11 ", "deal 6 6 "), line, 8},
      {"a score of four digits", replaced("scores 1 37 26", "scores 1 1037 26"), range, 9},
      {"a negative score", replaced("scores 1 37 26", "scores 1 -37 26"), range, 9},
      {"the games out of order", replaced("scores 2 0 0", "scores 3 0 0"), line, 10},
      {"a winner 3", replaced("winners 0 0 0", "winners 3 0 0"), range, 12},
      {"a colour past 24 bits", replaced("sheet 800 128", "sheet 800 16777216"), range, 15},
      {"a column's row out of range", replaced("column 1 1 0 12 ", "column 1 1 0 1200 "), range, 18},
      {"a replay mark of 2", replaced("column 1 1 0 ", "column 1 1 2 "), range, 18},
      {"a name with a tab", replaced("name1 Anna", "name1 An\tna"), line, 19},
      {"a column before any names", replaced("name1 Player\nname2 Computer\n", ""), line, 16},
      {"something after the end", good + "x\n", line, 23},
      {"a game score one more", replaced("scores 1 37 26", "scores 1 38 26"), addsUp, 0},
      {"a winner of an undecided game", replaced("winners 0 0 0", "winners 1 0 0"), addsUp, 0},
      {"a total that is not the rows' sum", replaced("0 0 0 5 0 0 0 5 ", "0 0 0 5 0 0 0 6 "), addsUp, 0},
      {"the last trick's 2 points to both", replaced("0 0 0 5 0 0 0 5 ", "0 0 0 3 2 0 0 5 "), addsUp, 0},
      {"the hand counted on is not the last", replaced("hand 2\n", "hand 3\n"), addsUp, 0},
      {"a hand left out", replaced("column 1 2 0", "column 1 3 0"), addsUp, 0},
      {"fewer honours in the match than in its hands", replaced("honors 12 3", "honors 11 3"), addsUp, 0},
  };
  for (const auto& c : cases) {
    const auto read = parseSavedMatch(c.text);
    EXPECT_FALSE(read.match) << c.what;
    EXPECT_EQ(read.problem, c.problem) << c.what;
    EXPECT_EQ(read.line, c.line) << c.what;
  }
}

// A match whose last hand ended it is never kept: read back it would start nothing.
TEST(SavedMatch, AnEndedMatchIsRefused) {
  SavedMatch m = acrossTheGames();
  m.columns.push_back(column(2, 2, false, rows({140, 10, 40, 12, 2, 0, 0}, {0, 0, 0, 0, 0, 0, 0})));
  m.handNumber = 2;
  m.gameScores[2] = {0, 214, 8};
  m.gameWinners[2] = 1;
  m.honorsSoFar[1] = 274;
  m.trickPointsSoFar[1] = 35;
  EXPECT_EQ(parseSavedMatch(formatSavedMatch(m)).problem, SavedMatchProblem::DoesNotAddUp);
}

TEST(SavedMatch, ReplacedColumnsGoAndTheRestStillReads) {
  SavedMatch m = acrossTheGames();
  m.columns = withoutReplacedColumns(m.columns);
  ASSERT_EQ(m.columns.size(), 2u);
  EXPECT_FALSE(m.columns[1].replayed);
  EXPECT_EQ(m.columns[1].rows, acrossTheGames().columns[2].rows);
  const auto read = parseSavedMatch(formatSavedMatch(m));
  ASSERT_TRUE(read.match) << int(read.problem);
  EXPECT_EQ(read.match->columns, m.columns);
}

}  // namespace
}  // namespace rov
