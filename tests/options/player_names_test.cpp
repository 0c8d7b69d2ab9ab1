// Changing the players' names while a match runs: the settings file gets them on
// lines 4 and 5 at once, the table shows them at once where it shows names, in the
// colours they had, with nothing of the old names left, and the game waiting goes
// on with its own font and colour. Names the file could not keep change nothing.
#include <gtest/gtest.h>

#include <QImage>

#include "base/card_drawing.h"
#include "options/options.h"
#include "support/test_game.h"

namespace rov {
namespace {

const std::string kFile = " 1 \r\n 42 \r\n 1 \r\nAnna Maria Lucrezia Benedetta\r\nBo\r\n";
const QSize kPicture(1280, 1000);

// A match played by the automatic player up to the first wait where stop() holds.
struct Match {
  explicit Match(const std::function<bool(const test::TestGame&)>& stop) {
    t.storage.files[kSettingsFile] = kFile;
    Set_Read(t.game);
    applySettings(t.game);
    t.useAutoPlayer();
    EXPECT_EQ(t.run([&] { return t.waiter.waitPending() && stop(t); }), test::VirtualWaiter::Outcome::Stopped)
        << t.waiter.stallReason;
  }
  test::TestGame t;
};

// The texts left in the drawing list at a name's place, with their colours.
std::vector<std::pair<std::string, Colour>> textsAt(const test::HeadlessTable& table, double x, double y) {
  std::vector<std::pair<std::string, Colour>> found;
  for (const DrawOp& op : table.drawing.ops())
    if (op.kind == DrawOp::Text && op.x1 == x && op.y1 == y) found.emplace_back(op.text, op.colour);
  return found;
}

// Whether any pixel of the picture differs from the table green within a rectangle in table units.
bool drawnWithin(const QImage& picture, double x1, double y1, double x2, double y2) {
  const double sx = picture.width() / 800.0, sy = picture.height() / 600.0;
  for (int y = int(y1 * sy); y < int(y2 * sy); ++y)
    for (int x = int(x1 * sx); x < std::min(int(x2 * sx), picture.width()); ++x)
      if (picture.pixelColor(x, y) != QColor(0, 64, 0)) return true;
  return false;
}

TEST(PlayerNames, ShownAtOnceInTheirColoursWithNothingLeftOfTheOldOnes) {
  struct Case {
    const char* what;
    std::function<bool(const test::TestGame&)> stop;
  };
  const Case cases[] = {
      {"at the cut, both white", [](const test::TestGame& t) { return t.game.phase == kDealerChoicePhase; }},
      {"in the tricks, the leader yellow", [](const test::TestGame& t) { return t.game.phase == kTrickPhase; }},
  };
  for (const Case& c : cases) {
    Match m(c.stop);
    Game& g = m.t.game;
    const double left = nameLeft(g), tops[] = {0, userNameTop(g), computerNameTop(g)};
    std::array<Colour, 3> colours{};
    for (int p = 1; p <= 2; ++p) {
      const auto before = textsAt(m.t.table, left, tops[p]);
      ASSERT_FALSE(before.empty()) << c.what;
      colours[p] = before.back().second;
    }
    const QImage before = m.t.table.picture(kPicture);
    g.fontSize = 8;
    g.foreColor = kRed;
    const std::uint8_t turn = g.turnPlayer;

    ASSERT_TRUE(changePlayerNames(g, "Ugo", "Zeno"));

    EXPECT_EQ(m.t.storage.files[kSettingsFile], " 1 \r\n 42 \r\n 1 \r\nUgo\r\nZeno\r\n") << c.what;
    const std::string names[] = {"", "Ugo", "Zeno"};
    for (int p = 1; p <= 2; ++p)
      EXPECT_EQ(textsAt(m.t.table, left, tops[p]),
                (std::vector<std::pair<std::string, Colour>>{{names[p], colours[p]}}))
          << c.what << ": player " << p;
    const QImage after = m.t.table.picture(kPicture);
    // Where the long old name ran on past the new one the table is bare again ...
    EXPECT_FALSE(drawnWithin(after, left + 40, tops[1], 800, tops[1] + 16)) << c.what;
    // ... and above and below the names' strips nothing changed.
    EXPECT_EQ(before.copy(0, 0, kPicture.width(), int(tops[2] * kPicture.height() / 600) - 2),
              after.copy(0, 0, kPicture.width(), int(tops[2] * kPicture.height() / 600) - 2))
        << c.what;
    const int below = int((tops[1] + 18) * kPicture.height() / 600);
    EXPECT_EQ(before.copy(0, below, kPicture.width(), kPicture.height() - below),
              after.copy(0, below, kPicture.width(), kPicture.height() - below))
        << c.what;
    EXPECT_EQ(g.fontSize, 8) << c.what;
    EXPECT_EQ(g.foreColor, kRed) << c.what;
    EXPECT_EQ(g.turnPlayer, turn) << c.what;

    // The match goes on to the result with the new names.
    EXPECT_EQ(m.t.run([&] { return m.t.sheet.visible && m.t.waiter.waitPending(); }),
              test::VirtualWaiter::Outcome::Stopped)
        << c.what << ": " << m.t.waiter.stallReason;
    EXPECT_EQ(g.playerNames, (std::array<std::string, 3>{"", "Ugo", "Zeno"})) << c.what;
  }
}

// Names of 64 wide letters fit on the table: cut on a whole character with "…", nothing
// printed past the table's right edge; a name that fits is printed whole.
TEST(PlayerNames, AWideNameIsCutToFitTheTable) {
  std::string ws, zhes;
  for (int i = 0; i < 64; ++i) ws += "W", zhes += "Ж";
  const std::pair<std::string, std::string> cases[] = {{ws, zhes}, {zhes, "Bo"}};
  for (const auto& [user, computer] : cases) {
    Match m([](const test::TestGame& t) { return t.game.phase == kTrickPhase; });
    Game& g = m.t.game;
    ASSERT_TRUE(changePlayerNames(g, user, computer));
    const double left = nameLeft(g), tops[] = {0, userNameTop(g), computerNameTop(g)};
    const std::string names[] = {"", user, computer};
    for (int p = 1; p <= 2; ++p) {
      const auto printed = textsAt(m.t.table, left, tops[p]);
      ASSERT_EQ(printed.size(), 1u) << names[p];
      const std::string& text = printed.front().first;
      EXPECT_LE(left + m.t.table.textWidth(text, designFontUnits(11)), 790) << text;
      EXPECT_EQ(QString::fromStdString(text).toStdString(), text) << "cut inside a character";
      if (names[p] == "Bo") {
        EXPECT_EQ(text, "Bo");
      } else {
        ASSERT_GT(text.size(), 3u);
        EXPECT_EQ(text.substr(text.size() - 3), "…");
        EXPECT_EQ(names[p].rfind(text.substr(0, text.size() - 3), 0), 0u) << text;
      }
    }
    const QImage picture = m.t.table.picture(kPicture);
    for (int p = 1; p <= 2; ++p) EXPECT_FALSE(drawnWithin(picture, 792, tops[p], 800, tops[p] + 16)) << names[p];
    EXPECT_EQ(g.playerNames[1], user);  // the name itself is kept whole
  }
}

TEST(PlayerNames, ATableShowingNoNamesGetsNoneButTheFileDoes) {
  // Before the first cut nothing lies on the table; at the result it lies bare.
  test::TestGame fresh;
  fresh.storage.files[kSettingsFile] = kFile;
  Set_Read(fresh.game);
  ASSERT_TRUE(changePlayerNames(fresh.game, "Ugo", "Zeno"));
  EXPECT_TRUE(fresh.table.drawing.ops().empty());
  EXPECT_EQ(fresh.storage.files[kSettingsFile], " 1 \r\n 42 \r\n 1 \r\nUgo\r\nZeno\r\n");

  Match result([](const test::TestGame& t) { return t.sheet.visible; });
  const std::size_t ops = result.t.table.drawing.ops().size();
  ASSERT_TRUE(changePlayerNames(result.t.game, "Ugo ", "Zeno \"Z\""));
  EXPECT_EQ(result.t.table.drawing.ops().size(), ops);
  EXPECT_EQ(result.t.storage.files[kSettingsFile], " 1 \r\n 42 \r\n 1 \r\nUgo \r\nZeno \"Z\"\r\n");
  // The next hand prints them.
  EXPECT_EQ(result.t.run([&] { return result.t.game.phase == kSelectionPhase && result.t.waiter.waitPending(); }),
            test::VirtualWaiter::Outcome::Stopped);
  EXPECT_EQ(textsAt(result.t.table, nameLeft(result.t.game), computerNameTop(result.t.game)).back().first,
            "Zeno \"Z\"");
}

TEST(PlayerNames, NamesTheFileCannotKeepChangeNothingAndAFailedWriteKeepsThemForTheGame) {
  Match m([](const test::TestGame& t) { return t.game.phase == kTrickPhase; });
  Game& g = m.t.game;
  const std::size_t ops = m.t.table.drawing.ops().size();
  const int writes = m.t.storage.writes;
  for (const char* refused : {"Rossi, \"Mario\"", " \"Bo\"", "", "\"Bo\"", "A\tB", "\u200B", "A\u2028B"}) {
    EXPECT_FALSE(changePlayerNames(g, "Ugo", refused)) << refused;
    EXPECT_FALSE(changePlayerNames(g, refused, "Zeno")) << refused;
  }
  EXPECT_EQ(g.playerNames, (std::array<std::string, 3>{"", "Anna Maria Lucrezia Benedetta", "Bo"}));
  EXPECT_EQ(m.t.storage.writes, writes);
  EXPECT_EQ(m.t.storage.files[kSettingsFile], kFile);
  EXPECT_EQ(m.t.table.drawing.ops().size(), ops);

  m.t.storage.failWrites = true;
  const std::size_t reports = m.t.reports.size();
  ASSERT_TRUE(changePlayerNames(g, "Ugo", "Zeno"));
  EXPECT_EQ(g.playerNames, (std::array<std::string, 3>{"", "Ugo", "Zeno"}));
  ASSERT_EQ(m.t.reports.size(), reports + 1);
  EXPECT_NE(m.t.reports.back().find("Cannot write the settings file"), std::string::npos);
  EXPECT_EQ(m.t.storage.files[kSettingsFile], kFile);
  EXPECT_EQ(textsAt(m.t.table, nameLeft(g), userNameTop(g)).back().first, "Ugo");
}

}  // namespace
}  // namespace rov
