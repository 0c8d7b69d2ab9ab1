// The waiter: every point where the game lets time pass goes through it.
//
// The game is one chain of coroutines, so at most one wait is pending at a time.
// An awaiter registers itself when it suspends and unregisters in its destructor,
// so a pending wake-up dies with its coroutine frame (closing the program while
// the game waits destroys the frames and nothing fires afterwards).
#pragma once

#include <atomic>
#include <coroutine>
#include <functional>
#include <string>

namespace rov {

class Waiter;

// A pause of a length in seconds, measured on a monotonic clock.
class PauseAwaiter {
 public:
  PauseAwaiter(Waiter& w, double seconds) : waiter_(w), seconds_(seconds) {}
  PauseAwaiter(const PauseAwaiter&) = delete;
  PauseAwaiter& operator=(const PauseAwaiter&) = delete;
  ~PauseAwaiter();
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() noexcept { pending_ = false; }

  double seconds() const { return seconds_; }
  std::coroutine_handle<> handle() const { return h_; }

 private:
  Waiter& waiter_;
  double seconds_;
  std::coroutine_handle<> h_;
  bool pending_ = false;
};

// A wait for the user: ends once the condition holds. It is checked again after
// every event the window forwards to the game (and never while a message box is open).
class ConditionAwaiter {
 public:
  ConditionAwaiter(Waiter& w, std::function<bool()> condition) : waiter_(w), condition_(std::move(condition)) {}
  ConditionAwaiter(const ConditionAwaiter&) = delete;
  ConditionAwaiter& operator=(const ConditionAwaiter&) = delete;
  ~ConditionAwaiter();
  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() noexcept;

  bool holds() const { return condition_(); }
  std::coroutine_handle<> handle() const { return h_; }

 private:
  Waiter& waiter_;
  std::function<bool()> condition_;
  std::coroutine_handle<> h_;
  bool pending_ = false;
};

// Work that may take a while (an Expert's decision): the real waiter runs it off the
// window's thread and resumes the game once it is done, serving window events meanwhile;
// a waiter without a window runs it inline. The work reads only what it was given and
// ends early once `stop` is set: the game was closed, and its result is dropped.
using Work = std::function<void(const std::atomic<bool>& stop)>;
class WorkAwaiter {
 public:
  WorkAwaiter(Waiter& w, Work work) : waiter_(w), work_(std::move(work)) {}
  WorkAwaiter(const WorkAwaiter&) = delete;
  WorkAwaiter& operator=(const WorkAwaiter&) = delete;
  ~WorkAwaiter();
  bool await_ready();
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() noexcept { pending_ = false; }

  // Runs the work on the calling thread.
  void run(const std::atomic<bool>& stop) { work_(stop); }
  std::coroutine_handle<> handle() const { return h_; }

 private:
  Waiter& waiter_;
  Work work_;
  std::coroutine_handle<> h_;
  bool pending_ = false;
};

class Waiter {
 public:
  virtual ~Waiter() = default;

  // While a saved hand is played again to where it stood, no pause lasts.
  PauseAwaiter pause(double seconds) { return PauseAwaiter(*this, fastForward ? 0.0 : seconds); }
  ConditionAwaiter until(std::function<bool()> condition) { return ConditionAwaiter(*this, std::move(condition)); }
  WorkAwaiter work(Work w) { return WorkAwaiter(*this, std::move(w)); }
  // Work asked for by a handler rather than the game (the hint): runs as the game's work
  // does, then `done` on the window's thread; inline here, both at once.
  virtual void aside(Work w, std::function<void()> done) {
    const std::atomic<bool> never{false};
    w(never);
    done();
  }

  // A message box is open: no pause ends and no wait is checked until it closes.
  virtual void hold() = 0;
  virtual void release() = 0;
  virtual bool held() const = 0;

  // The window calls this after every event it has handed to the game.
  virtual void poke() = 0;

  // Seconds on the waiter's monotonic clock, the one its pauses are measured on.
  virtual double clock() const = 0;

  // Called whenever the game is about to suspend (the window shows the controls as they stand).
  std::function<void()> onSuspend;

  // A saved hand played again: pauses last no time, and the stand-in (when set) gives the
  // user's recorded decision at every wait for the user before the wait begins.
  bool fastForward = false;
  std::function<void()> standIn;

  // The wait for the user in progress already holds its answer, and the game has not
  // taken it yet: the game resumes from the event loop, after every event that arrived
  // in the same batch has been handed out. Input for the game is ignored until then,
  // so two clicks that arrive together never answer one wait twice.
  bool answered() const { return userWait_ && !held() && userWait_->holds(); }
  // A wait for the user is in progress (a message box's wait for its OK among them).
  bool waitsForUser() const { return userWait_ != nullptr; }

 protected:
  friend class PauseAwaiter;
  friend class ConditionAwaiter;
  friend class WorkAwaiter;
  // Whether work runs inline at its co_await (every waiter but the window's).
  virtual bool worksInline() const { return true; }
  // Runs the work elsewhere and resumes the game once it is done.
  virtual void startWork(WorkAwaiter&) {}
  // The work's frame goes away: stops the work and returns once it no longer runs.
  virtual void cancelWork(WorkAwaiter&) {}
  virtual void startPause(PauseAwaiter& a) = 0;
  virtual void cancelPause(PauseAwaiter& a) = 0;
  virtual void startWait(ConditionAwaiter& a) = 0;
  virtual void cancelWait(ConditionAwaiter& a) = 0;

 private:
  const ConditionAwaiter* userWait_ = nullptr;  // from its suspension until it resumes or dies
};

inline WorkAwaiter::~WorkAwaiter() {
  if (pending_) waiter_.cancelWork(*this);
}
inline bool WorkAwaiter::await_ready() {
  if (!waiter_.worksInline()) return false;
  const std::atomic<bool> never{false};
  run(never);
  return true;
}
inline void WorkAwaiter::await_suspend(std::coroutine_handle<> h) {
  h_ = h;
  pending_ = true;
  if (waiter_.onSuspend) waiter_.onSuspend();
  waiter_.startWork(*this);
}

inline PauseAwaiter::~PauseAwaiter() {
  if (pending_) waiter_.cancelPause(*this);
}
inline void PauseAwaiter::await_suspend(std::coroutine_handle<> h) {
  h_ = h;
  pending_ = true;
  if (waiter_.onSuspend) waiter_.onSuspend();
  waiter_.startPause(*this);
}
inline ConditionAwaiter::~ConditionAwaiter() {
  if (waiter_.userWait_ == this) waiter_.userWait_ = nullptr;
  if (pending_) waiter_.cancelWait(*this);
}
inline bool ConditionAwaiter::await_ready() const {
  if (waiter_.standIn && !condition_()) {
    const auto standIn = waiter_.standIn;  // it may end the replay, and itself with it
    standIn();
  }
  return condition_();
}
inline void ConditionAwaiter::await_resume() noexcept {
  pending_ = false;
  if (waiter_.userWait_ == this) waiter_.userWait_ = nullptr;
}
inline void ConditionAwaiter::await_suspend(std::coroutine_handle<> h) {
  h_ = h;
  pending_ = true;
  waiter_.userWait_ = this;
  if (waiter_.onSuspend) waiter_.onSuspend();
  waiter_.startWait(*this);
}

}  // namespace rov
