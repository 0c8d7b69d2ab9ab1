// The off-stage run loop on a virtual clock.
#include "offstage/virtual_clock.h"

namespace rov {

VirtualClock::Outcome VirtualClock::run(Task<>& root, const std::function<bool()>& stop, int maxActions) {
  stallReason.clear();
  auto stalled = [this](const char* why) {
    stallReason = why;
    return Outcome::Stalled;
  };
  if (!started_) {
    started_ = true;
    root.start();
  }
  const double until = now + maxSeconds;
  long steps = 0;
  int idleActions = 0;
  while (!root.done()) {
    if (stop && stop()) return Outcome::Stopped;
    if (now > until) return stalled("past the cap of virtual time");
    if (++steps > maxSteps) return stalled("past the cap of steps");
    if (pause_) {
      PauseAwaiter* a = pause_;
      pause_ = nullptr;
      now += a->seconds();
      if (recordPauses) pauses.push_back(a->seconds());
      idleActions = 0;
      a->handle().resume();
      continue;
    }
    if (wait_) {
      if (!held_ && wait_->holds()) {
        ConditionAwaiter* a = wait_;
        wait_ = nullptr;
        idleActions = 0;
        a->handle().resume();
        continue;
      }
      if (!actor) return stalled("a wait for the user, and no actor");
      if (++idleActions > maxActions) return stalled("actions that leave the game waiting");
      if (!actor()) return stalled("a wait the actor has no action for");
      continue;
    }
    return stalled("suspended on nothing the waiter knows");
  }
  root.rethrowIfFailed();
  return Outcome::Finished;
}

}  // namespace rov
