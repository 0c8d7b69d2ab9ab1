// The duel's matches: the deal, the declaration and its answer, the exchange
// after "White", twelve tricks and the scoring, each by the game's own rules;
// the players decide from what they may know.
#include "duel/duel.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "base/card_drawing.h"
#include "deal/deal.h"
#include "declarations/computer_decisions.h"
#include "duel/declarations.h"
#include "duel/offstage_game.h"
#include "expert/expert.h"
#include "expert/rule_tables.h"
#include "play/card_choice.h"
#include "rules/combinations.h"
#include "rules/exchange_plan.h"
#include "rules/hand_scoring.h"
#include "rules/hand_sort.h"
#include "rules/trick_rules.h"

namespace rov::duel {

using expert::CardSet;

std::string_view nameOf(Kind k) {
  switch (k) {
    case Kind::Expert: return "expert";
    case Kind::FirstExpert: return "expert-1";
    default: return "classic";
  }
}

std::optional<Kind> kindNamed(std::string_view name) {
  for (Kind k : {Kind::Classic, Kind::Expert, Kind::FirstExpert})
    if (name == nameOf(k)) return k;
  return std::nullopt;
}

namespace {

// The first card of the set of `size` the computer's search finds, and the size found.
std::pair<CardId, int> setOf(const HandRow& row, int size) {
  const SetFound f = findSet(row, size, 0);
  return {f.slot ? row[f.slot] : 0, f.count};
}

expert::HandFacts factsOf(CardSet hand) { return expert::handFacts(hand); }

// The Classic computer's answers to a straight and a set: the longest last run of the run
// scan, and the set search for a poker, then a tris.
Straight classicStraight(const HandRow& row) {
  const Runs r = runScan(row);
  return {r.bestSuit, r.bestSuit ? r.length[r.bestSuit] : 0, r.bestSuit ? r.top[r.bestSuit] : 0};
}
BestSet classicSet(const HandRow& row) {
  auto [card, size] = setOf(row, 4);
  if (size != 4) std::tie(card, size) = setOf(row, 3);
  if (size < 3 || card == 0) return {};
  return {card, size};
}

class Player : public DeclarationSeat {
 public:
  virtual CardId play(const Hand& h, int seat, CardId led) = 0;
  // True when the last decision had more than one choice.
  bool choseLast = false;

 protected:
  Game& rules() { return offstage_.game(); }
  explicit Player(std::uint64_t seed) : offstage_(seed) {}
  OffstageGame offstage_;
};

// The computer as designed, through its own procedures and rules, from either seat.
class ClassicPlayer final : public Player {
 public:
  explicit ClassicPlayer(std::uint64_t seed) : Player(seed) {}

  expert::DeclarationChoice declare(const Hand& h, int seat) override {
    choseLast = false;
    const expert::HandFacts f = factsOf(expert::unplayedOf(h.rows[seat]));
    if (f.poker) return {Declaration::TrisOrPoker, 0, 4, f.poker};
    if (f.white) return {Declaration::White, 0};
    return {Declaration::SameSuit, suitToDeclare(f.suitTotal).suit};
  }
  expert::SumAnswer answerSum(const Hand& h, int seat, int sum) override {
    choseLast = false;
    const expert::HandFacts f = factsOf(expert::unplayedOf(h.rows[seat]));
    const SumAnswer a = answerToSum(f.suitTotal, sum);
    return {static_cast<Declaration::Code>(a.code), a.suit};
  }
  Straight straightToShow(const Hand& h, int seat) override { return classicStraight(h.rows[seat]); }
  BestSet setToShow(const Hand& h, int seat) override { return classicSet(h.rows[seat]); }
  Pairs exchange(const Hand& h, int seat) override {
    choseLast = false;
    PackRow pack{};
    for (int k = 1; k <= 8; ++k) pack[k] = static_cast<std::uint8_t>(h.pack[k]);
    // Seen from the computer's seat: dealer 1 means the other player deals.
    const ComputerExchange plan = planComputerExchange(h.rows[seat], pack, h.packMarks, seat == h.dealer ? 2 : 1);
    Pairs p;
    p.slots.assign(plan.lowCards.begin(), plan.lowCards.begin() + plan.count);
    p.positions.assign(plan.takeable.begin(), plan.takeable.begin() + plan.count);
    return p;
  }
  CardId play(const Hand& h, int seat, CardId led) override {
    choseLast = false;
    Game& g = rules();
    g.hands[2] = h.rows[seat];
    g.trickLeader = static_cast<std::uint8_t>(led ? 1 : 2);
    g.trickCards[1] = static_cast<std::uint8_t>(led);
    if (!offstage_.run(scelgo_carta_da_giocare(g))) throw std::logic_error("the card choice waited");
    return g.chosenCard;
  }
};

class ExpertPlayer final : public Player {
 public:
  ExpertPlayer(std::uint64_t seed, expert::Style style) : Player(seed), engine_(seed, style) {}

