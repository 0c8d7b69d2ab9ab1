// The windows' geometry from one run to the next: a window resized, moved or
// maximised comes back so from the record, through the settings file; a record
// that is missing, damaged or foreign starts the window as today, on the screen.
#include "front/qt_window_geometry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "front/qt_result_window.h"
#include "front/qt_table_window.h"
#include "support/virtual_waiter.h"

namespace rov {
namespace {

class WindowGeometry : public ::testing::Test {
 protected:
  // The settings as a new run reads them from the file.
  std::unique_ptr<QSettings> settings() const {
    return std::make_unique<QSettings>(dir.filePath("Rovagnolo.conf"), QSettings::IniFormat);
  }
  // A run's table window, started as the program starts it.
  std::unique_ptr<TableWindow> startTable() {
    auto w = std::make_unique<TableWindow>(waiter);
    w->showAtStartUp(savedGeometry(*settings(), kTableGeometry));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
  }
  void keep(const QWidget& w, const char* name) {
    auto s = settings();
    saveGeometry(*s, name, w);
  }
  static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  QTemporaryDir dir;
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
    keep(*first, kTableGeometry);
  }
  {
    auto second = startTable();
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->geometry(), normal);
    second->showMaximized();
    QTest::qWait(0);
    keep(*second, kTableGeometry);
  }
  auto third = startTable();
  EXPECT_TRUE(third->isMaximized());
  EXPECT_EQ(third->normalGeometry(), normal);  // where a restore puts it
}

TEST_F(WindowGeometry, TheResultWindowTakesItsRecordAtItsFirstShowAndKeepsItsStateAfter) {
  const QRect normal(40, 30, 520, 400);
  {
    ResultWindow first;
    first.setStartGeometry(savedGeometry(*settings(), kResultGeometry));
    EXPECT_FALSE(first.wasShown());
    first.show();
    EXPECT_TRUE(first.wasShown());
    EXPECT_TRUE(first.isMaximized());
    first.showNormal();
    first.setGeometry(normal);
    QTest::qWait(0);
    keep(first, kResultGeometry);
  }
  ResultWindow second;
  second.setStartGeometry(savedGeometry(*settings(), kResultGeometry));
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
    settings()->setValue(QStringLiteral("geometry/") + kTableGeometry, c.value);
    auto w = startTable();
    EXPECT_TRUE(screen().intersects(w->frameGeometry())) << c.what;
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

}  // namespace
}  // namespace rov
