// The real waiter.
#include "front/qt_waiter.h"

#include <cmath>

namespace rov {

QtWaiter::QtWaiter() {
  pauseTimer_.setSingleShot(true);
  pauseTimer_.setTimerType(Qt::PreciseTimer);
  connect(&pauseTimer_, &QTimer::timeout, this, &QtWaiter::pauseTimerFired);
  resumeTimer_.setSingleShot(true);
  resumeTimer_.setInterval(0);
  connect(&resumeTimer_, &QTimer::timeout, this, &QtWaiter::resumeNow);
}

void QtWaiter::startPause(PauseAwaiter& a) {
  pause_ = &a;
  deadline_ = Clock::now() +
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, a.seconds())));
  armPauseTimer();
}

void QtWaiter::armPauseTimer() {
  const auto left = std::chrono::duration<double, std::milli>(deadline_ - Clock::now()).count();
  if (left <= 0) {
    pauseTimerFired();
    return;
  }
  pauseTimer_.start(static_cast<int>(std::ceil(left)));
}

void QtWaiter::pauseTimerFired() {
  if (!pause_) return;
  if (Clock::now() < deadline_) {  // a timer may fire a little early
    armPauseTimer();
    return;
  }
  if (!held()) resumeTimer_.start();
}

void QtWaiter::cancelPause(PauseAwaiter& a) {
  if (pause_ != &a) return;
  pause_ = nullptr;
  pauseTimer_.stop();
  resumeTimer_.stop();
}

void QtWaiter::startWait(ConditionAwaiter& a) { wait_ = &a; }

void QtWaiter::cancelWait(ConditionAwaiter& a) {
  if (wait_ != &a) return;
  wait_ = nullptr;
  resumeTimer_.stop();
}

void QtWaiter::startWork(WorkAwaiter& a) {
  work_ = &a;
  workDone_ = false;
  workTicket_ = worker_.post([&a](const std::atomic<bool>& stop) { a.run(stop); }, this,
                             [this] {
                               workDone_ = true;
                               if (!held()) resumeTimer_.start();
                             });
}

void QtWaiter::cancelWork(WorkAwaiter& a) {
  if (work_ != &a) return;
  worker_.cancel(workTicket_);
  work_ = nullptr;
  workTicket_.reset();
  resumeTimer_.stop();
}

void QtWaiter::aside(Work w, std::function<void()> done) {
  worker_.post(std::move(w), this, [this, done = std::move(done)] {
    done();
    if (onSuspend) onSuspend();
  });
}

void QtWaiter::hold() { ++holds_; }

void QtWaiter::release() {
  if (holds_ > 0) --holds_;
  if (held()) return;
  if ((pause_ && Clock::now() >= deadline_) || (work_ && workDone_)) resumeTimer_.start();
  poke();
}

void QtWaiter::poke() {
  if (wait_ && !held() && wait_->holds()) resumeTimer_.start();
}

void QtWaiter::resumeNow() {
  std::coroutine_handle<> h;
  if (pause_ && !held() && Clock::now() >= deadline_) {
    h = pause_->handle();
    pause_ = nullptr;
  } else if (wait_ && !held() && wait_->holds()) {
    h = wait_->handle();
    wait_ = nullptr;
  } else if (work_ && workDone_ && !held()) {
    h = work_->handle();
    work_ = nullptr;
    workTicket_.reset();
  }
  if (!h) return;
  h.resume();
  if (afterResume) afterResume();
}

}  // namespace rov