  expert::DeclarationChoice declare(const Hand& h, int seat) override {
    expert::DeclarationView v;
    v.seat = seat;
    v.mine = expert::unplayedOf(h.rows[seat]);
    v.match = *h.match;
    v.maxPairs = exchangeLimit(seat == h.dealer);
    choseLast = true;
    return engine_.chooseDeclaration(v, [](CardSet hand) { return factsOf(hand); });
  }
  expert::SumAnswer answerSum(const Hand& h, int seat, int sum) override {
    choseLast = false;
    const expert::HandFacts f = factsOf(expert::unplayedOf(h.rows[seat]));
    return expert::expertAnswerToSum(f.suitTotal, f.suitCount, sum);
  }
  // As the game's Expert answers: its best straight and set, or the first Expert the Classic's.
  Straight straightToShow(const Hand& h, int seat) override {
    choseLast = false;
    const HandRow& row = h.rows[seat];
    return engine_.style().everyDeclaration ? bestStraight(row) : classicStraight(row);
  }
  BestSet setToShow(const Hand& h, int seat) override {
    choseLast = false;
    const HandRow& row = h.rows[seat];
    return engine_.style().everyDeclaration ? bestSet(row, 10) : classicSet(row);
  }
  Pairs exchange(const Hand& h, int seat) override {
    expert::ExchangeView v;
    v.seat = seat;
    v.leads = seat == h.leader;
    v.mine = expert::unplayedOf(h.rows[seat]);
    v.pack = h.pack;
    for (int k = 1; k <= 8; ++k)
      if (h.packMarks[k] == "M" || h.packMarks[k] == "m") v.takeable |= static_cast<std::uint8_t>(1 << (k - 1));
    v.maxPairs = exchangeLimit(seat == h.dealer);
    CardSet packCards = 0;
    for (int k = 1; k <= 8; ++k) packCards |= expert::bitOf(h.pack[k]);
    v.theirs = expert::kAllCards & ~(v.mine | packCards);  // the pack lies face up
    v.theirCount = 12;
    v.match = *h.match;
    choseLast = true;
    const expert::ExchangePlan plan = engine_.chooseExchange(v);
    Pairs p;
    for (std::size_t i = 0; i < plan.give.size(); ++i) {
      for (int s = 1; s <= 12; ++s)
        if (h.rows[seat][s] == plan.give[i]) p.slots.push_back(s);
      p.positions.push_back(plan.take[i]);
    }
    return p;
  }
  CardId play(const Hand& h, int seat, CardId led) override {
    const expert::Knowledge k = expert::knowledgeOf(seat, h.leader, h.rows[seat], h.rows[3 - seat], h.seen, led,
                                                    h.tricks[seat], h.tricks[3 - seat], *h.match);
    choseLast = expert::countOf(led ? expert::legalReplies(k.mine, led) : k.mine) > 1;
    return engine_.chooseCard(k);
  }

