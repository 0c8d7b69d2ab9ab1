// The Avahi client behind LocalTables. Everything that talks to the daemon runs on
// the threaded poll's own thread: a request from the caller only records what is
// wanted and wakes that thread (the `kick` timeout), whose reconcile() then makes the
// daemon's objects match. The daemon's D-Bus calls may take their time; they never
// hold up the caller.
#include "lan/local_tables.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>
#include <avahi-common/timeval.h>

#include <algorithm>
#include <mutex>

#include "base/translatable.h"
#include "rules/settings_file.h"

namespace rov::lan {

namespace {

constexpr const char* kRecordVersion = "1";
// DNS-SD names are one DNS label: 63 bytes at most.
constexpr std::size_t kMaxServiceBytes = 63;
// A network that announces more tables than anyone would list is not followed further.
constexpr std::size_t kMaxTables = 64;
// Without a system bus there is no client to wait with; it is made again this often.
constexpr unsigned kRetrySeconds = 10;

std::string valueOf(const std::vector<std::pair<std::string, std::string>>& txt, const std::string& key) {
  for (const auto& [k, v] : txt)
    if (k == key) return v;
  return {};
}

// The player's name cut to a service name's length, at a character's boundary.
std::string serviceNameFor(const std::string& name) {
  std::size_t n = std::min(name.size(), kMaxServiceBytes - 4);  // room for the daemon's " #99"
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  return name.substr(0, n);
}

}  // namespace

std::optional<LocalTable> tableFromRecord(const std::string& service, const std::string& address, int port,
                                          const std::vector<std::pair<std::string, std::string>>& txt) {
  if (valueOf(txt, "v") != kRecordVersion) return std::nullopt;
  const std::string name = valueOf(txt, "name");
  if (nameProblem(name) != NameProblem::None) return std::nullopt;
  if (service.size() > kMaxServiceBytes || readNameProblem(service) != NameProblem::None) return std::nullopt;
  // A link-local IPv6 address means nothing without its interface, which an invitation cannot name.
  if (address.rfind("fe80:", 0) == 0 || address.rfind("FE80:", 0) == 0) return std::nullopt;
  // The invitation's own reader checks the address, the port and the fingerprint.
  const std::string fp = valueOf(txt, "fp");
  const auto inv = net::parseInvitation(net::formatInvitation({address, port, fp}));
  if (!inv || inv->address != address || inv->port != port) return std::nullopt;
  return LocalTable{service, name, *inv};
}

const char* stateText(LanState s) {
  switch (s) {
    case LanState::Starting: return QT_TRANSLATE_NOOP("rov", "Looking for tables on the local network…");
    case LanState::NoDaemon: return QT_TRANSLATE_NOOP("rov", "No local tables: no Avahi daemon is running");
    case LanState::Ready: break;
  }
  return "";
}

struct LocalTables::Client {
  std::function<void()> changed;
  AvahiThreadedPoll* poll = nullptr;
  const AvahiPoll* api = nullptr;
  AvahiTimeout* kick = nullptr;

  // The daemon's objects: touched on the poll's thread only.
  AvahiClient* client = nullptr;
  AvahiEntryGroup* group = nullptr;
  AvahiServiceBrowser* browser = nullptr;
  bool renew = false;   // the client has failed: a new one is made
  std::string service;  // the name the table is announced under

  // What the caller wants: written under the poll's lock.
  struct Announcement {
    std::string name, fingerprint;
    int port = 0;
  };
  std::optional<Announcement> wish;
  bool wishChanged = false, browsing = false;

  // What the caller reads.
  struct Found {
    AvahiIfIndex interface;
    AvahiProtocol protocol;
    std::string domain;
    LocalTable table;
  };
  mutable std::mutex mutex;
  LanState state = LanState::Starting;
  std::vector<Found> found;
  std::string announced;

  void tell() {
    if (changed) changed();
  }
  void setState(LanState s) {
    {
      std::lock_guard lock(mutex);
      if (state == s) return;
      state = s;
      if (s != LanState::Ready) {
        found.clear();
        announced.clear();
      }
    }
    tell();
  }
  void setAnnounced(const std::string& s) {
    {
      std::lock_guard lock(mutex);
      if (announced == s) return;
      announced = s;
    }
    tell();
  }

  // Wakes the poll's thread after `seconds`; called on it or under the poll's lock.
  void arm(unsigned seconds) {
    timeval tv;
    avahi_elapse_time(&tv, seconds * 1000, 0);
    api->timeout_update(kick, &tv);
  }

