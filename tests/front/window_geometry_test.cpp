// The windows' geometry from one run to the next: a window resized, moved or
// maximised comes back so from the record, through the record file; a record
// that is missing, damaged or foreign starts the window as today, on the screen;
// a record of a window off the screens or larger than them is fitted onto one.
#include "front/qt_window_geometry.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "front/qt_result_window.h"
#include "front/qt_storage.h"
#include "front/qt_table_window.h"
#include "support/virtual_waiter.h"

namespace rov {
namespace {

class WindowGeometry : public ::testing::Test {
 protected:
  // The records as a new run reads them from the file.
  WindowRecords records() const {
    const auto text = storage.read(kWindowRecordFile);
    return text ? parseWindowRecords(*text) : WindowRecords{};
  }
  // A run's table window, started as the program starts it.
  std::unique_ptr<TableWindow> startTable() {
    auto w = std::make_unique<TableWindow>(waiter);
    w->showAtStartUp(records().table);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
  }
  void keep(const QWidget& w, QByteArray WindowRecords::*which) {
    WindowRecords r = records();
    r.*which = w.saveGeometry();
    ASSERT_TRUE(storage.write(kWindowRecordFile, formatWindowRecords(r)));
  }
  void keepTable(const QByteArray& record) {
    WindowRecords r = records();
    r.table = record;
    ASSERT_TRUE(storage.write(kWindowRecordFile, formatWindowRecords(r)));
  }
  static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The record file as Qt's settings class writes it, as earlier runs of the game did.
  std::unique_ptr<QSettings> qtSettings() const {
    return std::make_unique<QSettings>(dir.filePath(kWindowRecordFile), QSettings::IniFormat);
  }