 private:
  expert::Expert engine_;
};

std::unique_ptr<Player> makePlayer(Kind k, std::uint64_t seed) {
  if (k == Kind::Expert) return std::make_unique<ExpertPlayer>(seed, expert::Style{});
  if (k == Kind::FirstExpert) return std::make_unique<ExpertPlayer>(seed, expert::firstExpert());
  return std::make_unique<ClassicPlayer>(seed);
}

}  // namespace

std::unique_ptr<DeclarationSeat> declarationSeat(Kind k, std::uint64_t seed) { return makePlayer(k, seed); }

namespace {

void markPlayed(HandRow& row, CardId c) {
  for (int s = 1; s <= 12; ++s)
    if (row[s] == c) {
      row[s] = static_cast<std::uint8_t>(c + kPlayed);
      return;
    }
  throw std::logic_error("a card not in the hand was played");
}

class Match {
 public:
  Match(Kind a, Kind b, std::uint64_t seed, int seatOfA)
      : seatOfA_(seatOfA), deals_(seed), shuffle_(seed * 2654435761u + 17) {
    // Seeded by side, not by seat: two players of one kind play the twin with their own
    // samples, so a mirror match is no copy of its twin.
    const std::uint64_t base = seed * 0x9E3779B97F4A7C15ull;
    players_[seatOfA] = makePlayer(a, base + 1);
    players_[3 - seatOfA] = makePlayer(b, base + 2);
  }

  MatchResult play() {
    MatchState& m = match_;
    m.dealer = static_cast<std::uint8_t>(shuffle_.uniform() < 0.5 ? 1 : 2);
    m.gameNumber = 1;
    m.handNumber = 1;
    for (int hand = 0; hand < 500; ++hand) {
      if (const int w = playHand()) {
        result_.aWon = w == seatOfA_;
        return result_;
      }
      m.dealer = static_cast<std::uint8_t>(3 - m.dealer);
    }
    throw std::logic_error("a match of 500 hands");
  }

 private:
  // A decision's time counts when the seat had more than one choice.
  void timed(int seat, double ms) {
    if (players_[seat]->choseLast) (seat == seatOfA_ ? result_.decisionMsA : result_.decisionMsB).push_back(ms);
  }

  template <class F>
  auto decide(int seat, F f) {
    const double start = threadMs();
    auto r = f(*players_[seat]);
    timed(seat, threadMs() - start);
    return r;
  }

  // Plays one hand; the winner of the match once it is over, else 0.
  int playHand() {
    MatchState& m = match_;
    m.handScores = {};
    m.honorPoints = {};
    m.cardsTaken = {};
    m.trickPoints.clear();
    Game& dealing = deals_.game();
    Mescola(dealing.deck, dealing.workCards, shuffle_);
    Hand h = dealtHand(deals_, dealing.deck, m.dealer, m);
    playDeclarations(h, {nullptr, players_[1].get(), players_[2].get()},
                     [this](int seat, double ms) { timed(seat, ms); });

    const int L = h.leader, F = h.dealer;
    for (int trick = 0; trick < 12; ++trick) {
      const CardId lead = decide(L, [&](Player& p) { return p.play(h, L, 0); });
      if (!expert::holds(expert::unplayedOf(h.rows[L]), lead)) throw std::logic_error("an unplayable lead");
      markPlayed(h.rows[L], lead);
      const CardId answer = decide(F, [&](Player& p) { return p.play(h, F, lead); });
      if (!expert::holds(expert::unplayedOf(h.rows[F]), answer) || !mayPlay(h.rows[F], lead, answer))
        throw std::logic_error("an answer against the duty to follow suit");
      markPlayed(h.rows[F], answer);
      if (Seme(answer) != Seme(lead)) h.seen.voids[F] |= static_cast<std::uint8_t>(1 << (Seme(lead) - 1));
      ++h.tricks[trickWinnerOf(L, lead, answer)];
    }

    for (int p = 1; p <= 2; ++p) {
      m.cardsTaken[p] = static_cast<std::uint8_t>(2 * h.tricks[p]);
      m.trickPoints(p, m.handNumber) = static_cast<float>(h.tricks[p]);
    }
    m.turnPlayer = m.dealer;
    scoreHand(m);
    const int g = m.gameNumber;
    for (int p = 1; p <= 2; ++p)
      m.gameScores[g][p] = static_cast<std::int16_t>(m.gameScores[g][p] + m.handScores[p][TOTAL]);
    const int a = seatOfA_, b = 3 - seatOfA_;
    ++result_.hands;
    if (m.handScores[a][TOTAL] > m.handScores[b][TOTAL]) ++result_.handsWonByA;
    result_.pointsA += m.handScores[a][TOTAL];
    result_.pointsB += m.handScores[b][TOTAL];

    const int w = gameWinner(g, m.gameScores[g][1], m.gameScores[g][2]);
    if (w == 0) {
      ++m.handNumber;
      return 0;
    }
    m.gameWinners[g] = static_cast<std::uint8_t>(w);
    if (matchOutcome(g, m.gameWinners) == MatchOutcome::MatchOver) return w;
    ++m.gameNumber;
    m.handNumber = 1;
    return 0;
  }

