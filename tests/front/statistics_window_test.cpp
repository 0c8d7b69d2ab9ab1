// The statistics window under the offscreen platform: "Info" > "Statistics…"
// opens it beside the table with a fixture file's counts, it follows each hand
// while open, its plot puts each margin on the right side of the zero line, and
// "Reset" asks first.
#include "front/qt_statistics_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "front/qt_demo.h"
#include "front/qt_help_menus.h"
#include "front/qt_margin_plot.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "rules/hand_scoring.h"
#include "scoring/statistics_record.h"
#include "support/game_on.h"
#include "support/headless_table.h"
#include "support/test_game.h"
#include "support/virtual_waiter.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

// Four matches, three won; the demo's own section; the last hand's pack.
const std::string kFixture =
    "Rovagnolo statistics 1\n"
    "player\n"
    "matches 4 3\ngames 4 3 3 2 1 1\nhands 41 23 2\ndeclared 2 2 7 4 1 0 3 3\nanswered 1 0 9 3 2 2 4 1\n"
    "picca 1 0\nripicca 0 1\nbest 87\nmargins 4 12 -30 45 7\n"
    "demo\n"
    "matches 2 1\ngames 2 1 1 1 1 0\nhands 19 9 0\ndeclared 0 0 0 0 0 0 0 0\nanswered 0 0 0 0 0 0 0 0\n"
    "picca 0 0\nripicca 0 0\nbest 60\nmargins 2 5 -5\n"
    "last none\n"
    "end\n";

class StatisticsWindowTest : public ::testing::Test, protected WindowedGame {
 protected:
  StatisticsWindowTest() {
    connectHelp(window, game);
    statistics.connectTo(window);
    storage.files[kStatisticsFile] = kFixture;
  }

  QMessageBox* question() const {
    for (QMessageBox* box : statistics.findChildren<QMessageBox*>())
      if (box->isVisible()) return box;
    return nullptr;
  }

  StatisticsWindow statistics{game, &window};
};

TEST_F(StatisticsWindowTest, TheInfoMenuKeepsItsBoxAndOpensTheStatisticsBesideTheTable) {
  EXPECT_TRUE(game.statistics.kept);
  game.Text3.visible = false;
  window.action("menu_about")->trigger();  // the design's "&Info": the information box, as before
  EXPECT_TRUE(game.Text3.visible);
  EXPECT_FALSE(statistics.isVisible());

  window.action("menu_statistics")->trigger();
  ASSERT_TRUE(statistics.isVisible());
  EXPECT_TRUE(statistics.isWindow());
  EXPECT_EQ(statistics.windowModality(), Qt::NonModal);
  EXPECT_NE(statistics.minimumSize(), statistics.maximumSize());  // it can be resized
  EXPECT_FALSE(waiter.held());                                    // the game goes on
  window.action("menu_statistics")->trigger();                    // the same window again
  EXPECT_EQ(window.findChildren<QWidget*>("statistics").size(), 1);
  EXPECT_TRUE(game.Text3.visible);
}

TEST_F(StatisticsWindowTest, ShowsTheFilesCounts) {
  statistics.open();
  const std::pair<const char*, const char*> cells[] = {
      {"matches.played", "4"}, {"matches.won", "3"},      {"matches.rate", "75 %"}, {"game1.rate", "75 %"},
      {"game2.played", "3"},   {"game2.rate", "67 %"},    {"game3.rate", "100 %"},  {"hands.played", "41"},
      {"hands.won", "23"},     {"hands.rate", "56 %"},    {"hands.replayed", "2"},  {"best", "87"},
      {"declared.1", "2"},     {"scored.1", "2 (100 %)"}, {"declared.2", "7"},      {"scored.2", "4 (57 %)"},
      {"scored.3", "0 (0 %)"}, {"answered.2", "9"},       {"held.2", "3 (33 %)"},   {"held.4", "1 (25 %)"},
      {"picca.1", "1"},        {"picca.2", "0"},          {"ripicca.2", "1"},
  };
  for (const auto& [name, text] : cells) EXPECT_EQ(statistics.cell(name), text) << name;
  EXPECT_EQ(statistics.plot().margins(), (std::vector<int>{12, -30, 45, 7}));

  // A fresh file: nothing played, no rate.
  storage.files.erase(kStatisticsFile);
  statistics.refresh();
  EXPECT_EQ(statistics.cell("matches.rate"), "–");
  EXPECT_EQ(statistics.cell("best"), "–");
  EXPECT_TRUE(statistics.plot().margins().empty());
}

TEST_F(StatisticsWindowTest, FollowsEveryHandWhileOpen) {
  statistics.open();
  game.handScores[1][TOTAL] = 95;  // a hand better than any before
  game.handScores[2][TOTAL] = 20;
  game.trickLeader = 2;
  game.declarationCode = {0, 5, 2};
  recordHandStatistics(game, 0, false, false);
  EXPECT_EQ(statistics.cell("hands.played"), "42");
  EXPECT_EQ(statistics.cell("best"), "95");
  EXPECT_EQ(statistics.cell("answered.2"), "10");
}

TEST_F(StatisticsWindowTest, ResetAsksFirst) {
  statistics.open();
  QTest::mouseClick(statistics.resetButton(), Qt::LeftButton);
  QMessageBox* box = question();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
  EXPECT_FALSE(statistics.resetButton()->isEnabled());  // one question at a time
  QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  EXPECT_EQ(storage.files[kStatisticsFile], kFixture);
  EXPECT_EQ(statistics.cell("matches.played"), "4");
  EXPECT_TRUE(statistics.resetButton()->isEnabled());

  QTest::mouseClick(statistics.resetButton(), Qt::LeftButton);
  box = question();
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  EXPECT_EQ(storage.files[kStatisticsFile], formatStatistics(Statistics{}));
  EXPECT_EQ(statistics.cell("matches.played"), "0");
  EXPECT_TRUE(statistics.plot().margins().empty());
}