  void reconcile() {
    if (renew) {
      renew = false;
      if (client) avahi_client_free(client);  // frees the group, the browser and the resolvers with it
      client = nullptr;
      group = nullptr;
      browser = nullptr;
    }
    if (!client) {
      int error = 0;
      client = avahi_client_new(api, AVAHI_CLIENT_NO_FAIL, &Client::onClient, this, &error);
      if (!client) {
        setState(LanState::NoDaemon);
        arm(kRetrySeconds);
        return;
      }
    }
    if (avahi_client_get_state(client) != AVAHI_CLIENT_S_RUNNING) return;
    if (!wish && group) {
      avahi_entry_group_free(group);
      group = nullptr;
      setAnnounced("");
    }
    if (wish && wishChanged) {
      wishChanged = false;
      service = serviceNameFor(wish->name);
      announce();
    }
    if (browsing && !browser)
      browser = avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, kServiceType, nullptr,
                                          AvahiLookupFlags(0), &Client::onBrowse, this);
  }

  void announce() {
    if (group)
      avahi_entry_group_reset(group);
    else
      group = avahi_entry_group_new(client, &Client::onGroup, this);
    if (!group) return;
    setAnnounced("");
    AvahiStringList* txt =
        avahi_string_list_new((std::string("v=") + kRecordVersion).c_str(), ("name=" + wish->name).c_str(),
                              ("fp=" + wish->fingerprint).c_str(), nullptr);
    int r = AVAHI_ERR_COLLISION;
    for (int tries = 0; tries < 20 && r == AVAHI_ERR_COLLISION; ++tries) {
      r = avahi_entry_group_add_service_strlst(group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                               service.c_str(), kServiceType, nullptr, nullptr,
                                               static_cast<std::uint16_t>(wish->port), txt);
      if (r == AVAHI_ERR_COLLISION) nextServiceName();
    }
    avahi_string_list_free(txt);
    if (r >= 0) avahi_entry_group_commit(group);
  }

  void nextServiceName() {
    char* other = avahi_alternative_service_name(service.c_str());
    service = other;
    avahi_free(other);
  }

  static void onKick(AvahiTimeout*, void* self) { static_cast<Client*>(self)->reconcile(); }

  static void onClient(AvahiClient*, AvahiClientState s, void* self) {
    auto* me = static_cast<Client*>(self);
    switch (s) {
      case AVAHI_CLIENT_S_RUNNING:
        me->setState(LanState::Ready);
        me->wishChanged = me->wish.has_value();  // announced again, under the name it may have lost
        me->arm(0);
        break;
      case AVAHI_CLIENT_S_COLLISION:
      case AVAHI_CLIENT_S_REGISTERING:
        // The daemon's host name is being settled: the table goes up again once it runs.
        if (me->group) avahi_entry_group_reset(me->group);
        me->setAnnounced("");
        break;
      case AVAHI_CLIENT_CONNECTING: me->setState(LanState::NoDaemon); break;
      case AVAHI_CLIENT_FAILURE:
        // The daemon or the bus went away: a new client waits for it to come back.
        me->setState(LanState::NoDaemon);
        me->renew = true;
        me->arm(0);
        break;
    }
  }

  static void onGroup(AvahiEntryGroup*, AvahiEntryGroupState s, void* self) {
    auto* me = static_cast<Client*>(self);
    if (s == AVAHI_ENTRY_GROUP_ESTABLISHED) {
      me->setAnnounced(me->service);
    } else if (s == AVAHI_ENTRY_GROUP_COLLISION && me->wish) {
      me->nextServiceName();
      me->announce();
    }
  }

  static void onBrowse(AvahiServiceBrowser* b, AvahiIfIndex interface, AvahiProtocol protocol, AvahiBrowserEvent e,
                       const char* name, const char* type, const char* domain, AvahiLookupResultFlags flags,
                       void* self) {
    auto* me = static_cast<Client*>(self);
    if (e == AVAHI_BROWSER_NEW && !(flags & AVAHI_LOOKUP_RESULT_OUR_OWN)) {
      // Each protocol's record resolved to that protocol's address, so an IPv4 one always
      // has its IPv4 address. Freed in onResolve, or with the client.
      avahi_service_resolver_new(avahi_service_browser_get_client(b), interface, protocol, name, type, domain, protocol,
                                 AvahiLookupFlags(0), &Client::onResolve, self);
    } else if (e == AVAHI_BROWSER_REMOVE) {
      bool gone = false;
      {
        std::lock_guard lock(me->mutex);
        gone = std::erase_if(me->found, [&](const Found& f) {
                 return f.interface == interface && f.protocol == protocol && f.table.service == name &&
                        f.domain == domain;
               }) > 0;
      }
      if (gone) me->tell();
    }
  }

