// The statistics kept by whole matches on the headless table: the counts match
// what each match's own sheet recorded, a replayed hand counts once, the demo's
// hands count apart, and a damaged file or a read-only folder is told and costs
// nothing else.
#include "scoring/statistics_record.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "front/qt_storage.h"
#include "rules/deal_file.h"
#include "rules/hand_scoring.h"
#include "scoring/result.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

bool runToResult(TestGame& t) {
  t.sheet.visible = false;  // the last result's wait may still be pending
  return t.run([&] { return t.sheet.visible && t.waiter.waitPending(); }, 400) == VirtualWaiter::Outcome::Stopped;
}

Statistics kept(TestGame& t) {
  const auto text = t.storage.files.find(kStatisticsFile);
  if (text == t.storage.files.end()) return {};
  const auto s = parseStatistics(text->second);
  EXPECT_TRUE(s) << text->second;
  return s.value_or(Statistics{});
}

std::size_t toldWith(const TestGame& t, const std::string& words) {
  std::size_t n = 0;
  for (const auto& m : t.table.messages) n += m.find(words) != std::string::npos;
  return n;
}

// The counts a match's sheet gives, taken at every result from the rows and lines the game left.
struct SheetCounts {
  Tally t;
  int margin = 0;
  void addResult(const TestGame& t0) {
    const Game& g = t0.game;
    const auto& me = g.handScores[1];
    const auto& them = g.handScores[2];
    ++t.handsPlayed;
    t.handsWon += me[TOTAL] > them[TOTAL];
    t.bestHandTotal = std::max<int>(t.bestHandTotal, me[TOTAL]);
    t.piccaScored += me[PICCA] > 0;
    t.piccaConceded += them[PICCA] > 0;
    t.ripiccaScored += me[RIPICCA] > 0;
    t.ripiccaConceded += them[RIPICCA] > 0;
    margin += me[TOTAL] - them[TOTAL];
    const int declarer = g.dealer == 1 ? 2 : 1;
    DeclarationCounts& d = t.declarations[g.declarationCode[declarer]];
    if (declarer == 1) {
      ++d.made;
      d.scored += me[HONORS] > 0;
    } else {
      ++d.answered;
      d.held += me[HONORS] >= them[HONORS];
    }
  }
};

TEST(StatisticsRecord, WholeMatchesCountWhatTheirSheetsRecorded) {
  TestGame t(2);
  t.game.statistics.kept = true;
  int told = 0;
  t.game.statistics.recorded = [&told] { ++told; };
  t.useAutoPlayer();
  SheetCounts sheet;
  for (int match = 0; match < 6; ++match) {
    sheet.margin = 0;
    for (int results = 0;; ++results) {
      ASSERT_LT(results, 200) << "match " << match << " never ended";
      ASSERT_TRUE(runToResult(t));
      sheet.addResult(t);
      if (!t.sheet.enabled(ResultItem::Continue)) break;
      continue_Click(t.game);
    }
    // The games this match decided, as its sheet names their winners.
    const auto printed = [&t](int p, const std::string& words) {
      return t.sheet.printed(t.game.playerNames[p] + words);
    };
    const bool won = t.sheet.printed("The winner is " + t.game.playerNames[1]);
    EXPECT_NE(won, t.sheet.printed("The winner is " + t.game.playerNames[2]));
    const bool wonGames[] = {false, printed(1, " wins the GAME"), printed(1, " wins the RETURN GAME"), won};
    for (int g = 1; g <= t.game.gameNumber; ++g) {
      ++sheet.t.gamesPlayed[g];
      sheet.t.gamesWon[g] += wonGames[g];
    }
    EXPECT_NE(wonGames[1], printed(2, " wins the GAME"));
    ++sheet.t.matchesPlayed;
    sheet.t.matchesWon += won;
    sheet.t.margins.push_back(sheet.margin);
    EXPECT_EQ(kept(t).player, sheet.t) << "after match " << match;
    menu_NewGame_Click(t.game);
  }
  EXPECT_EQ(told, sheet.t.handsPlayed);
  EXPECT_EQ(kept(t).demo, Tally{});
  EXPECT_GE(sheet.t.matchesWon, 1);
  EXPECT_LT(sheet.t.matchesWon, 6);  // seed 2 has both outcomes
  EXPECT_EQ(toldWith(t, "statistics"), 0u);
}

TEST(StatisticsRecord, AReplayedHandCountsOnceAndTheDemosHandsApart) {
  TestGame t;
  t.game.statistics.kept = true;
  t.useAutoPlayer();
  ASSERT_TRUE(runToResult(t));
  ASSERT_EQ(kept(t).player.handsPlayed, 1);

  ripeti_mano_Click(t.game);
  ASSERT_TRUE(t.game.replayRequested);
  ASSERT_TRUE(runToResult(t));
  ripeti_mano_Click(t.game);
  ASSERT_TRUE(runToResult(t));
  SheetCounts sheet;
  sheet.addResult(t);  // the hand that stands on the sheet, the last replay
  sheet.t.handsReplayed = 2;
  EXPECT_EQ(kept(t).player, sheet.t);

  // The demo plays the next hands in the user's seat: they go to its own section.
  t.game.demoPlaying = true;
  continue_Click(t.game);
  ASSERT_TRUE(runToResult(t));
  EXPECT_EQ(kept(t).player, sheet.t);
  SheetCounts demo;
  demo.addResult(t);
  EXPECT_EQ(kept(t).demo, demo.t);
}

