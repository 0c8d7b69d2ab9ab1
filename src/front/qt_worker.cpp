// The worker thread.
#include "front/qt_worker.h"

#include <QMetaObject>

namespace rov {

QtWorker::QtWorker() : thread_([this] { loop(); }) {}

QtWorker::~QtWorker() {
  {
    std::lock_guard<std::mutex> g(lock_);
    quitting_ = true;
    // Queued jobs are marked too: loop() still takes each off the queue but skips its work, and
    // returns once the queue is empty.
    for (Job& j : jobs_) j.ticket->stop = true;
    if (running_) running_->stop = true;
  }
  changed_.notify_all();
  thread_.join();
}

QtWorker::Ticket QtWorker::post(Work work, QObject* context, std::function<void()> done) {
  auto ticket = std::make_shared<State>();
  {
    std::lock_guard<std::mutex> g(lock_);
    jobs_.push_back({std::move(work), context, std::move(done), ticket});
  }
  changed_.notify_all();
  return ticket;
}

void QtWorker::cancel(const Ticket& ticket) {
  std::unique_lock<std::mutex> g(lock_);
  ticket->stop = true;
  for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
    if (it->ticket == ticket) {  // never started
      jobs_.erase(it);
      ticket->finished = true;
      return;
    }
  // Waits with the lock released until loop() marks the job finished, so a job that cancels its
  // own ticket would wait for ever.
  changed_.wait(g, [&] { return ticket->finished; });
}

void QtWorker::loop() {
  std::unique_lock<std::mutex> g(lock_);
  for (;;) {
    changed_.wait(g, [this] { return quitting_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // quitting
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = job.ticket;
    g.unlock();
    // Run without the lock, so that post() and cancel() can get in while the job works.
    if (!job.ticket->stop) job.work(job.ticket->stop);
    g.lock();
    running_.reset();
    job.ticket->finished = true;
    changed_.notify_all();
    if (!job.ticket->stop && job.done)
      QMetaObject::invokeMethod(
          job.context,
          [done = std::move(job.done), ticket = job.ticket] {
            // Asked again on the context's thread, since a cancel may come after the call was
            // queued.
            if (!ticket->stop) done();
          },
          Qt::QueuedConnection);
  }
}

}  // namespace rov
