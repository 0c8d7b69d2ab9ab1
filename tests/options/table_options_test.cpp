// The table options: their file of their own ("Very high", "Skip animations", the
// score strip), what a missing or damaged file means, "Very high" kept as "High" in
// the settings file, and a hand with the animations skipped: the same play, the
// pauses for reading kept, no animation frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "options/options.h"
#include "options/table_options.h"
#include "rules/deal_file.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

const std::string kHigh = " 3 \r\n 0 \r\n 1 \r\nPlayer\r\nComputer\r\n";

TEST(TableOptions, ReadsItsFileAndFallsBackToTheDefaults) {
  struct Case {
    std::optional<std::string> file;
    std::string settings;
    int rate;
    bool skip, score, reported;
  };
  const std::string middle = " 2 \r\n 0 \r\n 1 \r\nPlayer\r\nComputer\r\n";
  const Case cases[] = {
      {std::nullopt, kHigh, 3, false, true, false},  // none yet: the defaults, nothing said
      {"Very high rate: Yes\nSkip animations: Yes\nShow the score: No\n", kHigh, kVeryHighRate, true, false, false},
      {"Show the score: No\r\nVery high rate: Yes \r\n\r\nSkip animations: No", kHigh, kVeryHighRate, false, false,
       false},
      // The settings file says "Middle": it was changed since, and it is the rate.
      {"Very high rate: Yes\nSkip animations: No\nShow the score: Yes\n", middle, 2, false, true, false},
      {"", kHigh, 3, false, true, true},
      {"Very high rate: Yes\nSkip animations: Yes\n", kHigh, 3, false, true, true},
      {"Very high rate: Yes\nSkip animations: Yes\nShow the score: No\nShow the score: No\n", kHigh, 3, false, true,
       true},
      {"Very high rate: yes\nSkip animations: Yes\nShow the score: No\n", kHigh, 3, false, true, true},
      {"Very high rate: Yes\nSkip animations: Yes\nShow the score: No\nSpeed: 11\n", kHigh, 3, false, true, true},
  };
  for (const Case& c : cases) {
    const std::string name = c.file.value_or("(none)");
    TestGame t;
    t.storage.files[kSettingsFile] = c.settings;
    Set_Read(t.game);
    applySettings(t.game);
    t.reports.clear();
    if (c.file) t.storage.files[kTableOptionsFile] = *c.file;
    TableOptions_Read(t.game);
    EXPECT_EQ(t.game.gameRate, c.rate) << name;
    EXPECT_EQ(t.game.pauseDivisor, pauseDivisorFor(c.rate)) << name;
    EXPECT_TRUE(t.game.menus.velocita_gioco[c.rate].checked) << name;
    EXPECT_EQ(t.game.skipAnimations, c.skip) << name;
    EXPECT_EQ(t.game.showScore, c.score) << name;
    EXPECT_EQ(t.game.menus.menu_show_score.checked, c.score) << name;
    EXPECT_EQ(t.reports.size(), c.reported ? 1u : 0u) << name;
    EXPECT_EQ(t.storage.files[kSettingsFile], c.settings) << "the settings file is left as it is";
    EXPECT_EQ(t.storage.files.count(kTableOptionsFile), c.file ? 1u : 0u) << "no file is written by reading";
  }
}

// The tricks' line came after the others: a file without it reads as No, one with it as it says.
TEST(TableOptions, TheTricksLineMayBeMissing) {
  EXPECT_EQ(parseTableOptions("Very high rate: No\nSkip animations: No\nShow the score: Yes\n"),
            (TableChoices{false, false, true, false}));
  EXPECT_EQ(parseTableOptions("Tricks taken: Yes\nVery high rate: No\nSkip animations: No\nShow the score: Yes\n"),
            (TableChoices{false, false, true, true}));
  EXPECT_FALSE(parseTableOptions("Very high rate: No\nSkip animations: No\nShow the score: Yes\nTricks taken: 3\n"));
  EXPECT_FALSE(parseTableOptions("Tricks taken: Yes\n"));
}

TEST(TableOptions, VeryHighIsHighInTheSettingsFileAndToldByItsOwn) {
  TestGame t;
  t.storage.files[kSettingsFile] = kHigh;
  Set_Read(t.game);
  applySettings(t.game);
  TableOptions_Read(t.game);
  velocita_gioco_Click(t.game, kVeryHighRate);
  EXPECT_EQ(t.game.pauseDivisor, 60);
  EXPECT_EQ(t.storage.files[kSettingsFile], kHigh) << "three rates on line 1";
  EXPECT_EQ(t.storage.files[kTableOptionsFile],
            "Very high rate: Yes\nSkip animations: No\nShow the score: Yes\nTricks taken: No\n");

  TestGame next;  // the next start
  next.storage.files = t.storage.files;
  Set_Read(next.game);
  applySettings(next.game);
  TableOptions_Read(next.game);
  EXPECT_EQ(next.game.gameRate, kVeryHighRate);

  velocita_gioco_Click(next.game, 1);
  EXPECT_EQ(next.storage.files[kSettingsFile].substr(0, 5), " 1 \r\n");
  EXPECT_EQ(next.storage.files[kTableOptionsFile].substr(0, 19), "Very high rate: No\n");
  menu_skip_animations_Click(next.game);
  menu_show_score_Click(next.game);
  menu_trick_counts_Click(next.game);
  EXPECT_EQ(next.storage.files[kTableOptionsFile],
            "Very high rate: No\nSkip animations: Yes\nShow the score: No\nTricks taken: Yes\n");
}

// One hand from the same packs, played by the automatic player, with and without the animations.
struct PlayedHand {
  explicit PlayedHand(bool skip) {
    t.game.skipAnimations = skip;
    t.game.gameRate = 2;  // "Middle": a card's pause is half a unit, the pauses for reading one and more
    t.game.pauseDivisor = pauseDivisorFor(2);
    t.useAutoPlayer();
    EXPECT_EQ(t.run([this] { return t.sheet.visible && t.waiter.waitPending(); }), VirtualWaiter::Outcome::Stopped);
  }
  std::vector<double> longPauses() const {  // the pauses for reading: a unit of pause and more
    std::vector<double> out;
    for (double p : t.waiter.pauses)
      if (p * t.game.pauseDivisor / 5 >= 1 - 1e-9) out.push_back(p);
    return out;
  }
  TestGame t{5};
};

TEST(TableOptions, SkippedAnimationsPlayTheSameHandAndKeepThePausesForReading) {
  const PlayedHand animated(false), skipped(true);
  EXPECT_EQ(skipped.t.game.handScores, animated.t.game.handScores);
  EXPECT_EQ(parseDealFile(skipped.t.storage.files.at(kDealFile)),
            parseDealFile(animated.t.storage.files.at(kDealFile)));
  EXPECT_EQ(skipped.t.table.picture(QSize(800, 600)), animated.t.table.picture(QSize(800, 600)));
  EXPECT_EQ(skipped.longPauses(), animated.longPauses());
  EXPECT_LT(skipped.t.waiter.pauses.size(), animated.t.waiter.pauses.size() / 2) << "no frame, no card by card";
  for (double p : skipped.t.waiter.pauses) EXPECT_GE(p * skipped.t.game.pauseDivisor / 5, 1 - 1e-9) << p;
}

}  // namespace
}  // namespace rov::test
