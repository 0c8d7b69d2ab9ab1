// rovagnolo-peer: one seat of a network match played by the Classic or the Expert
// computer, against another rovagnolo-peer (or a person at the table window).
// usage: rovagnolo-peer --host [PORT] --seat classic|expert [--name NAME] [--address ADDRESS]
//        rovagnolo-peer --join INVITATION --seat classic|expert [--name NAME]
//        rovagnolo-peer --browse SECONDS   lists the tables announced on the local network
//        with [--announce] (the host) to announce the table on the local network, [--hands N]
//        to stop after N hands, [--reconnect SECONDS] (120 by default) and [--pause MS], a
//        pause after each of its own moves, as a person would take; for tests,
//        [--exchange-pause MS] before its exchange after "White" and [--own-order C1,...,C32],
//        its own shuffle fixed (both programs' fixed: a known deal)
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "front/qt_storage.h"
#include "peer/local_network.h"
#include "peer/peer_match.h"
#include "rules/settings_file.h"

using namespace rov;

namespace {

int usage(const std::string& why) {
  std::fprintf(stderr,
               "rovagnolo-peer: %s\nusage: rovagnolo-peer --host [PORT] --seat classic|expert [--name NAME] "
               "[--address ADDRESS] [--announce] [--hands N] [--reconnect SECONDS] [--pause MS]\n"
               "       rovagnolo-peer --join INVITATION --seat classic|expert [--name NAME] [--hands N] "
               "[--reconnect SECONDS] [--pause MS]\n"
               "       with, for tests, [--exchange-pause MS] [--own-order C1,...,C32]\n"
               "       rovagnolo-peer --browse SECONDS\n",
               why.c_str());
  return 2;
}

bool number(const char* text, long lo, long hi, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= lo && out <= hi;
}

// The address others reach this machine at: the first one up that is not the loopback.
std::string ownAddress() {
  ifaddrs* all = nullptr;
  std::string found;
  if (getifaddrs(&all) != 0) return "127.0.0.1";
  for (int family : {AF_INET, AF_INET6})
    for (ifaddrs* a = all; a && found.empty(); a = a->ifa_next) {
      if (!a->ifa_addr || a->ifa_addr->sa_family != family || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP))
        continue;
      char host[NI_MAXHOST];
      const socklen_t len = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
      if (getnameinfo(a->ifa_addr, len, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0 &&
          std::string(host).rfind("fe80", 0) != 0)
        found = host;
    }
  freeifaddrs(all);
  return found.empty() ? "127.0.0.1" : found;
}

// "C1,...,C32": each card number 1..32 once; the order out[j] = in[Cj - 1].
std::optional<std::array<std::uint8_t, kCards>> orderOf(const std::string& text) {
  std::array<std::uint8_t, kCards> order{};
  std::array<bool, kCards + 1> seen{};
  std::size_t at = 0;
  for (int j = 0; j < kCards; ++j) {
    const std::size_t end = std::min(text.find(',', at), text.size());
    long c = 0;
    if (!number(text.substr(at, end - at).c_str(), 1, kCards, c) || seen[c]) return std::nullopt;
    seen[c] = true;
    order[j] = static_cast<std::uint8_t>(c - 1);
    at = end + 1;
    if ((j < kCards - 1) != (end < text.size())) return std::nullopt;
  }
  return order;
}

}  // namespace

