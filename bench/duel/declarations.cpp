// The duel's declarations: the declared combination checked against the hand,
// the answer, the honours by the comparison rules, and the cards each player
// has seen shown.
#include "duel/declarations.h"

#include <time.h>

#include <stdexcept>

#include "base/card_drawing.h"
#include "deal/deal.h"
#include "expert/rule_tables.h"
#include "rules/hand_sort.h"

namespace rov::duel {

using expert::CardSet;

// CPU time rather than wall time, so a decision's cost leaves out spells when the thread is not
// running. Only the difference of two calls on one thread has a meaning; 1 s and 500,000,000 ns
// come to 1500 ms.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Overwrites the deck and dealer of the game inside deals and runs its deal to the end; a deal
// that stops to wait is an error here. The leader is the other seat: 3 - 1 is 2 and 3 - 2 is 1.
// The hand keeps a pointer to match, which must outlive it.
Hand dealtHand(OffstageGame& deals, const Pack& pack, int dealer, MatchState& match) {
  Game& g = deals.game();
  g.deck = pack;
  g.dealer = static_cast<std::uint8_t>(dealer);
  if (!deals.run(daicarte(g))) throw std::logic_error("the deal waited");
  Hand h;
  h.dealer = dealer;
  h.leader = 3 - dealer;
  h.match = &match;
  h.rows[1] = g.hands[1];
  h.rows[2] = g.hands[2];
  for (int k = 1; k <= 8; ++k) h.pack[k] = g.tablePack[k];
  h.packMarks = packMarks(g);
  return h;
}

namespace {

// The cards of a straight: its suit's cards from top - length + 1 to top.
CardSet straightCards(int length, CardId top) {
  // Length 3 and top 10 give cards 10, 9 and 8. Length 0 gives the empty set, which is how a
  // dealer without a straight passes through run(). The suit is not checked here.
  CardSet s = 0;
  for (int i = 0; i < length; ++i) s |= expert::bitOf(top - i);
  return s;
}

CardSet suitOf(CardSet hand, int suit) { return hand & expert::ruleTables().suit[suit]; }

// The value of c in all four suits, held or not; callers intersect it with a hand.
CardSet rankOf(CardId c) {
  CardSet s = 0;
  for (int suit = 1; suit <= 4; ++suit) s |= expert::bitOf(cardOf(ValCarta(c), suit));
  return s;
}

class Sequence {
 public:
  Sequence(Hand& h, const std::array<DeclarationSeat*, 3>& seats, const std::function<void(int, double)>& decided)
      : h_(h), seats_(seats), decided_(decided) {}

  // The elapsed time is taken before decided_ is called, so the listener's own work is not
  // counted. The listener hears of a decision before the same seat is asked for another, which
  // lets it look at the state that decision left in the player.
  template <class F>
  auto decide(int seat, F f) {
    const double start = threadMs();
    auto r = f(*seats_[seat]);
    if (decided_) decided_(seat, threadMs() - start);
    return r;
  }

  // The exchange after "White": each pair swaps a hand card for a pack card still covered.
  void exchange(int seat) {
    const Pairs p = decide(seat, [&](DeclarationSeat& s) { return s.exchange(h_, seat); });
    if (p.slots.size() != p.positions.size()) throw std::logic_error("an exchange of unequal parts");
    for (std::size_t i = 0; i < p.slots.size(); ++i) {
      const int s = p.slots[i], k = p.positions[i];
      // A position taken is marked with the seat's number below, for example "1", so it fails this
      // test afterwards: neither a second pair nor the dealer's later exchange can take back a
      // card given away.
      if (h_.packMarks[k] != "M" && h_.packMarks[k] != "m") throw std::logic_error("a discarded card taken back");
      const CardId given = h_.rows[seat][s];
      h_.rows[seat][s] = static_cast<std::uint8_t>(h_.pack[k]);
      h_.pack[k] = given;
      h_.packMarks[k] = std::to_string(seat);
    }
    // Sorted only after the last swap, since the slots in p refer to the order the seat saw when
    // it decided.
    sortHand(h_.rows[seat]);
    // Assigned, not added: the cards given away are no longer in the hand, and the whole new hand
    // counts as shown.
    h_.seen.shown[seat] = expert::unplayedOf(h_.rows[seat]);
    h_.seen.packSeen = true;
    h_.seen.pack = 0;
    for (int k = 1; k <= 8; ++k) h_.seen.pack |= expert::bitOf(h_.pack[k]);
  }

