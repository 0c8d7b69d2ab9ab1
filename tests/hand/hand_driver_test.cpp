// The hand driver from fixed packs: set-up, the deal file, passing the deal,
// the replay and a new match.
#include <gtest/gtest.h>

#include "rules/deal_file.h"
#include "rules/statistics_file.h"
#include "scoring/match_keeping.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// Runs until the result window waits for the user's choice.
bool runToResult(TestGame& t) {
  t.sheet.visible = false;
  return t.run([&] { return t.sheet.visible && t.waiter.waitPending(); }) == VirtualWaiter::Outcome::Stopped;
}

TEST(HandDriver, DealsFromTheShuffledPackAndWritesTheDealFile) {
  TestGame t;
  Pack pack = packStartingWith({7, 32, 1});
  t.random.packs = {packStartingWith({}), pack};  // dealer choice, then the first hand
  t.useAutoPlayer();
  ASSERT_TRUE(runToResult(t));
  // deck(1..12) may now hold the computer's lead order; the deal file keeps the pack.
  ASSERT_TRUE(t.storage.files.count("dati"));
  const std::string& file = t.storage.files["dati"];
  EXPECT_EQ(file.substr(0, 16), " 7 \r\n 32 \r\n 1 \r\n");
  EXPECT_EQ(parseDealFile(file), pack);
  EXPECT_EQ(t.game.handNumber, 1);
}

TEST(HandDriver, PassesTheDealReplaysAndStartsANewMatch) {
  TestGame t;
  t.useAutoPlayer();
  ASSERT_TRUE(runToResult(t));
  const int firstDealer = t.game.dealer;
  const auto firstPack = parseDealFile(t.storage.files["dati"]);

  ripeti_mano_Click(t.game);  // the same deal again, same dealer, same hand number
  ASSERT_TRUE(runToResult(t));
  EXPECT_EQ(t.game.dealer, firstDealer);
  EXPECT_EQ(t.game.handNumber, 1);
  // The first play's points are gone: the game holds only the replayed hand's total
  // (the computer's random cards may make it differ from the first play's).
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(t.game.gameScores[1][p], t.game.handScores[p][8]);
  EXPECT_EQ(parseDealFile(t.storage.files["dati"]), firstPack);

  continue_Click(t.game);  // next hand: the deal passes
  ASSERT_TRUE(runToResult(t));
  EXPECT_NE(t.game.dealer, firstDealer);
  EXPECT_NE(t.game.trickLeader, t.game.dealer);
  EXPECT_EQ(t.game.handNumber, 2);

  menu_NewGame_Click(t.game);
  ASSERT_TRUE(runToResult(t));
  EXPECT_EQ(t.game.handNumber, 1);
  EXPECT_EQ(t.game.gameNumber, 1);
}

TEST(HandDriver, AnUnwritableDealFileLetsTheHandGoOn) {
  TestGame t;
  t.storage.failWrites = true;
  t.useAutoPlayer();
  ASSERT_TRUE(runToResult(t));
  // The hand kept as it begins (once for all its phases), the deal file, the match at the result.
  ASSERT_EQ(t.reports.size(), 3u);
  EXPECT_NE(t.reports[0].find("Cannot save the match"), std::string::npos);
  EXPECT_NE(t.reports[1].find("deal file"), std::string::npos);
  EXPECT_NE(t.reports[2].find("Cannot save the match"), std::string::npos);
}

// "Nuova partita" on the table: giving a match up costs it only once cards are dealt.
TEST(HandDriver, AbandoningAMatchCountsItLostOnceItIsUnderWay) {
  TestGame t;
  t.game.statistics.kept = true;
  t.useAutoPlayer();
  const auto matches = [&t]() -> std::pair<int, int> {
    const auto s = parseStatistics(t.storage.files[kStatisticsFile]);
    return s ? std::pair{s->player.matchesPlayed, s->player.matchesWon} : std::pair{-1, -1};
  };

  ASSERT_EQ(t.run([&] { return t.game.phase == kDealerChoicePhase && t.waiter.waitsForUser(); }),
            VirtualWaiter::Outcome::Stopped);
  EXPECT_FALSE(matchUnderWay(t.game));
  abandonMatch(t.game);  // at the cut: nothing counted
  EXPECT_FALSE(t.storage.files.count(kStatisticsFile));

  ASSERT_TRUE(runToResult(t));  // a hand on the sheet, the match kept
  continue_Click(t.game);
  ASSERT_EQ(t.run([&] { return t.game.phase == kTrickPhase && t.waiter.waitsForUser(); }),
            VirtualWaiter::Outcome::Stopped);
  ASSERT_TRUE(t.storage.files.count(kSavedMatchFile));
  const auto before = matches();
  EXPECT_TRUE(matchUnderWay(t.game));
  abandonMatch(t.game);
  EXPECT_EQ(matches(), std::pair(before.first + 1, before.second));
  EXPECT_FALSE(t.storage.files.count(kSavedMatchFile));
}

}  // namespace
}  // namespace rov::test
