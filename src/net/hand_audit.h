// What a hand between two programs was, move by move, and its check once both
// have revealed their keys: every card played was in the hand that played it and
// followed suit when it had to, every declaration and answer is what the hand it
// came from holds, and every exchange took only what it was allowed to take.
// Plain data and the game's own rules; the session fills the record as the hand runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/card.h"
#include "base/shuffle.h"
#include "net/joint_pack.h"

namespace rov::net {

// A declaration or an answer. A suit sum ("1^ same suit", "Equal" or "Not enough" to it)
// names its suit, its sum and its number of cards, which the audit checks against the
// hand's suit totals; a
// straight, a set or "Show" carries the cards it shows; "White" and "Ok" carry nothing.
struct Claim {
  std::uint8_t code = Declaration::None;
  std::uint8_t suit = 0;
  std::uint8_t sum = 0;
  std::uint8_t count = 0;
  std::vector<CardId> cards;
  bool operator==(const Claim&) const = default;
};
// Whether a claim of this code is a suit sum (to a declaration `declared`).
bool isSumClaim(int declared, int code);

// Whether `answer` is an answer the protocol knows to `declared`.
bool mayAnswer(int declared, int answer);

// Players are numbered as in the game, 1 and 2; the record is the same in both programs
// but for that numbering, which each program takes from its own side.
struct HandRecord {
  int dealer = 0;      // 1 or 2; the other declares first and leads every trick
  int hostPlayer = 0;  // the player who shuffled first (rounds 1 and 3)
  ShuffleRecord shuffle;
  // The key of each position each player gave up during the hand to open it: they must be
  // the keys it reveals at the end.
  std::array<std::array<std::optional<Scalar>, kCards>, 3> revealed{};
  Claim declared;                                                   // the dealer's adversary's declaration
  Claim answered;                                                   // the dealer's answer
  std::array<std::vector<std::pair<CardId, CardId>>, 3> exchanges;  // per player: (given, taken)
  std::vector<std::pair<CardId, CardId>> tricks;                    // (the adversary's lead, the dealer's card)
};

enum class HandFault : std::uint8_t {
  None,
  PackOrderFixed,  // a shuffling round was not the other's layer locked and shuffled
  KeysDoNotOpen,   // revealed keys do not give the pack the hand was played with
  CardNotHeld,
  SuitNotFollowed,
  DeclarationUnsupported,  // a declaration or answer its hand does not hold
  ExchangeNotAllowed,
};
struct HandAudit {
  HandFault fault = HandFault::None;
  int player = 0;  // whose move is at fault, 1 or 2; 0 when none
  Pack deck{};     // the pack the hand was dealt from, when the shuffle checks out
};

// The whole check, with both players' keys (indexed by player, 1 and 2).
HandAudit auditHand(const HandRecord& r, const std::array<PackKeys, 3>& keys);

// The sentence that tells the player what the other program did; "" for None.
std::string faultText(HandFault f);

// The hands as dealt from deck(1..32): the adversary has deck(1..12), the dealer deck(13..24).
HandRow dealtHand(const Pack& deck, int player, int dealer);

}  // namespace rov::net
