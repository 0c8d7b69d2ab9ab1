// Records, frames and the messages of a match, written and read with every length checked.
#include "net/frames.h"

#include <algorithm>

#include "base/translatable.h"
#include "rules/network_match_file.h"
#include "rules/settings_file.h"

namespace rov::net {

namespace {

void putU32(Bytes& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t getU32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

constexpr std::size_t kFrameHead = 1 + 16 + 4 + 1;  // version, match, sequence, type
constexpr std::size_t kMaxShown = 8;                // a straight of the whole suit

bool isCard(int c) { return c >= 1 && c <= kCards; }

template <std::size_t N>
void append(Bytes& b, const std::array<unsigned char, N>& a) {
  // Room first: g++ 12 at -O3 takes the growth of a one-byte vector for a copy out of bounds.
  b.reserve(b.size() + N);
  b.insert(b.end(), a.begin(), a.end());
}

template <std::size_t N>
void take(std::array<unsigned char, N>& a, const std::uint8_t* p) {
  std::copy(p, p + N, a.begin());
}

}  // namespace

std::string problemText(Problem p) {
  switch (p) {
    case Problem::None: return "";
    case Problem::Oversized:
      return QT_TRANSLATE_NOOP("rov",
                               "The other program sent a frame longer than any frame may be; the connection is closed");
    case Problem::CutShort: return QT_TRANSLATE_NOOP("rov", "The connection ended in the middle of a frame");
    case Problem::Malformed:
      return QT_TRANSLATE_NOOP(
          "rov", "The other program sent something that is not a frame of the game; the connection is closed");
    case Problem::WrongVersion:
      return QT_TRANSLATE_NOOP(
          "rov", "The other program speaks another version of the game's protocol; the connection is closed");
    case Problem::NotTheHost:
      return QT_TRANSLATE_NOOP(
          "rov", "The program at that address is not the table of the invitation; the connection is closed");
    case Problem::Forged:
      return QT_TRANSLATE_NOOP("rov", "A frame arrived altered or repeated; the connection is closed");
    case Problem::WrongMatch:
      return QT_TRANSLATE_NOOP("rov", "A frame of another match arrived; the connection is closed");
    case Problem::OutOfOrder: return QT_TRANSLATE_NOOP("rov", "A frame arrived out of order; the connection is closed");
    case Problem::Closed: return QT_TRANSLATE_NOOP("rov", "The other program closed the connection");
  }
  return "";
}

bool RecordReader::feed(const std::uint8_t* data, std::size_t size) {
  if (problem_ != Problem::None) return false;
  buffer_.insert(buffer_.end(), data, data + size);
  if (buffer_.size() >= 4 && getU32(buffer_.data()) > kMaxRecordBytes) {
    problem_ = Problem::Oversized;
    buffer_.clear();
    return false;
  }
  return true;
}

std::optional<Bytes> RecordReader::next() {
  if (problem_ != Problem::None || buffer_.size() < 4) return std::nullopt;
  const std::uint32_t n = getU32(buffer_.data());
  if (buffer_.size() < 4 + std::size_t{n}) return std::nullopt;
  Bytes body(buffer_.begin() + 4, buffer_.begin() + 4 + n);
  buffer_.erase(buffer_.begin(), buffer_.begin() + 4 + n);
  // The record after this one announces its length as soon as its first bytes are here.
  if (buffer_.size() >= 4 && getU32(buffer_.data()) > kMaxRecordBytes) {
    problem_ = Problem::Oversized;
    buffer_.clear();
  }
  return body;
}

Bytes record(const Bytes& body) {
  Bytes b;
  b.reserve(4 + body.size());
  putU32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

Bytes frameBytes(const MatchId& match, std::uint32_t sequence, const Message& m) {
  Bytes b;
  b.reserve(kFrameHead + m.payload.size());
  b.push_back(kProtocolVersion);
  b.insert(b.end(), match.begin(), match.end());
  putU32(b, sequence);
  b.push_back(static_cast<std::uint8_t>(m.type));
  b.insert(b.end(), m.payload.begin(), m.payload.end());
  return b;
}

Problem readFrame(const Bytes& plain, const MatchId& match, std::uint32_t expectedSequence, Message& out) {
  if (plain.empty()) return Problem::Malformed;
  if (plain[0] != kProtocolVersion) return Problem::WrongVersion;
  if (plain.size() < kFrameHead) return Problem::Malformed;
  if (!std::equal(match.begin(), match.end(), plain.begin() + 1)) return Problem::WrongMatch;
  if (getU32(plain.data() + 17) != expectedSequence) return Problem::OutOfOrder;
  const std::uint8_t type = plain[21];
  if (type < static_cast<std::uint8_t>(MessageType::Name) || type > static_cast<std::uint8_t>(MessageType::Saved))
    return Problem::Malformed;
  out.type = static_cast<MessageType>(type);
  out.payload.assign(plain.begin() + kFrameHead, plain.end());
  return Problem::None;
}

Message nameMessage(const std::string& name) { return {MessageType::Name, Bytes(name.begin(), name.end())}; }

Message layerMessage(const Layer& l) {
  Message m{MessageType::Layer, {}};
  for (const Point& p : l) append(m.payload, p);
  return m;
}

Message keyMessage(int position, const Scalar& k) {
  Message m{MessageType::Key, {static_cast<std::uint8_t>(position)}};
  append(m.payload, k);
  return m;
}

Message keysMessage(const PackKeys& k) {
  Message m{MessageType::Keys, {}};
  append(m.payload, k.whole);
  for (const Scalar& s : k.perCard) append(m.payload, s);
  return m;
}

Message claimMessage(const Claim& c) {
  Message m{MessageType::Claim, {c.code, c.suit, c.sum, c.count}};
  for (CardId card : c.cards) m.payload.push_back(static_cast<std::uint8_t>(card));
  return m;
}

Message exchangeMessage(const std::vector<std::pair<CardId, CardId>>& swaps) {
  Message m{MessageType::Exchange, {}};
  for (const auto& [given, taken] : swaps) {
    m.payload.push_back(static_cast<std::uint8_t>(given));
    m.payload.push_back(static_cast<std::uint8_t>(taken));
  }
  return m;
}

Message cardMessage(CardId c) { return {MessageType::Card, {static_cast<std::uint8_t>(c)}}; }

Message resumeMessage(std::uint32_t received) {
  Message m{MessageType::Resume, {}};
  putU32(m.payload, received);
  return m;
}

Message savedMessage(const SavedOffer& o) {
  Message m{MessageType::Saved, Bytes(o.id.begin(), o.id.end())};
  putU32(m.payload, static_cast<std::uint32_t>(o.hands));
  m.payload.push_back(o.before ? 1 : 0);
  return m;
}

std::optional<std::string> readName(const Message& m) {
  if (m.type != MessageType::Name || m.payload.size() > 4 * kMaxNameLength) return std::nullopt;
  std::string name(m.payload.begin(), m.payload.end());
  if (nameProblem(name) != NameProblem::None) return std::nullopt;
  return name;
}

std::optional<Layer> readLayer(const Message& m) {
  if (m.type != MessageType::Layer || m.payload.size() != kCards * 32) return std::nullopt;
  Layer l;
  for (int j = 0; j < kCards; ++j) take(l[j], m.payload.data() + 32 * j);
  return l;
}

std::optional<std::pair<int, Scalar>> readKey(const Message& m) {
  if (m.type != MessageType::Key || m.payload.size() != 33 || m.payload[0] >= kCards) return std::nullopt;
  Scalar k;
  take(k, m.payload.data() + 1);
  return std::pair{int{m.payload[0]}, k};
}

std::optional<PackKeys> readKeys(const Message& m) {
  if (m.type != MessageType::Keys || m.payload.size() != 33 * 32) return std::nullopt;
  PackKeys k;
  take(k.whole, m.payload.data());
  for (int j = 0; j < kCards; ++j) take(k.perCard[j], m.payload.data() + 32 * (j + 1));
  return k;
}

std::optional<Claim> readClaim(const Message& m) {
  if (m.type != MessageType::Claim || m.payload.size() < 4 || m.payload.size() > 4 + kMaxShown) return std::nullopt;
  Claim c{m.payload[0], m.payload[1], m.payload[2], m.payload[3], {}};
  if (c.code < Declaration::White || c.code > Declaration::Show || c.suit > 4) return std::nullopt;
  for (std::size_t i = 4; i < m.payload.size(); ++i) {
    if (!isCard(m.payload[i])) return std::nullopt;
    c.cards.push_back(m.payload[i]);
  }
  return c;
}

std::optional<std::vector<std::pair<CardId, CardId>>> readExchange(const Message& m) {
  if (m.type != MessageType::Exchange || m.payload.size() % 2 != 0 || m.payload.size() > 16) return std::nullopt;
  std::vector<std::pair<CardId, CardId>> swaps;
  for (std::size_t i = 0; i < m.payload.size(); i += 2) {
    if (!isCard(m.payload[i]) || !isCard(m.payload[i + 1])) return std::nullopt;
    swaps.emplace_back(m.payload[i], m.payload[i + 1]);
  }
  return swaps;
}

std::optional<CardId> readCard(const Message& m) {
  if (m.type != MessageType::Card || m.payload.size() != 1 || !isCard(m.payload[0])) return std::nullopt;
  return CardId{m.payload[0]};
}

std::optional<std::uint32_t> readResume(const Message& m) {
  if (m.type != MessageType::Resume || m.payload.size() != 4) return std::nullopt;
  return getU32(m.payload.data());
}

std::optional<SavedOffer> readSaved(const Message& m) {
  if (m.type != MessageType::Saved || m.payload.size() != 16 + 4 + 1 || m.payload[20] > 1) return std::nullopt;
  SavedOffer o;
  std::copy(m.payload.begin(), m.payload.begin() + 16, o.id.begin());
  const std::uint32_t hands = getU32(m.payload.data() + 16);
  if (hands > kMaxSavedNetworkHands) return std::nullopt;
  o.hands = static_cast<int>(hands);
  o.before = m.payload[20] == 1;
  return o;
}

}  // namespace rov::net
