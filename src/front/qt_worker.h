// The worker thread: long work (the Expert's decisions, the hint) runs here, one job
// after another, so the window's thread never waits on it and the Expert is used by
// one thread at a time. Each job's end is reported on the window's thread.
#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "base/waiter.h"

namespace rov {

class QtWorker {
 public:
  struct State {
    std::atomic<bool> stop{false};
    bool finished = false;  // under the worker's lock
  };
  using Ticket = std::shared_ptr<State>;

  QtWorker();
  QtWorker(const QtWorker&) = delete;
  QtWorker& operator=(const QtWorker&) = delete;
  ~QtWorker();  // stops every job and joins the thread

  // Runs `work` after the jobs before it, then `done` on `context`'s thread (not once the
  // job was cancelled, nor once context has gone). context must outlive the worker.
  Ticket post(Work work, QObject* context, std::function<void()> done);
  // Stops the job and returns once it no longer runs (at once when it never started).
  void cancel(const Ticket& ticket);

 private:
  struct Job {
    Work work;
    QObject* context;
    std::function<void()> done;
    Ticket ticket;
  };
  void loop();

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  Ticket running_;
  bool quitting_ = false;
  std::thread thread_;
};

}  // namespace rov