int main(int argc, char** argv) {
  bool host = false, join = false, announce = false;
  long port = 0, hands = 0, reconnect = 120, pause = 0, browse = 0;
  long exchangePause = 0;
  std::optional<std::array<std::uint8_t, kCards>> ownOrder;
  std::string invitation, seat, name = "Player", address;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc && argv[i + 1][0] != '-';
    if (a == "--host") {
      host = true;
      if (hasValue && !number(argv[++i], 0, 65535, port)) return usage("a port is a number from 0 to 65535");
    } else if (a == "--join" && hasValue) {
      join = true;
      invitation = argv[++i];
    } else if (a == "--seat" && hasValue) {
      seat = argv[++i];
    } else if (a == "--name" && hasValue) {
      name = argv[++i];
    } else if (a == "--address" && hasValue) {
      address = argv[++i];
    } else if (a == "--announce") {
      announce = true;
    } else if (a == "--browse" && hasValue) {
      if (!number(argv[++i], 1, 3600, browse)) return usage("--browse takes seconds");
    } else if (a == "--hands" && hasValue) {
      if (!number(argv[++i], 1, 100000, hands)) return usage("--hands takes a number of hands");
    } else if (a == "--pause" && hasValue) {
      if (!number(argv[++i], 0, 60000, pause)) return usage("--pause takes milliseconds");
    } else if (a == "--exchange-pause" && hasValue) {
      if (!number(argv[++i], 0, 600000, exchangePause)) return usage("--exchange-pause takes milliseconds");
    } else if (a == "--own-order" && hasValue) {
      if (!(ownOrder = orderOf(argv[++i]))) return usage("--own-order takes the 32 card numbers, each once");
    } else if (a == "--reconnect" && hasValue) {
      if (!number(argv[++i], 0, 3600, reconnect)) return usage("--reconnect takes seconds");
    } else {
      return usage("unknown argument " + a);
    }
  }
  if (browse > 0) return host || join ? usage("--browse stands alone") : peer::browseTables(static_cast<int>(browse));
  if (host == join) return usage("give --host or --join");
  if (announce && !host) return usage("--announce is for --host");
  if (seat != "classic" && seat != "expert") return usage("--seat is classic or expert");
  if (nameProblem(name) != NameProblem::None) return usage("that name cannot be a player's name");

  peer::PeerOptions o;
  o.seat = seat == "expert" ? peer::SeatKind::Expert : peer::SeatKind::Classic;
  o.name = name;
  o.maxHands = static_cast<int>(hands);
  o.pause = std::chrono::milliseconds(pause);
  o.exchangePause = std::chrono::milliseconds(exchangePause);
  o.ownOrder = ownOrder;
  // The saved network match lives in the game's own data folder, by its file rules.
  QCoreApplication::setOrganizationName("Ostravel");
  QCoreApplication::setApplicationName("Rovagnolo");
  std::unique_ptr<Storage> storage;
  if (const auto folder = userDataFolder())
    storage = std::make_unique<FileStorage>(*folder);
  else
    storage = std::make_unique<SessionStorage>();
  o.storage = storage.get();
  std::string error;
  std::unique_ptr<peer::PeerLink> link;
  std::unique_ptr<peer::Announcement> announcement;
  if (host) {
    link = peer::PeerLink::host(static_cast<int>(port), error);
    if (!link) return std::fprintf(stderr, "rovagnolo-peer: %s\n", error.c_str()), 1;
    const net::Invitation inv{address.empty() ? ownAddress() : address, link->port(),
                              net::fingerprintOf(link->key().pk)};
    std::printf("invitation %s\n", net::formatInvitation(inv).c_str());
    std::fflush(stdout);
    if (announce) announcement = peer::announceTable(name, inv.port, inv.fingerprint);
  } else {
    const auto inv = net::parseInvitation(invitation);
    if (!inv) return usage("that is not an invitation");
    link = peer::PeerLink::guest(*inv, error);
  }
  std::fflush(stdout);
  auto say = [](const std::string& s) {
    std::printf("%s\n", s.c_str());
    std::fflush(stdout);
  };
  link->say = say;
  link->reconnectFor = std::chrono::seconds(reconnect);
  if (!link->open()) return std::fprintf(stderr, "rovagnolo-peer: %s\n", link->problem().c_str()), 1;
  announcement.reset();  // a table with its guest is no longer offered
  const peer::PeerResult r = peer::playNetworkMatch(*link, host, o, say);
  if (const int here = r.hands - r.takenUpAfter; here > 0)
    std::printf("bytes sent %lld, %lld a hand\n", link->bytesSent(), link->bytesSent() / here);
  std::printf("hands %d, audited %d, refused %d, points %ld vs %ld\n", r.hands, r.audited, r.refused, r.pointsMine,
              r.pointsTheirs);
  return r.problem.empty() ? 0 : 1;
}