  int seatOfA_;
  OffstageGame deals_;
  SeededRandom shuffle_;
  std::array<std::unique_ptr<Player>, 3> players_;
  MatchState match_;
  MatchResult result_;
};

}  // namespace

MatchResult playMatch(Kind a, Kind b, std::uint64_t seed, int seatOfA) { return Match(a, b, seed, seatOfA).play(); }

MatchResult duelMatch(Kind a, Kind b, std::uint64_t seed, int i) {
  return playMatch(a, b, seed + static_cast<std::uint64_t>(i / 2), i % 2 == 0 ? 1 : 2);
}

void DuelSummary::add(const MatchResult& r) {
  ++matches;
  aWon += r.aWon ? 1 : 0;
  hands += r.hands;
  handsWonByA += r.handsWonByA;
  pointsA += r.pointsA;
  pointsB += r.pointsB;
  decisionMsA.insert(decisionMsA.end(), r.decisionMsA.begin(), r.decisionMsA.end());
  decisionMsB.insert(decisionMsB.end(), r.decisionMsB.begin(), r.decisionMsB.end());
}

namespace {

// The median and 99th percentile of decision times, "median M ms, p99 Q ms".
std::string timesText(std::vector<double> ms) {
  auto quantile = [&ms](double q) {
    if (ms.empty()) return 0.0;
    const std::size_t i = std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())));
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(i), ms.end());
    return ms[i];
  };
  char buf[64];
  std::snprintf(buf, sizeof buf, "median %.2f ms, p99 %.2f ms", quantile(0.5), quantile(0.99));
  return buf;
}

}  // namespace

std::string DuelSummary::line(Kind a, Kind b) const {
  const double perHand = hands ? 1.0 / hands : 0.0;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "%s won %d of %d matches (%.1f %%), hands won %.1f %%, mean points per hand %.1f vs %.1f",
                std::string(nameOf(a)).c_str(), aWon, matches, matches ? 100.0 * aWon / matches : 0.0,
                100.0 * handsWonByA * perHand, pointsA * perHand, pointsB * perHand);
  return std::string(buf) + ", decisions: " + std::string(nameOf(a)) + " " + timesText(decisionMsA) + "; " +
         std::string(nameOf(b)) + " " + timesText(decisionMsB);
}

std::string marginText(const std::vector<MatchResult>& m) {
  // The ratio of the pairs' summed margins to their summed hands, its error by the delta method.
  std::vector<double> margin, hands;
  for (std::size_t i = 0; i + 1 < m.size(); i += 2) {
    margin.push_back(static_cast<double>(m[i].pointsA - m[i].pointsB + m[i + 1].pointsA - m[i + 1].pointsB));
    hands.push_back(static_cast<double>(m[i].hands + m[i + 1].hands));
  }
  double sumMargin = 0, sumHands = 0;
  for (std::size_t j = 0; j < margin.size(); ++j) {
    sumMargin += margin[j];
    sumHands += hands[j];
  }
  const double mean = sumHands > 0 ? sumMargin / sumHands : 0;
  double spread = 0;
  for (std::size_t j = 0; j < margin.size(); ++j) spread += std::pow(margin[j] - mean * hands[j], 2);
  const double n = static_cast<double>(margin.size());
  const double error = n > 1 && sumHands > 0 ? std::sqrt(spread * n / (n - 1)) / sumHands : 0;
  char buf[96];
  std::snprintf(buf, sizeof buf, ", margin %+.2f \u00b1 %.2f points per hand", mean, error);
  return buf;
}

}  // namespace rov::duel