  static void onResolve(AvahiServiceResolver* r, AvahiIfIndex interface, AvahiProtocol protocol, AvahiResolverEvent e,
                        const char* name, const char*, const char* domain, const char*, const AvahiAddress* address,
                        std::uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags, void* self) {
    auto* me = static_cast<Client*>(self);
    if (e == AVAHI_RESOLVER_FOUND && address) {
      char text[AVAHI_ADDRESS_STR_MAX];
      avahi_address_snprint(text, sizeof text, address);
      std::vector<std::pair<std::string, std::string>> pairs;
      for (AvahiStringList* i = txt; i; i = avahi_string_list_get_next(i)) {
        char *key = nullptr, *value = nullptr;
        if (avahi_string_list_get_pair(i, &key, &value, nullptr) == 0) pairs.emplace_back(key, value ? value : "");
        avahi_free(key);
        avahi_free(value);
      }
      if (auto table = tableFromRecord(name, text, port, pairs)) {
        {
          std::lock_guard lock(me->mutex);
          std::erase_if(me->found, [&](const Found& f) {
            return f.interface == interface && f.protocol == protocol && f.table.service == name && f.domain == domain;
          });
          if (me->found.size() < kMaxTables) me->found.push_back({interface, protocol, domain, *table});
        }
        me->tell();
      }
    }
    avahi_service_resolver_free(r);
  }
};

LocalTables::LocalTables(std::function<void()> changed) : client_(std::make_unique<Client>()) {
  Client& c = *client_;
  c.changed = std::move(changed);
  c.poll = avahi_threaded_poll_new();
  if (!c.poll) {
    c.state = LanState::NoDaemon;
    return;
  }
  c.api = avahi_threaded_poll_get(c.poll);
  timeval now;
  avahi_elapse_time(&now, 0, 0);
  // The first client is made on the poll's thread too: making one talks to the bus.
  c.kick = c.api->timeout_new(c.api, &now, &Client::onKick, &c);
  if (avahi_threaded_poll_start(c.poll) < 0) c.state = LanState::NoDaemon;
}

LocalTables::~LocalTables() {
  Client& c = *client_;
  if (!c.poll) return;
  avahi_threaded_poll_stop(c.poll);
  if (c.client) avahi_client_free(c.client);
  if (c.kick) c.api->timeout_free(c.kick);
  avahi_threaded_poll_free(c.poll);
}

void LocalTables::publish(const std::string& name, int port, const std::string& fingerprint) {
  Client& c = *client_;
  if (!c.poll) return;
  avahi_threaded_poll_lock(c.poll);
  c.wish = Client::Announcement{name, fingerprint, port};
  c.wishChanged = true;
  c.arm(0);
  avahi_threaded_poll_unlock(c.poll);
}

void LocalTables::withdraw() {
  Client& c = *client_;
  if (!c.poll) return;
  avahi_threaded_poll_lock(c.poll);
  c.wish.reset();
  c.arm(0);
  avahi_threaded_poll_unlock(c.poll);
}

void LocalTables::browse() {
  Client& c = *client_;
  if (!c.poll) return;
  avahi_threaded_poll_lock(c.poll);
  c.browsing = true;
  c.arm(0);
  avahi_threaded_poll_unlock(c.poll);
}

LanState LocalTables::state() const {
  std::lock_guard lock(client_->mutex);
  return client_->state;
}

std::vector<LocalTable> LocalTables::tables() const {
  std::vector<LocalTable> out;
  {
    std::lock_guard lock(client_->mutex);
    // A table seen on several interfaces or by both protocols is listed once, at its IPv4 address if it has one.
    for (const Client::Found& f : client_->found) {
      auto same =
          std::find_if(out.begin(), out.end(), [&](const LocalTable& t) { return t.service == f.table.service; });
      if (same == out.end())
        out.push_back(f.table);
      else if (f.protocol == AVAHI_PROTO_INET && same->invitation.address.find(':') != std::string::npos)
        *same = f.table;
    }
  }
  std::sort(out.begin(), out.end(), [](const LocalTable& a, const LocalTable& b) { return a.service < b.service; });
  return out;
}

std::string LocalTables::announced() const {
  std::lock_guard lock(client_->mutex);
  return client_->announced;
}

}  // namespace rov::lan
