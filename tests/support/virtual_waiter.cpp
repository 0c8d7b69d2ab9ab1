// The tests' run loop on a virtual clock.
#include "support/virtual_waiter.h"

namespace rov::test {

VirtualWaiter::Outcome VirtualWaiter::run(Task<>& root, const std::function<bool()>& stop, int maxActions) {
  if (!started_) {
    started_ = true;
    root.start();
  }
  int idleActions = 0;
  while (!root.done()) {
    if (stop && stop()) return Outcome::Stopped;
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
      if (!actor || ++idleActions > maxActions || !actor()) return Outcome::Stalled;
      continue;
    }
    return Outcome::Stalled;  // suspended on nothing we know
  }
  root.rethrowIfFailed();
  return Outcome::Finished;
}

}  // namespace rov::test