  QTemporaryDir dir;
  FileStorage storage{dir.path(), FileFolder::UserConfig};
  test::VirtualWaiter waiter;
};

TEST_F(WindowGeometry, ATableResizedMovedOrMaximisedComesBackSo) {
  const QRect normal(60, 50, 500, 380);
  {
    auto first = startTable();  // no record: maximised, as the game starts today
    EXPECT_TRUE(first->isMaximized());
    first->showNormal();
    first->setGeometry(normal);
    QTest::qWait(0);
    keep(*first, &WindowRecords::table);
  }
  {
    auto second = startTable();
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->geometry(), normal);
    second->showMaximized();
    QTest::qWait(0);
    keep(*second, &WindowRecords::table);
  }
  auto third = startTable();
  EXPECT_TRUE(third->isMaximized());
  EXPECT_EQ(third->normalGeometry(), normal);  // where a restore puts it
}

TEST_F(WindowGeometry, TheResultWindowTakesItsRecordAtItsFirstShowAndKeepsItsStateAfter) {
  const QRect normal(40, 30, 520, 400);
  {
    ResultWindow first;
    first.setStartGeometry(records().result);
    EXPECT_FALSE(first.wasShown());
    first.show();
    EXPECT_TRUE(first.wasShown());
    EXPECT_TRUE(first.isMaximized());
    first.showNormal();
    first.setGeometry(normal);
    QTest::qWait(0);
    keep(first, &WindowRecords::result);
  }
  ResultWindow second;
  second.setStartGeometry(records().result);
  second.show();
  EXPECT_FALSE(second.isMaximized());
  EXPECT_EQ(second.geometry(), normal);
  second.hide();  // between hands
  second.show();
  EXPECT_FALSE(second.isMaximized());
  EXPECT_EQ(second.geometry(), normal);
}

// A record with the big-endian number at byte `at` replaced.
QByteArray patched(QByteArray record, int at, qint32 value) {
  for (int i = 0; i < 4; ++i) record[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
  return record;
}

TEST_F(WindowGeometry, ADamagedOrForeignRecordStartsTheWindowAsTodayOnTheScreen) {
  QByteArray good;
  {
    TableWindow w(waiter);
    w.setGeometry(60, 50, 500, 380);
    good = w.saveGeometry();
  }
  struct Case {
    const char* what;
    QVariant value;
    bool asToday;  // no record taken: maximised, as the game starts without one
  };
  const Case cases[] = {
      {"a text", QStringLiteral("garbage"), true},
      {"a number", 42, true},
      {"a list", QStringList{"a", "b"}, true},
      {"bytes that are no record", QByteArray("\x01\xD9\xD0\xCB junk"), true},
      {"a record cut short", good.left(good.size() / 2), true},
      {"a record of a later layout", QByteArray(good).replace(4, 2, QByteArray("\x00\x09", 2)), true},
      {"a record of zeros", good.left(8) + QByteArray(good.size() - 8, '\0'), true},
      // Both rectangles (frame and normal, left top right bottom from byte 8) moved far away.
      {"a window far off the screen",
       patched(patched(patched(patched(good, 8, 40000), 16, 40499), 24, 40002), 32, 40497), false},
  };
  for (const Case& c : cases) {
    qtSettings()->setValue(QStringLiteral("geometry/table"), c.value);
    auto w = startTable();
    EXPECT_TRUE(screen().contains(w->frameGeometry())) << c.what;
    EXPECT_EQ(w->isMaximized(), c.asToday) << c.what;
  }
  // A settings file that is itself junk holds no record.
  {
    QFile junk(dir.filePath("Rovagnolo.conf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(5000, '\xFF') + "\n[geometry]\ntable=@ByteArray(\\0\\0\n");
  }
  auto w = startTable();
  EXPECT_TRUE(w->isMaximized());
}

// Records written by Qt's settings class, as earlier runs wrote them, read back byte for
// byte, and what is written here reads back too, whatever the bytes (quotes, commas,
// escapes and the digits after them).
TEST_F(WindowGeometry, RecordsOfEarlierRunsAndOfThisOneReadBackByteForByte) {
  QByteArray everyByte;
  for (int b = 0; b < 256; ++b) everyByte += char(b);
  TableWindow w(waiter);
  w.setGeometry(44, 59, 561, 401);  // ',' and ';' among the record's bytes
  const QByteArray cases[] = {w.saveGeometry(), everyByte, QByteArray("\\\0\"1a,=;  ", 10), QByteArray(3, '\0')};
  for (const QByteArray& record : cases) {
    SCOPED_TRACE(record.toHex().toStdString());
    qtSettings()->setValue(QStringLiteral("geometry/table"), record);
    EXPECT_EQ(records().table.toHex(), record.toHex());
    WindowRecords ours;
    ours.table = record;
    ours.result = record;
    ASSERT_TRUE(storage.write(kWindowRecordFile, formatWindowRecords(ours)));
    EXPECT_EQ(records().table.toHex(), record.toHex());
    EXPECT_EQ(records().result.toHex(), record.toHex());
    EXPECT_EQ(qtSettings()->value(QStringLiteral("geometry/result")).toByteArray().toHex(), record.toHex());
  }
}

// A window restored from its record lies on a screen that exists now, wholly, and is no
// larger than it: two screens side by side here, 1280 x 1024 and 1024 x 768.
TEST(FittedFrame, LiesWhollyOnTheScreenItIsMostOn) {
  const QList<QRect> screens{{0, 0, 1280, 1024}, {1280, 0, 1024, 768}};
  const struct {
    const char* what;
    QRect frame, fitted;
  } cases[] = {
      {"on the first screen, left alone", {60, 50, 500, 380}, {60, 50, 500, 380}},
      {"on the second screen, left alone", {1400, 100, 800, 600}, {1400, 100, 800, 600}},
      {"its left edge on the first screen's last column", {1279, 100, 800, 600}, {1280, 100, 800, 600}},
      {"more on the first screen than the second", {700, 100, 800, 600}, {480, 100, 800, 600}},
      {"far off every screen", {40000, 40000, 500, 380}, {780, 644, 500, 380}},
      {"above and left of the screens", {-3000, -200, 500, 380}, {0, 0, 500, 380}},
      {"10000 x 10000", {0, 0, 10000, 10000}, {0, 0, 1280, 1024}},
      {"10000 x 10000 on the second screen", {1300, 0, 10000, 10000}, {1280, 0, 1024, 768}},
  };
  for (const auto& c : cases) EXPECT_EQ(fittedFrame(c.frame, screens), c.fitted) << c.what;
}

// A maximised window's record: its frame is the screen's (a border's width past it, as a
// window manager draws it), and its normal place, where a restore puts it, is left as it
// was when it lies on the screen.
TEST(FittedRecord, AMaximisedWindowKeepsItsNormalPlace) {
  const auto rect = [](const QRect& r) {
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out << r;
    return b;
  };
  const QRect frame(-1, -1, 1282, 1026), normal(131, 115, 700, 520);
  QByteArray record;
  {
    QDataStream out(&record, QIODevice::WriteOnly);
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << normal << qint32(0) << quint8(1) << quint8(0)
        << qint32(1280) << QRect(0, 20, 1280, 1004);
  }
  const QByteArray fitted = fittedRecord(record, {QRect(0, 0, 1280, 1024)}, 18);
  EXPECT_EQ(fitted.mid(24, 16).toHex(), rect(normal).toHex());
  EXPECT_EQ(fitted.at(44), 1) << "still maximised";
}

// The record's window itself: its frame and its window moved and cut together, and a
// maximised one still maximised.
TEST_F(WindowGeometry, ARecordOffTheScreenOrLargerThanItIsRestoredOntoIt) {
  QByteArray good;
  {
    TableWindow w(waiter);
    w.setGeometry(60, 50, 500, 380);
    w.show();  // shown, so that the record holds the frame around the window
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    good = w.saveGeometry();
  }
  // The record's frame (from byte 8) and window (from 24, and again from 50) rectangles.
  QRect frame, window;
  {
    QDataStream in(good.mid(8, 32));
    in >> frame >> window;
  }
  const QMargins margins(window.left() - frame.left(), window.top() - frame.top(), frame.right() - window.right(),
                         frame.bottom() - window.bottom());
  const auto rect = [&](const QRect& r) {  // the frame moved to r, the window inside it
    QByteArray b = good;
    const QRect inside = r.marginsRemoved(margins);
    for (auto [at, q] : {std::pair{8, r}, {24, inside}, {50, inside}}) {
      b = patched(b, at, q.left());
      b = patched(b, at + 4, q.top());
      b = patched(b, at + 8, q.right());
      b = patched(b, at + 12, q.bottom());
    }
    return b;
  };
  const QRect s = screen();
  const QByteArray cases[] = {rect({s.right(), s.top() + 100, 500, 380}), rect({0, 0, 10000, 10000}),
                              rect({-9000, s.bottom(), 700, 500})};
  for (const QByteArray& record : cases) {
    keepTable(record);
    auto w = startTable();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_TRUE(s.contains(w->frameGeometry())) << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
                                                << w->frameGeometry().width() << "x" << w->frameGeometry().height();
  }
  keepTable(rect({0, 0, 10000, 10000}).replace(44, 1, "\x01", 1));  // maximised
  auto w = startTable();
  EXPECT_TRUE(w->isMaximized());
  EXPECT_TRUE(s.contains(w->normalGeometry()));
}

}  // namespace
}  // namespace rov
