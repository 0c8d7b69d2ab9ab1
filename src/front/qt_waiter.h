// The real waiter on Qt's event loop: a pause is a precise single-shot timer
// checked against a monotonic clock; a wait for the user is checked again
// each time the window hands an event to the game; long work runs on the worker
// thread while the window's events go on. Nothing spins.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

#include "base/waiter.h"
#include "front/qt_worker.h"

namespace rov {

class QtWaiter final : public QObject, public Waiter {
  Q_OBJECT
 public:
  QtWaiter();

  void hold() override;
  void release() override;
  bool held() const override { return holds_ > 0; }
  void poke() override;
  double clock() const override { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
  // The game waits for the user (not for a pause).
  bool waitPending() const { return wait_ != nullptr; }

  // Called after the game has run up to its next suspension.
  std::function<void()> afterResume;

  // The thread the game's long work runs on; the hint's work goes there too.
  QtWorker& worker() { return worker_; }
  // On the worker after the game's work; once done the window shows what it changed.
  void aside(Work w, std::function<void()> done) override;

 protected:
  void startPause(PauseAwaiter& a) override;
  void cancelPause(PauseAwaiter& a) override;
  void startWait(ConditionAwaiter& a) override;
  void cancelWait(ConditionAwaiter& a) override;
  bool worksInline() const override { return false; }
  void startWork(WorkAwaiter& a) override;
  void cancelWork(WorkAwaiter& a) override;

 private:
  using Clock = std::chrono::steady_clock;
  void armPauseTimer();
  void pauseTimerFired();
  void resumeNow();

  PauseAwaiter* pause_ = nullptr;
  ConditionAwaiter* wait_ = nullptr;
  Clock::time_point deadline_{};
  QTimer pauseTimer_;
  QTimer resumeTimer_;  // zero-length: resumes the game from the event loop
  int holds_ = 0;
  WorkAwaiter* work_ = nullptr;
  QtWorker::Ticket workTicket_;
  bool workDone_ = false;
  QtWorker worker_;  // last: its thread ends before the rest goes
};

}  // namespace rov
