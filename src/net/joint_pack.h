// The pack two programs shuffle together so that neither can choose or foresee its
// order, and in which a card is opened to a player only when both take their locks
// off it. Cards are points of the Ristretto255 group (libsodium); a lock is a
// multiplication by a secret scalar, and since such locks commute, each program
// can lock and unlock the pack regardless of the other's locks.
//
// The four rounds, the host first:
//   1. host:  every card under its whole-pack key, shuffled;
//   2. guest: every card under its whole-pack key, shuffled;
//   3. host:  its whole-pack key off, each position under a key of its own;
//   4. guest: the same. The pack after round 4 is the hand's pack.
// A position is opened with both players' keys of that position. After the hand
// both reveal every key and each checks all four rounds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/card.h"
#include "base/shuffle.h"

namespace rov::net {

using Point = std::array<unsigned char, 32>;
using Scalar = std::array<unsigned char, 32>;
using Layer = std::array<Point, kCards>;  // positions 0..31

// The secrets one program holds for one shuffle.
struct PackKeys {
  Scalar whole{};                            // its lock in rounds 1 and 2
  std::array<Scalar, kCards> perCard{};      // its lock of each position in rounds 3 and 4
  std::array<std::uint8_t, kCards> order{};  // its shuffle: out[j] = in[order[j]]
};

// Fresh keys and a fresh shuffle from libsodium's random source.
PackKeys freshKeys();

// The 32 cards as points, card c at position c - 1; the same on every machine.
const Layer& plainPack();
// The card a point stands for, 0 when it is none.
CardId cardOfPoint(const Point& p);

// Rounds 1 and 2: every card under k.whole, then shuffled by k.order.
Layer lockAndShuffle(const Layer& in, const PackKeys& k);
// Rounds 3 and 4: k.whole taken off, position j put under k.perCard[j].
Layer relock(const Layer& in, const PackKeys& k);

// A layer as received: 32 valid points, no two alike. A layer that is not refuses the pack.
bool isPack(const Layer& l);

// The card at a position of the hand's pack, opened with both players' keys of that
// position; 0 when the keys do not open it to a card.
CardId openCard(const Point& p, const Scalar& hostKey, const Scalar& guestKey);

// The four layers of one shuffle, as both programs saw them pass.
struct ShuffleRecord {
  Layer round1{}, round2{}, round3{}, round4{};
};

// The four rounds played by one program that holds both players' keys (a test, a benchmark).
ShuffleRecord shuffleWithBothKeys(const PackKeys& host, const PackKeys& guest);

// What the check of a whole shuffle with both players' keys found.
enum class ShuffleFault : std::uint8_t {
  None,
  HostRound1,   // round 1 is not the pack under the host's key
  GuestRound2,  // round 2 is not round 1 under the guest's key: the guest set the order
  HostRound3,   // round 3 does not follow from round 2 with the host's keys
  GuestRound4,  // round 4 does not follow from round 3 with the guest's keys
};
struct ShuffleAudit {
  ShuffleFault fault = ShuffleFault::None;
  Pack deck{};  // deck(1..32): the card at each position of round 4, when no fault
};
ShuffleAudit auditShuffle(const ShuffleRecord& r, const PackKeys& host, const PackKeys& guest);

}  // namespace rov::net
