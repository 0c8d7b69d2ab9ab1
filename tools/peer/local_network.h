// rovagnolo-peer on the local network: --browse lists the tables announced there for
// a while, --announce keeps the hosted table listed until its guest has come.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "lan/local_tables.h"

namespace rov::peer {

// Prints each table as it is found ("table SERVICE: NAME, INVITATION") for `seconds`,
// then "tables N", or the sentence of why none can be found. The exit status.
int browseTables(int seconds);

// A table announced while it waits for its guest: it prints "announced as SERVICE" once
// the daemon has it, or "not announced: " and the sentence of why it cannot be.
struct Announcement {
  void report();

  std::mutex mutex;
  bool ready = false;
  lan::LanState saidState = lan::LanState::Starting;
  std::string saidService;
  std::unique_ptr<lan::LocalTables> lan;  // last, so its thread has ended before the rest goes
};
std::unique_ptr<Announcement> announceTable(const std::string& name, int port, const std::string& fingerprint);

}  // namespace rov::peer
