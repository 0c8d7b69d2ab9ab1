// The key exchange, the two encrypted streams and the invitation's text.
#include "net/secure_channel.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace rov::net {

namespace {

constexpr char kMagic[] = "ROVAGNOLO";
// The array's size counts its closing zero, which is not sent: 9 bytes of magic. With the version
// byte and a 32-byte public key a guest's greeting is 42 bytes, and a host's 58 with the match's
// identifier.
constexpr std::size_t kMagicBytes = sizeof kMagic - 1;
constexpr std::size_t kGuestGreeting = kMagicBytes + 1 + crypto_kx_PUBLICKEYBYTES;
constexpr std::size_t kHostGreeting = kGuestGreeting + sizeof(MatchId);
constexpr std::size_t kHeader = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr char kScheme[] = "rovagnolo://";

// May run any number of times: libsodium returns 1, not an error, once it is initialised.
void initSodium() {
  if (sodium_init() < 0) std::abort();  // no random source: no key could be trusted
}

// Fingerprints are compared in this form, so dashes and capitals make no difference.
std::string hexDigits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// True for an empty string as well; parseInvitation checks the length first.
bool isHex(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A host name or an address: letters, digits, dots, dashes, and for IPv6 colons and a zone.
bool isAddress(const std::string& a, bool bracketed) {
  if (a.empty() || a.size() > 253) return false;
  return std::all_of(a.begin(), a.end(), [bracketed](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ||
           (bracketed && (c == ':' || c == '%' || c == '_'));
  });
}

}  // namespace

HostKey freshHostKey() {
  initSodium();
  HostKey k;
  crypto_kx_keypair(k.pk.data(), k.sk.data());
  randombytes_buf(k.match.data(), k.match.size());
  return k;
}

// A 16-byte hash of the key, with a dash before every second byte but the first: eight groups of
// four digits.
std::string fingerprintOf(const PublicKey& pk) {
  std::array<std::uint8_t, 16> h{};
  crypto_generichash(h.data(), h.size(), pk.data(), pk.size(), nullptr, 0);
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0 && i % 2 == 0) out += '-';
    out += digits[h[i] >> 4];
    out += digits[h[i] & 15];
  }
  return out;
}

// An IPv6 address goes in brackets, or its own colons could not be told from the one before the
// port.
std::string formatInvitation(const Invitation& i) {
  const bool v6 = i.address.find(':') != std::string::npos;
  return std::string(kScheme) + (v6 ? "[" + i.address + "]" : i.address) + ":" + std::to_string(i.port) + "/" +
         i.fingerprint;
}

std::optional<Invitation> parseInvitation(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  std::string t = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  if (t.rfind(kScheme, 0) != 0) return std::nullopt;
  t = t.substr(std::strlen(kScheme));
  Invitation inv;
  // In both branches this ends at the place where the port's colon must stand. For "[::1]:4000/"
  // the bracket closes at 4, the address is the 3 characters from 1, and rest is 5.
  std::size_t rest;
  bool bracketed = false;
  if (!t.empty() && t[0] == '[') {
    const auto close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    inv.address = t.substr(1, close - 1);
    rest = close + 1;
    bracketed = true;
  } else {
    rest = t.find(':');
    if (rest == std::string::npos) return std::nullopt;
    inv.address = t.substr(0, rest);
  }
  // The length is tested before t[rest] is read, since the text may end at the bracket.
  if (!isAddress(inv.address, bracketed) || rest >= t.size() || t[rest] != ':') return std::nullopt;
  const auto slash = t.find('/', rest);
  if (slash == std::string::npos) return std::nullopt;
  const std::string port = t.substr(rest + 1, slash - rest - 1);
  // Five digits at most keep std::stoi within range; 99999 gets through here and is refused by the
  // next check.
  if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return std::nullopt;
  inv.port = std::stoi(port);
  if (inv.port < 1 || inv.port > 65535) return std::nullopt;
  const std::string digits = hexDigits(t.substr(slash + 1));
  if (digits.size() != 32 || !isHex(digits)) return std::nullopt;
  // Puts the dashes back, so that the result has the form fingerprintOf gives, however it was
  // typed.
  for (std::size_t i = 0; i < digits.size(); i += 4) inv.fingerprint += (i ? "-" : "") + digits.substr(i, 4);
  return inv;
}

SecureChannel::SecureChannel(const HostKey& host) : isHost_(true), pk_(host.pk), sk_(host.sk), match_(host.match) {}

SecureChannel::SecureChannel(const std::string& expectedFingerprint)
    : isHost_(false), expected_(hexDigits(expectedFingerprint)) {
  initSodium();
  crypto_kx_keypair(pk_.data(), sk_.data());  // a fresh key for every connection
}

