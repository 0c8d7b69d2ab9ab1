// The check of a whole hand between two programs, on the game's own rules.
#include "net/hand_audit.h"

#include <algorithm>

#include "base/translatable.h"
#include "rules/combinations.h"
#include "rules/trick_rules.h"

namespace rov::net {

namespace {

using D = Declaration;

int other(int p) { return p == 1 ? 2 : 1; }

// The slot of card c among the unplayed cards of h, 0 when h does not hold it.
int slotOf(const HandRow& h, CardId c) {
  if (c < 1 || c > kCards) return 0;
  for (int s = 1; s <= 12; ++s)
    if (h[s] == c) return s;
  return 0;
}

bool holdsAll(const HandRow& h, const std::vector<CardId>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (slotOf(h, cards[i]) == 0) return false;
    if (std::count(cards.begin(), cards.end(), cards[i]) != 1) return false;
  }
  return true;
}

// A declared straight holds three cards or more.
bool isStraight(const std::vector<CardId>& cards) { return cards.size() >= 3 && formsStraight(cards); }

int topRank(const std::vector<CardId>& cards) {
  int top = 0;
  for (CardId c : cards) top = std::max(top, int{ValCarta(c)});
  return top;
}

bool isSet(const std::vector<CardId>& cards) {
  return (cards.size() == 3 || cards.size() == 4) &&
         std::all_of(cards.begin(), cards.end(), [&](CardId c) { return ValCarta(c) == ValCarta(cards.front()); });
}

// Whether hand (as dealt) holds what claim c says; `to` is the declaration answered, or
// nullptr when c is the declaration.
bool supported(const Claim& c, const HandRow& hand, const Claim* to) {
  if (!mayAnswer(to ? int{to->code} : int{D::None}, c.code)) return false;
  if (!holdsAll(hand, c.cards)) return false;
  if (isSumClaim(to ? int{to->code} : int{D::None}, c.code)) {
    // The user may declare part of a suit; more than the suit holds is no sum of the hand.
    if (!c.cards.empty() || c.suit < 1 || c.suit > 4 || c.sum == 0 || c.count == 0) return false;
    const SuitTotals t = suitTotals(hand);
    if (c.sum > t.total[c.suit] || c.count > t.count[c.suit]) return false;
    if (c.count == t.count[c.suit] && c.sum != t.total[c.suit]) return false;  // the whole suit is worth its total
    if (c.code == D::Equal) return c.sum == to->sum;
    if (c.code == D::NotEnough) return c.sum > to->sum;
    return true;
  }
  switch (c.code) {
    case D::White: return c.cards.empty() && isWhite(hand);
    case D::Ok: return c.cards.empty();
    case D::Equal:  // to a straight
      return isStraight(c.cards) && c.cards.size() == to->cards.size() && topRank(c.cards) == topRank(to->cards);
    case D::Straight: return isStraight(c.cards);
    case D::TrisOrPoker:
    case D::Show: return isSet(c.cards);
    default: return false;
  }
}

// Carries out player p's exchange on its hand; false when it gives a card it does not hold
// or takes one it may not: the dealer's adversary takes from the pack of five only, the
// dealer from both packs, and neither a card the other has put there.
bool exchange(HandRow& hand, const std::vector<std::pair<CardId, CardId>>& swaps, std::vector<CardId>& takeable) {
  for (const auto& [given, taken] : swaps) {
    const int s = slotOf(hand, given);
    const auto t = std::find(takeable.begin(), takeable.end(), taken);
    if (s == 0 || t == takeable.end()) return false;
    takeable.erase(t);
    hand[s] = static_cast<std::uint8_t>(taken);
  }
  return true;
}

}  // namespace

bool isSumClaim(int declared, int code) {
  return (declared == D::None && code == D::SameSuit) ||
         (declared == D::SameSuit && (code == D::Equal || code == D::NotEnough));
}

bool mayAnswer(int declared, int answer) {
  switch (declared) {
    case D::None: return answer >= D::White && answer <= D::TrisOrPoker;
    case D::White: return answer == D::White || answer == D::Ok;
    case D::SameSuit: return answer == D::Ok || answer == D::Equal || answer == D::NotEnough;
    case D::Straight: return answer == D::Ok || answer == D::Equal || answer == D::Straight;
    case D::TrisOrPoker: return answer == D::Ok || answer == D::Show || answer == D::TrisOrPoker;
    default: return false;
  }
}