// From the keyboard alone: the focus is seen at once (on "Close") and Escape closes the window.
TEST_F(StatisticsWindowTest, EscapeClosesItAndItsFocusShows) {
  showWindow();
  statistics.open();
  QApplication::setActiveWindow(&statistics);  // the offscreen platform leaves the table active
  ASSERT_TRUE(QTest::qWaitForWindowActive(&statistics));
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  ASSERT_NE(focused, nullptr) << "a button holds the focus";
  EXPECT_EQ(focused->objectName(), "close");
  const QImage withFocus = focused->grab().toImage();
  focused->clearFocus();
  EXPECT_NE(focused->grab().toImage(), withFocus) << "the focus is drawn";
  focused->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(statistics.isVisible());
}

// The demo marks its hands while it plays the user's seat; a key gives the seat back.
TEST(StatisticsOfTheDemo, TheDemosHandsGoToItsOwnSection) {
  QtWaiter waiter;
  TableWindow window(waiter);
  GameOn on(window, waiter);
  Game& game = on.game;
  MemoryStorage& storage = on.memory;
  window.attach(game);
  StatisticsWindow statistics(game, &window);
  statistics.connectTo(window);
  DemoFront demo(window, game, waiter, [] {});
  const auto handEnds = [&game] {
    game.handScores[1][TOTAL] = 30;
    game.trickLeader = 1;
    game.declarationCode = {0, 2, 5};
    recordHandStatistics(game, 0, false, false);
  };

  demo.start(0);
  EXPECT_TRUE(game.demoPlaying);
  handEnds();
  QTest::keyClick(&window, Qt::Key_Space);  // any key ends the demo
  EXPECT_FALSE(demo.running());
  EXPECT_FALSE(game.demoPlaying);
  handEnds();

  const auto kept = parseStatistics(storage.files[kStatisticsFile]);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->demo.handsPlayed, 1);
  EXPECT_EQ(kept->player.handsPlayed, 1);
  EXPECT_EQ(kept->player.declarations[2].made, 1);
}

TEST(MarginPlot, EachMarginStandsOnItsSideOfTheZeroLine) {
  MarginPlot plot;
  plot.resize(600, 240);
  plot.setMargins({40, -20, 0});
  EXPECT_EQ(plot.scaleTop(), 50);
  EXPECT_EQ(plot.scaleBottom(), -20);
  const QImage image = plot.grab().toImage();
  const double zero = plot.zeroLineY();
  const QRectF won = plot.bar(0), lost = plot.bar(1);
  EXPECT_NEAR(won.bottom(), zero, 0.01);
  EXPECT_NEAR(lost.top(), zero, 0.01);
  EXPECT_NEAR(won.height(), 2 * lost.height(), 0.01);
  EXPECT_NEAR(zero - plot.plotArea().top(), plot.plotArea().height() * 50 / 70, 0.01);
  const auto at = [&image](QPointF p) { return image.pixel(int(p.x()), int(p.y())) & 0xFFFFFF; };
  EXPECT_EQ(at(won.center()), MarginPlot::kWonColour);
  EXPECT_EQ(at(lost.center()), MarginPlot::kLostColour);
  EXPECT_EQ(at(QPointF(plot.plotArea().center().x(), zero)), MarginPlot::kZeroColour);
  EXPECT_LT(won.right(), lost.left());  // oldest first, each in its own slot

  // With no match the scale still shows the zero line between ±10.
  plot.setMargins({});
  EXPECT_EQ(plot.scaleTop(), 10);
  EXPECT_EQ(plot.scaleBottom(), -10);
  EXPECT_FALSE(plot.grab().isNull());
}

// The scale's labels never overlap: on a short plot with a deep loss the top's "10" gives
// way to "0"; where there is room all three stand.
TEST(MarginPlot, ScaleLabelsStandALineApart) {
  MarginPlot plot;
  const double line = QFontMetricsF(plot.font()).height();
  struct Case {
    std::vector<int> margins;
    int height;
    std::vector<int> values;
  };
  const Case cases[] = {{{5, -900}, 160, {0, -1000}}, {{40, -20, 0}, 240, {0, 50, -20}}, {{900, -5}, 160, {0, 1000}}};
  for (const Case& c : cases) {
    plot.resize(600, c.height);
    plot.setMargins(c.margins);
    std::vector<int> values;
    const auto labels = plot.scaleLabels();
    for (const auto& [v, y] : labels) values.push_back(v);
    EXPECT_EQ(values, c.values) << c.margins.front();
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_GE(std::abs(labels[i].second - labels[j].second), line);
  }
}

// The demo's counts read as a person writes them: one match, one hand.
TEST_F(StatisticsWindowTest, TheDemosCountsTakeTheSingularForOne) {
  std::string one = kFixture;
  one.replace(one.find("matches 2 1"), 11, "matches 1 1").replace(one.find("hands 19 9 0"), 12, "hands 1 0 0");
  storage.files[kStatisticsFile] = one;
  statistics.open();
  QStringList texts;
  for (const QLabel* l : statistics.findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(texts.contains("Played by the demo, counted apart: 1 match, 1 hand.")) << texts.join('|').toStdString();
  storage.files[kStatisticsFile] = kFixture;
  statistics.refresh();
  texts.clear();
  for (const QLabel* l : statistics.findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(texts.contains("Played by the demo, counted apart: 2 matches, 19 hands."))
      << texts.join('|').toStdString();
}

}  // namespace
}  // namespace rov::test
