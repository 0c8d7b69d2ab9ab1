// Where the statistics and "How to play here" first open: beside the table when the screen
// has the room, else over the table's left part with the trick and the hand in sight; and
// their places kept in the window record beside the table's.
#include "front/qt_side_window.h"

#include <gtest/gtest.h>

#include "front/qt_window_geometry.h"

namespace rov {
namespace {

TEST(SideWindow, OpensBesideTheTableOrClearOfTheTrickAndTheHand) {
  const QRect screen(0, 0, 1920, 1080);
  // A maximised table of 1920 x 1080: its trick in the middle, its row along the bottom.
  const QRect full(0, 0, 1920, 1080), trick(880, 360, 160, 380), hand(400, 820, 1120, 240);
  struct Case {
    const char* what;
    QRect table;
    QSize wanted;
    QRect place;
  };
  const Case cases[] = {
      {"room on the right", QRect(100, 50, 783, 560), QSize(700, 900), QRect(883, 50, 700, 900)},
      {"room on the left only", QRect(1100, 50, 783, 560), QSize(700, 900), QRect(400, 50, 700, 900)},
      {"a tall window keeps to the screen", QRect(100, 300, 783, 560), QSize(700, 1200), QRect(883, 0, 700, 1080)},
      {"no room: left of the trick, above the hand", full, QSize(700, 900), QRect(0, 0, 700, 812)},
      {"no room, wider than that leaves: as wide as it leaves", full, QSize(1200, 600), QRect(0, 0, 872, 600)},
  };
  for (const Case& c : cases) {
    const QRect at = besideTable(c.table, trick, hand, c.wanted, QSize(300, 200), screen);
    EXPECT_EQ(at, c.place) << c.what;
    EXPECT_TRUE(screen.contains(at)) << c.what;
    if (c.table == full) {
      EXPECT_FALSE(at.intersects(trick)) << c.what;
      EXPECT_FALSE(at.intersects(hand)) << c.what;
    }
  }
  // Never smaller than the window can be, even where that covers a part of the table.
  EXPECT_EQ(besideTable(full, QRect(200, 360, 160, 380), hand, QSize(700, 900), QSize(300, 200), screen).size(),
            QSize(300, 812));
}

TEST(SideWindow, TheirRecordsAreKeptBesideTheMainWindows) {
  WindowRecords records;
  records.table = QByteArray("\x01\xd9\xd0\xcb", 4);
  records.statistics = QByteArray("stats\n=[", 8);
  records.howTo = QByteArray(3, '\0');
  const WindowRecords back = parseWindowRecords(formatWindowRecords(records));
  EXPECT_EQ(back.table, records.table);
  EXPECT_EQ(back.statistics, records.statistics);
  EXPECT_EQ(back.howTo, records.howTo);
  EXPECT_TRUE(back.result.isEmpty());
}

}  // namespace
}  // namespace rov