// A file in the statistics' place that cannot be taken as it is: kept aside byte
// for byte, told once, and counting starts again; no other file changes.
TEST(StatisticsRecord, ADamagedFileIsKeptAsideAndCountingStartsAgain) {
  const std::string whole = formatStatistics(withHand(Statistics{}, HandRecord{}));
  std::string later = whole;
  later.replace(later.find(" 1\n"), 3, " 2\n");
  std::string outOfRange = whole;
  outOfRange.replace(outOfRange.find("best 0"), 6, "best 5000");
  const struct {
    const char* what;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), "cut short"},
      {"another version", later, "another version"},
      {"a number out of range", outOfRange, "out of range"},
      {"foreign bytes", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a statistics file"},
  };
  for (const auto& c : cases) {
    TestGame t;
    t.game.statistics.kept = true;
    t.storage.files[kStatisticsFile] = c.bytes;
    t.storage.files[kSettingsFile] = " 3 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n";
    t.storage.files["computer"] = "Expert\n";
    t.useAutoPlayer();
    for (int hand = 0; hand < 3; ++hand) {
      ASSERT_TRUE(runToResult(t)) << c.what;
      continue_Click(t.game);
    }
    EXPECT_EQ(t.storage.files[kDamagedStatisticsFile], c.bytes) << c.what;
    EXPECT_EQ(kept(t).player.handsPlayed, 3) << c.what;
    ASSERT_EQ(t.table.messages.size(), 1u) << c.what;
    EXPECT_NE(t.table.messages[0].find(c.why), std::string::npos) << t.table.messages[0];
    EXPECT_NE(t.table.messages[0].find("kept as \"statistics.damaged\""), std::string::npos) << t.table.messages[0];
    EXPECT_EQ(t.storage.files[kSettingsFile], " 3 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n") << c.what;
    EXPECT_EQ(t.storage.files["computer"], "Expert\n") << c.what;
    EXPECT_EQ(t.storage.files.size(), 6u)
        << c.what;  // with "dati", the kept match, the statistics and the damaged copy
  }
}

TEST(StatisticsRecord, AReadOnlyFolderIsToldOnceAndTheMatchGoesOn) {
  for (const bool damaged : {false, true}) {
    TestGame t;
    t.game.statistics.kept = true;
    if (damaged) t.storage.files[kStatisticsFile] = "Rovagnolo statistics 1\nplayer\n";
    t.storage.failWrites = true;
    t.useAutoPlayer();
    int results = 0;
    for (;; ++results) {
      ASSERT_LT(results, 200);
      ASSERT_TRUE(runToResult(t));
      if (!t.sheet.enabled(ResultItem::Continue)) break;
      continue_Click(t.game);
    }
    EXPECT_TRUE(t.sheet.printed("The winner is " + t.game.playerNames[1]) ||
                t.sheet.printed("The winner is " + t.game.playerNames[2]));
    const char* words = damaged ? "cannot be kept aside (the folder is read-only)"
                                : "Cannot save the statistics (the folder is read-only)";
    EXPECT_EQ(toldWith(t, words), 1u) << damaged;
    EXPECT_EQ(toldWith(t, "statistics"), 1u) << damaged;
    if (damaged) {
      EXPECT_EQ(t.storage.files[kStatisticsFile], "Rovagnolo statistics 1\nplayer\n");
    }
    EXPECT_EQ(t.storage.files.count(kDamagedStatisticsFile), 0u);
  }
}

// On disk: what stands in the file's place but cannot be read is left as it is.
TEST(StatisticsRecord, AFileThatCannotBeReadIsLeftAsItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FileStorage storage(dir.path());
  ASSERT_TRUE(QDir(dir.path()).mkdir(kStatisticsFile));  // a folder in its place
  TestGame t;
  GameOn on(t.table, t.waiter, storage);
  Game& g = on.game;
  g.notices.tableIsUp();
  LoadedStatistics loaded = loadStatistics(g);
  EXPECT_FALSE(loaded.usable);
  ASSERT_EQ(t.table.messages.size(), 1u);
  EXPECT_NE(t.table.messages[0].find("cannot be read"), std::string::npos) << t.table.messages[0];
  EXPECT_EQ(loaded.problem, t.table.messages[0]);
  EXPECT_TRUE(QFileInfo(dir.filePath(kStatisticsFile)).isDir());

  // Longer than a user file may be: not read, not kept aside, not written over.
  ASSERT_TRUE(QDir(dir.path()).rmdir(kStatisticsFile));
  {
    QFile f(dir.filePath(kStatisticsFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kMaxUserFileBytes + 1, 'x'));
  }
  loaded = loadStatistics(g);
  EXPECT_FALSE(loaded.usable);
  EXPECT_EQ(QFileInfo(dir.filePath(kStatisticsFile)).size(), qint64(kMaxUserFileBytes + 1));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(kDamagedStatisticsFile)));

  // Reset writes a fresh file in its place.
  std::string error;
  ASSERT_TRUE(resetStatistics(g, &error)) << error;
  loaded = loadStatistics(g);
  EXPECT_TRUE(loaded.usable);
  EXPECT_EQ(loaded.stats, Statistics{});
}

}  // namespace
}  // namespace rov::test