HandRow dealtHand(const Pack& deck, int player, int dealer) {
  HandRow h{};
  const int first = player == dealer ? 13 : 1;
  for (int s = 1; s <= 12; ++s) h[s] = static_cast<std::uint8_t>(deck[first + s - 1]);
  return h;
}

HandAudit auditHand(const HandRecord& r, const std::array<PackKeys, 3>& keys) {
  const int host = r.hostPlayer, guest = other(host);
  const int dealer = r.dealer, adversary = other(dealer);
  const ShuffleAudit s = auditShuffle(r.shuffle, keys[host], keys[guest]);
  switch (s.fault) {
    case ShuffleFault::None: break;
    case ShuffleFault::HostRound1: return {HandFault::PackOrderFixed, host, {}};
    case ShuffleFault::GuestRound2: return {HandFault::PackOrderFixed, guest, {}};
    case ShuffleFault::HostRound3: return {HandFault::KeysDoNotOpen, host, {}};
    case ShuffleFault::GuestRound4: return {HandFault::KeysDoNotOpen, guest, {}};
  }
  for (int p = 1; p <= 2; ++p)
    for (int j = 0; j < kCards; ++j)
      if (r.revealed[p][j] && *r.revealed[p][j] != keys[p].perCard[j]) return {HandFault::KeysDoNotOpen, p, {}};

  std::array<HandRow, 3> hands{};
  for (int p = 1; p <= 2; ++p) hands[p] = dealtHand(s.deck, p, dealer);
  if (!supported(r.declared, hands[adversary], nullptr)) return {HandFault::DeclarationUnsupported, adversary, s.deck};
  if (!supported(r.answered, hands[dealer], &r.declared)) return {HandFault::DeclarationUnsupported, dealer, s.deck};

  // The adversary exchanges first (its "White" is declared before the answer).
  std::vector<CardId> takeable(s.deck.begin() + 25, s.deck.begin() + 30);
  for (int p : {adversary, dealer}) {
    const Claim& claim = p == adversary ? r.declared : r.answered;
    if (p == dealer) takeable.insert(takeable.end(), s.deck.begin() + 30, s.deck.end());
    const bool mayExchange = claim.code == D::White;
    if ((!mayExchange && !r.exchanges[p].empty()) || !exchange(hands[p], r.exchanges[p], takeable))
      return {HandFault::ExchangeNotAllowed, p, s.deck};
  }

  if (r.tricks.size() > 12) return {HandFault::CardNotHeld, adversary, s.deck};
  for (const auto& [lead, follow] : r.tricks) {
    const int ls = slotOf(hands[adversary], lead);
    if (ls == 0) return {HandFault::CardNotHeld, adversary, s.deck};
    hands[adversary][ls] = static_cast<std::uint8_t>(lead + kPlayed);
    const int fs = slotOf(hands[dealer], follow);
    if (fs == 0) return {HandFault::CardNotHeld, dealer, s.deck};
    if (!mayPlay(hands[dealer], lead, follow)) return {HandFault::SuitNotFollowed, dealer, s.deck};
    hands[dealer][fs] = static_cast<std::uint8_t>(follow + kPlayed);
  }
  return {HandFault::None, 0, s.deck};
}

std::string faultText(HandFault f) {
  switch (f) {
    case HandFault::None: return "";
    case HandFault::PackOrderFixed:
      return QT_TRANSLATE_NOOP("rov", "The other program tried to fix the order of the pack; the hand is not scored");
    case HandFault::KeysDoNotOpen:
      return QT_TRANSLATE_NOOP("rov", "The other program's keys do not open the pack; the hand is not scored");
    case HandFault::CardNotHeld:
      return QT_TRANSLATE_NOOP("rov", "The other program played a card it did not hold; the hand is not scored");
    case HandFault::SuitNotFollowed:
      return QT_TRANSLATE_NOOP("rov", "The other program did not follow suit; the hand is not scored");
    case HandFault::DeclarationUnsupported:
      return QT_TRANSLATE_NOOP("rov", "The other program declared what its hand does not hold; the hand is not scored");
    case HandFault::ExchangeNotAllowed:
      return QT_TRANSLATE_NOOP("rov", "The other program exchanged cards it may not; the hand is not scored");
  }
  return "";
}

}  // namespace rov::net
