// The off-stage waiter: a virtual clock. Pauses cost no real time and are
// recorded; at every wait for the user an actor (a script or the automatic
// player) performs the next action through the game's handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/task.h"
#include "base/waiter.h"

namespace rov {

class VirtualClock final : public Waiter {
 public:
  // Performs the next user action; returns false when it has none to offer.
  std::function<bool()> actor;
  double now = 0;              // virtual seconds since the start
  std::vector<double> pauses;  // length of every pause, when recording
  bool recordPauses = true;

  void hold() override { held_ = true; }
  void release() override { held_ = false; }
  bool held() const override { return held_; }
  void poke() override {}
  double clock() const override { return now; }

  // What one run may use up before it is stopped as stalled, so that a game that
  // loops (a rule fault, an action the game keeps refusing) fails instead of hanging.
  double maxSeconds = 6 * 3600;  // virtual seconds
  long maxSteps = 2'000'000;     // pauses ended, waits ended and actions performed

  enum class Outcome { Stopped, Finished, Stalled };
  // Runs the game until stop() holds, the task ends, or it stalls: a wait finds no
  // action, maxActions actions in a row leave it waiting, or the run passes a cap above.
  Outcome run(Task<>& root, const std::function<bool()>& stop = {}, int maxActions = 200);
  // The same for another task on this clock, started now: one procedure after another.
  Outcome runAnother(Task<>& task, const std::function<bool()>& stop = {}, int maxActions = 200) {
    started_ = false;
    return run(task, stop, maxActions);
  }
  // Why the last run stalled, for the test's message ("" after any other outcome).
  std::string stallReason;

  bool pausePending() const { return pause_ != nullptr; }
  bool waitPending() const { return wait_ != nullptr; }

 protected:
  void startPause(PauseAwaiter& a) override { pause_ = &a; }
  void cancelPause(PauseAwaiter& a) override {
    if (pause_ == &a) pause_ = nullptr;
  }
  void startWait(ConditionAwaiter& a) override { wait_ = &a; }
  void cancelWait(ConditionAwaiter& a) override {
    if (wait_ == &a) wait_ = nullptr;
  }

 private:
  PauseAwaiter* pause_ = nullptr;
  ConditionAwaiter* wait_ = nullptr;
  bool held_ = false;
  bool started_ = false;
};

}  // namespace rov
