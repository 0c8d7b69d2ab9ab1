// The jointly shuffled pack on libsodium's Ristretto255 group.
#include "net/joint_pack.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace rov::net {

namespace {

bool same(const Point& a, const Point& b) { return sodium_memcmp(a.data(), b.data(), a.size()) == 0; }

// q = n * p; false when p is no valid point or the product is the identity.
bool times(Point& q, const Scalar& n, const Point& p) {
  return crypto_scalarmult_ristretto255(q.data(), n.data(), p.data()) == 0;
}

bool inverse(Scalar& out, const Scalar& s) { return crypto_core_ristretto255_scalar_invert(out.data(), s.data()) == 0; }

Scalar product(const Scalar& a, const Scalar& b) {
  Scalar out;
  crypto_core_ristretto255_scalar_mul(out.data(), a.data(), b.data());
  return out;
}

Layer makePlainPack() {
  if (sodium_init() < 0) std::abort();  // libsodium could not find a random source: nothing is safe
  Layer l;
  for (int c = 1; c <= kCards; ++c) {
    const std::string name = "rovagnolo card " + std::to_string(c);
    unsigned char h[crypto_hash_sha512_BYTES];
    crypto_hash_sha512(h, reinterpret_cast<const unsigned char*>(name.data()), name.size());
    crypto_core_ristretto255_from_hash(l[c - 1].data(), h);
  }
  return l;
}

// The position in `candidates` of each point of `l`, or false when some point is in none
// of them or two points are the same one.
bool matchPositions(const Layer& l, const Layer& candidates, std::array<int, kCards>& at) {
  std::array<bool, kCards> taken{};
  for (int j = 0; j < kCards; ++j) {
    at[j] = -1;
    for (int i = 0; i < kCards && at[j] < 0; ++i)
      if (!taken[i] && same(l[j], candidates[i])) at[j] = i;
    if (at[j] < 0) return false;
    taken[at[j]] = true;
  }
  return true;
}

// out[j] = (perCard[j] / whole) * in[j]; false when a key is 0 or a product fails.
bool relockInto(Layer& out, const Layer& in, const PackKeys& k) {
  Scalar inv;
  if (!inverse(inv, k.whole)) return false;
  for (int j = 0; j < kCards; ++j)
    if (!times(out[j], product(k.perCard[j], inv), in[j])) return false;
  return true;
}

}  // namespace

const Layer& plainPack() {
  static const Layer pack = makePlainPack();
  return pack;
}

CardId cardOfPoint(const Point& p) {
  const Layer& pack = plainPack();
  for (int c = 0; c < kCards; ++c)
    if (same(pack[c], p)) return c + 1;
  return 0;
}

PackKeys freshKeys() {
  plainPack();  // libsodium is initialised there
  PackKeys k;
  crypto_core_ristretto255_scalar_random(k.whole.data());
  for (Scalar& s : k.perCard) crypto_core_ristretto255_scalar_random(s.data());
  for (int j = 0; j < kCards; ++j) k.order[j] = static_cast<std::uint8_t>(j);
  for (int j = kCards - 1; j > 0; --j)
    std::swap(k.order[j], k.order[randombytes_uniform(static_cast<std::uint32_t>(j + 1))]);
  return k;
}

Layer lockAndShuffle(const Layer& in, const PackKeys& k) {
  Layer locked{}, out{};
  for (int j = 0; j < kCards; ++j)
    if (!times(locked[j], k.whole, in[j])) locked[j].fill(0);  // not a pack: the receiver refuses it
  for (int j = 0; j < kCards; ++j) out[j] = locked[k.order[j]];
  return out;
}

Layer relock(const Layer& in, const PackKeys& k) {
  Layer out{};
  if (!relockInto(out, in, k)) out = Layer{};
  return out;
}

bool isPack(const Layer& l) {
  for (int j = 0; j < kCards; ++j) {
    if (crypto_core_ristretto255_is_valid_point(l[j].data()) != 1) return false;
    for (int i = 0; i < j; ++i)
      if (same(l[i], l[j])) return false;
  }
  return true;
}

CardId openCard(const Point& p, const Scalar& hostKey, const Scalar& guestKey) {
  Scalar inv;
  Point q;
  if (!inverse(inv, product(hostKey, guestKey)) || !times(q, inv, p)) return 0;
  return cardOfPoint(q);
}

ShuffleRecord shuffleWithBothKeys(const PackKeys& host, const PackKeys& guest) {
  ShuffleRecord r;
  r.round1 = lockAndShuffle(plainPack(), host);
  r.round2 = lockAndShuffle(r.round1, guest);
  r.round3 = relock(r.round2, host);
  r.round4 = relock(r.round3, guest);
  return r;
}

ShuffleAudit auditShuffle(const ShuffleRecord& r, const PackKeys& host, const PackKeys& guest) {
  ShuffleAudit a;
  Layer expected{};
  std::array<int, kCards> at1{}, at2{};
  for (int c = 0; c < kCards; ++c)
    if (!times(expected[c], host.whole, plainPack()[c])) return {ShuffleFault::HostRound1, {}};
  if (!matchPositions(r.round1, expected, at1)) return {ShuffleFault::HostRound1, {}};
  for (int j = 0; j < kCards; ++j)
    if (!times(expected[j], guest.whole, r.round1[j])) return {ShuffleFault::GuestRound2, {}};
  if (!matchPositions(r.round2, expected, at2)) return {ShuffleFault::GuestRound2, {}};
  Layer next{};
  if (!relockInto(next, r.round2, host) || next != r.round3) return {ShuffleFault::HostRound3, {}};
  if (!relockInto(next, r.round3, guest) || next != r.round4) return {ShuffleFault::GuestRound4, {}};
  for (int j = 0; j < kCards; ++j) a.deck[j + 1] = static_cast<std::int16_t>(at1[at2[j]] + 1);
  return a;
}

}  // namespace rov::net
