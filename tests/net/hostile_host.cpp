// A hostile host for the network tests, not the game: it prints an invitation, takes
// one guest and then does the one thing it was told, as a modified or broken program
// might: random bytes, a frame of 1 GiB announced, another protocol version, a key that
// is not the invitation's, a frame replayed, altered or cut short, a pack with a card
// twice, a key that does not open the card it names.
// usage: hostile_host ATTACK ADDRESS PORT
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "net/secure_channel.h"

using namespace rov::net;

namespace {

int guest = -1;
RecordReader reader;

void put(const Bytes& b) {
  if (send(guest, b.data(), b.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(b.size())) std::exit(3);
}

// The next record from the guest, at most 20 s away.
Bytes next() {
  for (;;) {
    if (auto r = reader.next()) return *r;
    pollfd p{guest, POLLIN, 0};
    std::uint8_t buf[4096];
    if (poll(&p, 1, 20000) != 1) std::exit(4);
    const ssize_t n = read(guest, buf, sizeof buf);
    if (n <= 0 || !reader.feed(buf, static_cast<std::size_t>(n))) std::exit(5);
  }
}

// The guest's next message on the open channel.
Message nextMessage(SecureChannel& ch) {
  for (;;) {
    Bytes reply;
    std::optional<Message> m;
    if (ch.receive(next(), reply, m) != Problem::None) std::exit(6);
    if (!reply.empty()) put(reply);
    if (m) return *m;
  }
}

// The channel opened as a true host would, and the first message on it.
void openChannel(SecureChannel& ch) {
  put(ch.greeting());
  while (!ch.isOpen()) {
    Bytes reply;
    std::optional<Message> m;
    if (ch.receive(next(), reply, m) != Problem::None) std::exit(6);
    put(reply);
  }
  put(ch.seal(resumeMessage(0)));
}

// The channel, and the host's name as a match begins.
void openMatch(SecureChannel& ch) {
  openChannel(ch);
  put(ch.seal(nameMessage("Mallory")));
  put(ch.seal(savedMessage({})));
}

// Waits (20 s at most) for the guest to hang up.
void waitForHangUp() {
  pollfd p{guest, POLLIN, 0};
  std::uint8_t buf[4096];
  while (poll(&p, 1, 20000) == 1 && read(guest, buf, sizeof buf) > 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return std::fprintf(stderr, "usage: hostile_host ATTACK ADDRESS PORT\n"), 2;
  const std::string attack = argv[1];
  const HostKey key = freshHostKey(), other = freshHostKey();
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[3])));
  const int on = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (inet_pton(AF_INET, argv[2], &a.sin_addr) != 1 || bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      listen(listener, 1) != 0)
    return std::perror("hostile_host"), 1;
  const PublicKey& named = attack == "impostor" ? other.pk : key.pk;
  std::printf("invitation %s\n", formatInvitation({argv[2], std::atoi(argv[3]), fingerprintOf(named)}).c_str());
  std::fflush(stdout);
  pollfd p{listener, POLLIN, 0};
  if (poll(&p, 1, 30000) != 1) return 1;
  guest = accept(listener, nullptr, nullptr);

  SecureChannel ch(key);
  if (attack == "random") {
    Bytes junk(64);
    randombytes_buf(junk.data(), junk.size());
    junk[0] = junk[1] = junk[2] = 0;  // a length the reader takes, then bytes that are no greeting
    junk[3] = 60;
    put(junk);
  } else if (attack == "oversized") {
    put({0x40, 0, 0, 0, 'R', 'O', 'V'});
  } else if (attack == "version") {
    Bytes g = ch.greeting();
    g[4 + 9] = kProtocolVersion + 1;
    put(g);
  } else if (attack == "impostor") {
    put(ch.greeting());
  } else if (attack == "replay" || attack == "altered" || attack == "cut") {
    openChannel(ch);
    Bytes f = ch.seal(nameMessage("Mallory"));
    if (attack == "replay") {
      const Bytes again = f;
      f.insert(f.end(), again.begin(), again.end());
    } else if (attack == "altered") {
      f[8] ^= 0x20;
    } else {
      // Once the guest has begun the match (its name has come), half a frame and the end.
      while (nextMessage(ch).type != MessageType::Name) {
      }
      f.resize(f.size() / 2);
      put(f);
      shutdown(guest, SHUT_WR);  // the end of the connection reaches the guest after the half frame
      f.clear();
    }
    put(f);
  } else if (attack == "fixedorder") {
    openMatch(ch);
    Layer twice = plainPack();
    twice[1] = twice[0];
    put(ch.seal(layerMessage(lockAndShuffle(twice, freshKeys()))));
  } else if (attack == "badkey") {
    openMatch(ch);
    const PackKeys keys = freshKeys();
    put(ch.seal(layerMessage(lockAndShuffle(plainPack(), keys))));
    std::optional<Layer> round2;
    while (!round2) round2 = readLayer(nextMessage(ch));
    put(ch.seal(layerMessage(relock(*round2, keys))));
    std::optional<Layer> round4;
    while (!round4) round4 = readLayer(nextMessage(ch));
    put(ch.seal(keyMessage(0, keys.perCard[0])));
    put(ch.seal(keyMessage(1, keys.perCard[5])));  // another position's key
  } else {
    return std::fprintf(stderr, "hostile_host: no attack %s\n", attack.c_str()), 2;
  }
  waitForHangUp();
  close(guest);
  return 0;
}
