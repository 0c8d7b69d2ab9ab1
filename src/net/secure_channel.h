// The private, authenticated channel between the host and the guest: a key exchange
// (libsodium's crypto_kx) in which the guest checks the host's key against the
// invitation's fingerprint, then one encrypted stream each way (crypto_secretstream),
// which refuses a frame altered, replayed, dropped or moved. Bytes in, bytes out:
// the socket is the caller's.
#pragma once

#include <sodium.h>

#include <array>
#include <optional>
#include <string>

#include "net/frames.h"

namespace rov::net {

using PublicKey = std::array<std::uint8_t, crypto_kx_PUBLICKEYBYTES>;

// The key a host holds for as long as it hosts; the secret half never leaves the program.
struct HostKey {
  PublicKey pk{};
  std::array<std::uint8_t, crypto_kx_SECRETKEYBYTES> sk{};
  MatchId match{};  // the match the table plays, fresh with the key
};
HostKey freshHostKey();

// The fingerprint of a host key as the invitation carries it: 32 hexadecimal digits in
// groups of four ("3f2a-09c1-...").
std::string fingerprintOf(const PublicKey& pk);

// An invitation: "rovagnolo://ADDRESS:PORT/FINGERPRINT", an IPv6 address in brackets.
struct Invitation {
  std::string address;
  int port = 0;
  std::string fingerprint;
  bool operator==(const Invitation&) const = default;
};
std::string formatInvitation(const Invitation& i);
// Blanks around it are dropped; nothing when it is not an invitation.
std::optional<Invitation> parseInvitation(const std::string& text);

class SecureChannel {
 public:
  // The host's side, with its key; the guest's, with the fingerprint it was given.
  explicit SecureChannel(const HostKey& host);
  explicit SecureChannel(const std::string& expectedFingerprint);
  ~SecureChannel();
  SecureChannel(const SecureChannel&) = delete;
  SecureChannel& operator=(const SecureChannel&) = delete;

  // The first record to send on a new connection.
  Bytes greeting() const;
  // Takes one record received. Records to send in reply go to `send`; a frame's message,
  // when the record was one, to `message`. Anything but None ends the connection.
  Problem receive(const Bytes& rec, Bytes& send, std::optional<Message>& message);
  // Both streams are set up: messages may go both ways.
  bool isOpen() const { return sending_ && receiving_; }
  // A message as a record for the wire, numbered after the one before.
  Bytes seal(const Message& m);

  const MatchId& match() const { return match_; }
  // A connection that takes up a match goes on with the numbers where the last one stopped.
  std::uint32_t sent() const { return sent_; }
  std::uint32_t received() const { return received_; }
  void continueFrom(std::uint32_t sent, std::uint32_t received) {
    sent_ = sent;
    received_ = received;
  }

 private:
  Problem takeGreeting(const Bytes& rec, Bytes& send);

  bool isHost_;
  PublicKey pk_{};
  std::array<std::uint8_t, crypto_kx_SECRETKEYBYTES> sk_{};
  std::string expected_;
  MatchId match_{};
  bool greeted_ = false, sending_ = false, receiving_ = false;
  std::array<std::uint8_t, crypto_kx_SESSIONKEYBYTES> rx_{}, tx_{};
  crypto_secretstream_xchacha20poly1305_state push_{}, pull_{};
  std::uint32_t sent_ = 0, received_ = 0;
};

}  // namespace rov::net
