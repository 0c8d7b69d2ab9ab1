// The connection of a network match over TCP (IPv6 and IPv4): the secure channel on
// a socket, messages sent and received in order, and a connection that drops coming
// back by itself for up to two minutes, after which every message the other missed
// is sent again. Waits block in poll(): a waiting program uses no CPU.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/secure_channel.h"

namespace rov::peer {

class PeerLink {
 public:
  // The host listens on `port` (0: any free one) on every address.
  static std::unique_ptr<PeerLink> host(int port, std::string& error);
  // The guest goes to the invitation's address.
  static std::unique_ptr<PeerLink> guest(const net::Invitation& invitation, std::string& error);
  ~PeerLink();
  PeerLink(const PeerLink&) = delete;
  PeerLink& operator=(const PeerLink&) = delete;

  int port() const { return port_; }
  const net::HostKey& key() const { return key_; }
  // The id of the match the connection plays (the host's, as the greeting told the guest).
  const net::MatchId& match() const;

  // Makes the first connection (the host waits for its guest as long as it takes).
  bool open();
  bool send(const net::Message& m);
  // The next message; nothing when the connection is gone for good (problem() says why).
  std::optional<net::Message> receive();
  const std::string& problem() const { return problem_; }
  // True once, when the other program came back started again (it had nothing of the
  // match): receive() then gives nothing and send() drops its message until this is
  // asked, and the match begins again on the new connection from its names.
  bool takeRestart();
  // Bytes written to the other so far, every record and header included.
  long long bytesSent() const { return bytesSent_; }

  // Told a sentence for the player: "Connection lost, reconnecting…" and the like.
  std::function<void(const std::string&)> say = [](const std::string&) {};
  // How long a lost connection is tried again.
  std::chrono::seconds reconnectFor{120};

 private:
  PeerLink() = default;
  bool connectOnce(std::chrono::steady_clock::time_point deadline);
  bool handshake(std::chrono::steady_clock::time_point deadline);
  bool reconnect();
  bool writeAll(const net::Bytes& b);
  // Reads what arrives into the reader; false when the connection is gone or the deadline passed.
  bool readSome(std::chrono::steady_clock::time_point deadline);
  void dropConnection();
  bool fail(const std::string& why);

  bool isHost_ = false;
  net::HostKey key_;
  net::Invitation invitation_;
  int listener_ = -1, socket_ = -1, port_ = 0;
  std::unique_ptr<net::SecureChannel> channel_;
  net::RecordReader reader_;
  std::vector<net::Message> sent_;     // every message of the match, to send again after a drop
  std::uint32_t received_ = 0;         // messages taken from the other in the whole match
  std::vector<net::Message> pending_;  // received, not yet handed out
  std::string problem_;
  bool gone_ = false, restarted_ = false;
  net::Problem refused_ = net::Problem::None;  // why the last handshake failed
  long long bytesSent_ = 0;
};

}  // namespace rov::peer
