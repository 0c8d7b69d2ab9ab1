// Tables on the local network, announced and found by DNS-SD through the Avahi
// daemon: a hosted table is published under the game's own service type with the
// host's name and its key's fingerprint in the TXT record, and a browser lists the
// tables others publish, each ready to be joined by its invitation.
//
// The daemon's client lives on a thread of its own (Avahi's threaded poll) that
// sleeps until the daemon or the network has something to say, so nothing here
// polls, and no call blocks its caller: every request is carried out on that
// thread. Without a daemon nothing is announced or found, state() says so, and the
// client takes up the work by itself once a daemon appears.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/secure_channel.h"

namespace rov::lan {

// The game's own DNS-SD service type; its TXT record holds "v" (this format, "1"),
// "name" (the host's player name) and "fp" (the host key's fingerprint).
inline constexpr const char* kServiceType = "_rovagnolo._tcp";

struct LocalTable {
  std::string service;  // the DNS-SD name, unique on the network ("Anna", "Anna #2")
  std::string name;     // the host's player name
  net::Invitation invitation;
  bool operator==(const LocalTable&) const = default;
};

// A table as one resolved record describes it, or nothing when the record is not a
// table this program can join: a name that cannot be a player's, a fingerprint or a
// port that is not an invitation's, a link-local address (it needs its interface),
// another version of the record. The record comes from any machine on the network.
std::optional<LocalTable> tableFromRecord(const std::string& service, const std::string& address, int port,
                                          const std::vector<std::pair<std::string, std::string>>& txt);

enum class LanState {
  Starting,  // the daemon has not answered yet
  Ready,     // the daemon answers: announcing and browsing work
  NoDaemon,  // no Avahi daemon runs (or no system bus): nothing is announced or found
};

// The sentence for the player in each state, marked for translation ("rov"); "" for Ready.
const char* stateText(LanState s);

class LocalTables {
 public:
  // `changed` is called on the client's own thread whenever state(), tables() or
  // announced() change; it must return at once (a Qt caller posts a queued call) and
  // may read them, but must not call publish(), withdraw() or browse() there.
  explicit LocalTables(std::function<void()> changed = {});
  ~LocalTables();  // withdraws the announcement, ends the thread
  LocalTables(const LocalTables&) = delete;
  LocalTables& operator=(const LocalTables&) = delete;

  // Announces this machine's table under the player's name until withdraw(); a name
  // already taken on the network gets the daemon's alternative ("Anna #2").
  void publish(const std::string& name, int port, const std::string& fingerprint);
  void withdraw();
  // Starts looking for tables; tables() then follows them as they come and go.
  void browse();

  LanState state() const;
  // The tables found, one for each service, by name; this program's own is left out.
  std::vector<LocalTable> tables() const;
  // The service name the daemon confirmed for this program's table, "" until then.
  std::string announced() const;

 private:
  struct Client;
  std::unique_ptr<Client> client_;
};

}  // namespace rov::lan
