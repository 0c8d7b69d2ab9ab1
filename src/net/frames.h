// What two programs send each other, cut into records and frames, and the checks a
// frame passes before the match sees it. Bytes only: no socket, no clock.
//
// On the wire every record is a 4-byte big-endian length and that many bytes. The
// first record of each side is its greeting (the channel's key exchange), the second
// the header of its encrypted stream, every later one an encrypted frame. A frame,
// once decrypted, is the protocol's version, the match's identifier, the sender's
// sequence number and a message.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/card.h"
#include "net/hand_audit.h"
#include "net/joint_pack.h"

namespace rov::net {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kProtocolVersion = 1;
// The largest record: far above the largest message (a player's keys, 1,056 bytes).
inline constexpr std::uint32_t kMaxRecordBytes = 16 * 1024;

// Why a connection ends. Each has one sentence for the player (problemText).
enum class Problem : std::uint8_t {
  None,
  Oversized,     // a record announced longer than kMaxRecordBytes
  CutShort,      // the connection ended inside a record
  Malformed,     // a greeting or a message that does not read
  WrongVersion,  // another version of the protocol
  NotTheHost,    // the host's key is not the one the invitation names
  Forged,        // a frame that does not decrypt: altered, replayed or out of its stream
  WrongMatch,    // a frame of another match
  OutOfOrder,    // a sequence number other than the next one
  Closed,        // the other program ended the connection
};
std::string problemText(Problem p);

// Cuts the bytes of a connection into records, whatever pieces they arrive in. A length
// over the limit is refused at once, before anything is kept for it.
class RecordReader {
 public:
  // Appends bytes; false (and problem() set) when they announce an oversized record.
  bool feed(const std::uint8_t* data, std::size_t size);
  // The next whole record, if one has arrived.
  std::optional<Bytes> next();
  // At the connection's end: CutShort when a record was left unfinished.
  Problem atEnd() const { return buffer_.empty() ? Problem::Closed : Problem::CutShort; }
  Problem problem() const { return problem_; }

 private:
  Bytes buffer_;
  Problem problem_ = Problem::None;
};

// A record for the wire: the length and the bytes.
Bytes record(const Bytes& body);

// The messages of a match.
enum class MessageType : std::uint8_t {
  Name = 1,  // the player's name, UTF-8
  Layer,     // a round of the joint shuffle: 32 points
  Key,       // one position's key, to open it: the position and the scalar
  Keys,      // at a hand's end, all of a player's keys: the whole-pack key, then the 32 keys
  Claim,     // a declaration or an answer: its code and the cards shown
  Exchange,  // the pairs (given, taken) of an exchange
  Card,      // a card played
  Bye,       // the player leaves the match
  Resume,    // first on a connection made again: how many messages the sender has had
  Saved,     // after the names, one each way: the match the sender keeps with this player (none: a zero id)
};
struct Message {
  MessageType type = MessageType::Bye;
  Bytes payload;
};
using MatchId = std::array<std::uint8_t, 16>;

// A frame's plain bytes, and their reading: Malformed, WrongVersion, WrongMatch or
// OutOfOrder when they are not the next frame of this match.
Bytes frameBytes(const MatchId& match, std::uint32_t sequence, const Message& m);
Problem readFrame(const Bytes& plain, const MatchId& match, std::uint32_t expectedSequence, Message& out);

// The messages' payloads, written and read; a reader gives nothing for a payload that
// is not exactly what its message holds (a card out of 1..32, a name the settings file
// would not keep, a position out of the pack, a length that does not fit).
Message nameMessage(const std::string& name);
Message layerMessage(const Layer& l);
Message keyMessage(int position, const Scalar& k);
Message keysMessage(const PackKeys& k);
Message claimMessage(const Claim& c);
Message exchangeMessage(const std::vector<std::pair<CardId, CardId>>& swaps);
Message cardMessage(CardId c);
Message resumeMessage(std::uint32_t received);
// The saved match's id (all zero: none), the hands it holds and whether the file also
// keeps the match as it stood one hand earlier.
struct SavedOffer {
  std::array<std::uint8_t, 16> id{};
  int hands = 0;
  bool before = false;
  bool operator==(const SavedOffer&) const = default;
};
Message savedMessage(const SavedOffer& o);
std::optional<std::string> readName(const Message& m);
std::optional<Layer> readLayer(const Message& m);
std::optional<std::pair<int, Scalar>> readKey(const Message& m);
std::optional<PackKeys> readKeys(const Message& m);
std::optional<Claim> readClaim(const Message& m);
std::optional<std::vector<std::pair<CardId, CardId>>> readExchange(const Message& m);
std::optional<CardId> readCard(const Message& m);
std::optional<std::uint32_t> readResume(const Message& m);
std::optional<SavedOffer> readSaved(const Message& m);

}  // namespace rov::net
