// The peer's browsing and announcing. The client's thread only notes that something
// changed; the lines are printed here, on the main thread, which sleeps on a
// condition variable in between.
#include "peer/local_network.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

namespace rov::peer {

namespace {

void print(const std::string& s) {
  std::printf("%s\n", s.c_str());
  std::fflush(stdout);
}

}  // namespace

int browseTables(int seconds) {
  std::mutex m;
  std::condition_variable cv;
  bool changed = false;
  lan::LocalTables lan([&] {
    std::lock_guard lock(m);
    changed = true;
    cv.notify_one();
  });
  lan.browse();
  std::vector<lan::LocalTable> printed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    {
      std::unique_lock lock(m);
      if (!cv.wait_until(lock, deadline, [&] { return changed; })) break;
      changed = false;
    }
    for (const lan::LocalTable& t : lan.tables())
      if (std::find(printed.begin(), printed.end(), t) == printed.end()) {
        print("table " + t.service + ": " + t.name + ", " + net::formatInvitation(t.invitation));
        printed.push_back(t);
      }
  }
  const std::size_t n = lan.tables().size();
  if (n == 0 && lan.state() != lan::LanState::Ready)
    print(lan::stateText(lan.state()));
  else
    print("tables " + std::to_string(n));
  return 0;
}

std::unique_ptr<Announcement> announceTable(const std::string& name, int port, const std::string& fingerprint) {
  auto a = std::make_unique<Announcement>();
  Announcement* self = a.get();
  a->lan = std::make_unique<lan::LocalTables>([self] { self->report(); });
  {
    std::lock_guard lock(a->mutex);
    a->ready = true;
  }
  a->report();  // what happened before `lan` was set
  a->lan->publish(name, port, fingerprint);
  return a;
}

// Runs on the client's thread, and once on the main thread: each state is said once.
void Announcement::report() {
  std::lock_guard lock(mutex);
  if (!ready) return;
  const lan::LanState state = lan->state();
  const std::string service = lan->announced();
  if (state == lan::LanState::NoDaemon && saidState != state)
    print(std::string("not announced: ") + lan::stateText(state));
  if (!service.empty() && service != saidService) print("announced as " + service);
  saidState = state;
  saidService = service;
}

}  // namespace rov::peer