// sodium_memzero is used because the compiler may not drop it, as it may a plain memset before the
// object goes.
SecureChannel::~SecureChannel() {
  sodium_memzero(sk_.data(), sk_.size());
  sodium_memzero(rx_.data(), rx_.size());
  sodium_memzero(tx_.data(), tx_.size());
  sodium_memzero(&push_, sizeof push_);
  sodium_memzero(&pull_, sizeof pull_);
}

Bytes SecureChannel::greeting() const {
  Bytes b(kMagic, kMagic + kMagicBytes);
  b.push_back(kProtocolVersion);
  b.insert(b.end(), pk_.begin(), pk_.end());
  if (isHost_) b.insert(b.end(), match_.begin(), match_.end());
  return record(b);
}

// The version is read before the length is checked, so a program whose greeting has another size
// under another version is still told WrongVersion.
Problem SecureChannel::takeGreeting(const Bytes& rec, Bytes& send) {
  if (rec.size() < kMagicBytes + 1 || !std::equal(kMagic, kMagic + kMagicBytes, rec.begin())) return Problem::Malformed;
  if (rec[kMagicBytes] != kProtocolVersion) return Problem::WrongVersion;
  // Each side expects the other role's length, so two hosts or two guests end here.
  if (rec.size() != (isHost_ ? kGuestGreeting : kHostGreeting)) return Problem::Malformed;
  PublicKey other;
  std::copy(rec.begin() + kMagicBytes + 1, rec.begin() + kGuestGreeting, other.begin());
  int failed;
  if (isHost_) {
    // The server and client calls give crossed keys: what one side has in tx_ the other has in
    // rx_.
    failed = crypto_kx_server_session_keys(rx_.data(), tx_.data(), pk_.data(), sk_.data(), other.data());
  } else {
    // Compared before any session key is derived or the match's identifier is taken over.
    if (hexDigits(fingerprintOf(other)) != expected_) return Problem::NotTheHost;
    std::copy(rec.begin() + kGuestGreeting, rec.end(), match_.begin());
    failed = crypto_kx_client_session_keys(rx_.data(), tx_.data(), pk_.data(), sk_.data(), other.data());
  }
  if (failed != 0) return Problem::Malformed;  // a public key that is no key
  Bytes header(kHeader);
  // The other side cannot decrypt without this header, so the bytes added to send must leave
  // before the first sealed frame.
  crypto_secretstream_xchacha20poly1305_init_push(&push_, header.data(), tx_.data());
  const Bytes r = record(header);
  send.insert(send.end(), r.begin(), r.end());
  greeted_ = sending_ = true;
  return Problem::None;
}

// Takes whole records in the order they arrived: the greeting, the stream's header, then frames.
// Only a frame fills message; None with an empty message means that a step of the opening went
// well.
Problem SecureChannel::receive(const Bytes& rec, Bytes& send, std::optional<Message>& message) {
  message.reset();
  if (!greeted_) return takeGreeting(rec, send);
  if (!receiving_) {
    if (rec.size() != kHeader || crypto_secretstream_xchacha20poly1305_init_pull(&pull_, rec.data(), rx_.data()) != 0)
      return Problem::Malformed;
    receiving_ = true;
    return Problem::None;
  }
  // Without this the subtraction below would wrap round to a huge size.
  if (rec.size() < crypto_secretstream_xchacha20poly1305_ABYTES) return Problem::Forged;
  Bytes plain(rec.size() - crypto_secretstream_xchacha20poly1305_ABYTES);
  unsigned long long length = 0;
  unsigned char tag = 0;
  // Each successful pull moves the stream's state on, so a frame repeated, skipped or out of turn
  // fails to decrypt.
  if (crypto_secretstream_xchacha20poly1305_pull(&pull_, plain.data(), &length, &tag, rec.data(), rec.size(), nullptr,
                                                 0) != 0)
    return Problem::Forged;
  plain.resize(length);
  Message m;
  // received_ is the sequence number expected next, and rises only once a frame has been accepted.
  if (const Problem p = readFrame(plain, match_, received_, m); p != Problem::None) return p;
  ++received_;
  message = std::move(m);
  return Problem::None;
}

// Needs the stream that takeGreeting starts. Every call uses up a sequence number and moves push_
// on, so records must be sent in the order they were sealed, each once.
Bytes SecureChannel::seal(const Message& m) {
  const Bytes plain = frameBytes(match_, sent_++, m);
  Bytes c(plain.size() + crypto_secretstream_xchacha20poly1305_ABYTES);
  unsigned long long length = 0;
  crypto_secretstream_xchacha20poly1305_push(&push_, c.data(), &length, plain.data(), plain.size(), nullptr, 0, 0);
  c.resize(length);
  return record(c);
}

}  // namespace rov::net