  DeclarationsPlayed run() {
    MatchState& m = *h_.match;
    const int a = h_.leader, d = h_.dealer;
    // Both hands as they were before an exchange. The leader's exchange leaves the dealer's row
    // alone, so handD still holds when a White dealer shows it.
    const CardSet handA = expert::unplayedOf(h_.rows[a]), handD = expert::unplayedOf(h_.rows[d]);
    DeclarationsPlayed out;
    const expert::DeclarationChoice decl = out.declared =
        decide(a, [&](DeclarationSeat& s) { return s.declare(h_, a); });
    if (decl.code == Declaration::TrisOrPoker) {
      // A size or card left at 0 stands for a poker: four cards, of the value found in the
      // leader's own hand.
      const int size = decl.size ? decl.size : 4;
      const CardId card = decl.card ? decl.card : expert::handFacts(handA).poker;
      if (!card || expert::countOf(rankOf(card) & handA) < size) throw std::logic_error("a set declared without it");
      const BestSet shown = out.setShown = decide(d, [&](DeclarationSeat& s) { return s.setToShow(h_, d); });
      // Shows each card of that value in the hand, so a declared tris also reveals a fourth card
      // if it is held.
      h_.seen.shown[a] |= rankOf(card) & handA;
      const Outcome o = setOutcome(size, card, shown.size, shown.card);
      if (o.winner == 2) {
        m.honorPoints[d] = static_cast<std::uint8_t>(o.points);  // only the winner keeps points
        h_.seen.shown[d] |= rankOf(shown.card) & handD;
      } else {
        m.honorPoints[a] = trisPoints[size];
      }
    } else if (decl.code == Declaration::Straight) {
      const CardSet run = straightCards(decl.size, decl.card);
      // The run must lie in the hand and in the declared suit; the second test also stops
      // consecutive card numbers that cross from one suit into another.
      if (decl.size < 3 || (run & handA) != run || (run & expert::ruleTables().suit[decl.suit]) != run)
        throw std::logic_error("a straight declared without it");
      const Straight shown = out.straightShown = decide(d, [&](DeclarationSeat& s) { return s.straightToShow(h_, d); });
      h_.seen.shown[a] |= run;
      const Outcome o = straightOutcome(decl.size, decl.card, shown.length, shown.top);
      if (o.winner == 1) m.honorPoints[a] = static_cast<std::uint8_t>(o.points);
      if (o.winner == 2) m.honorPoints[d] = static_cast<std::uint8_t>(o.points);
      // The dealer's straight stays hidden when it loses. On a tie nobody gets points, but both
      // straights are seen.
      if (o.winner != 1) h_.seen.shown[d] |= straightCards(shown.length, shown.top) & handD;
    } else if (decl.code == Declaration::White) {
      if (!isWhite(h_.rows[a])) throw std::logic_error("a White declared with face cards");
      h_.seen.shown[a] = handA;
      m.honorPoints[a] = static_cast<std::uint8_t>(whiteOutcome(a).points);
      exchange(a);
      if (isWhite(h_.rows[d])) {  // a "White" answers a "White" only from a White hand
        out.dealerWhite = true;
        h_.seen.shown[d] = handD;
        m.honorPoints[d] = static_cast<std::uint8_t>(whiteOutcome(d).points);
        exchange(d);
      }
    } else {
      const SuitTotals ta = suitTotals(h_.rows[a]), td = suitTotals(h_.rows[d]);
      const int s = decl.suit;
      if (s < 1 || s > 4 || ta.count[s] == 0) throw std::logic_error("a suit declared without cards");
      // The dealer is told the sum alone, not the suit or the number of cards behind it.
      const expert::SumAnswer ans =
          *(out.sumAnswer = decide(d, [&](DeclarationSeat& p) { return p.answerSum(h_, d, ta.total[s]); }));
      const int t = ans.suit;
      const Outcome o = sumOutcome(ta.total[s], ta.count[s], t ? td.total[t] : 0, t ? td.count[t] : 0);
      if (o.winner == 1) m.honorPoints[a] = static_cast<std::uint8_t>(o.points);
      if (o.winner == 2) m.honorPoints[d] = static_cast<std::uint8_t>(o.points);
      // "Not enough" keeps the leader's suit hidden and "Ok" keeps the dealer's hidden; another
      // answer reveals both, as the two must be compared.
      if (ans.code != Declaration::NotEnough) h_.seen.shown[a] |= suitOf(handA, s);
      if (ans.code != Declaration::Ok) h_.seen.shown[d] |= suitOf(handD, t);
    }
    return out;
  }

 private:
  Hand& h_;
  const std::array<DeclarationSeat*, 3>& seats_;
  const std::function<void(int, double)>& decided_;
};

}  // namespace

DeclarationsPlayed playDeclarations(Hand& h, const std::array<DeclarationSeat*, 3>& seats,
                                    const std::function<void(int, double)>& decided) {
  return Sequence(h, seats, decided).run();
}

}  // namespace rov::duel
