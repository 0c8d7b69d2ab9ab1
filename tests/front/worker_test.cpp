// Long work on the real waiter: it runs off the window's thread, so the window's events
// go on while it runs; the game resumes with its result; and a game destroyed meanwhile
// (the window closed) stops the work and leaves nothing to fire.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "base/task.h"
#include "front/qt_waiter.h"

namespace rov::test {
namespace {

using namespace std::chrono_literals;

// Work that ends only once `release` is set or it is stopped, with a deadline that only ends the test.
void workUntil(const std::atomic<bool>& release, const std::atomic<bool>& stop, std::atomic<bool>& sawStop) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!release && std::chrono::steady_clock::now() < deadline) {
    if (stop) {
      sawStop = true;
      return;
    }
    std::this_thread::sleep_for(1ms);
  }
}

Task<> decide(Waiter& w, std::atomic<bool>& release, std::atomic<bool>& sawStop, std::thread::id& ranOn, int& result) {
  int found = 0;
  co_await w.work([&](const std::atomic<bool>& stop) {
    ranOn = std::this_thread::get_id();
    workUntil(release, stop, sawStop);
    found = 42;
  });
  result = found;
}

TEST(Worker, TheWindowsEventsGoOnWhileTheWorkRunsAndTheGameResumesWithItsResult) {
  QtWaiter waiter;
  std::atomic<bool> release{false}, sawStop{false};
  std::thread::id ranOn;
  int result = 0;
  // Only an event on the window's thread lets the work end: were that thread blocked, it never would.
  QTimer::singleShot(20, [&] { release = true; });
  Task<> task = decide(waiter, release, sawStop, ranOn, result);
  task.start();
  EXPECT_FALSE(task.done());
  EXPECT_TRUE(QTest::qWaitFor([&] { return task.done(); }, 10000));
  EXPECT_EQ(result, 42);
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_FALSE(sawStop);
}

TEST(Worker, AGameDestroyedDuringTheWorkStopsItAtOnce) {
  QtWaiter waiter;
  std::atomic<bool> release{false}, sawStop{false};
  std::thread::id ranOn;
  int result = 0;
  {
    Task<> task = decide(waiter, release, sawStop, ranOn, result);
    task.start();
    QTest::qWait(20);
    ASSERT_FALSE(task.done());
  }  // the frame goes: the work is stopped, and this returns once it no longer runs
  EXPECT_TRUE(sawStop);
  QTest::qWait(20);  // nothing posted by the stopped work resumes anything
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace rov::test
