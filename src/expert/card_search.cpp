// The card search: samples of the hidden cards, each solved for every move.
#include "expert/card_search.h"

#include <algorithm>

#include "expert/hand_value.h"
#include "expert/rule_tables.h"

namespace rov::expert {

namespace {

// What one solve costs by the cards in hand, against one of twelve cards (measured on one
// core with the first solver: 0.18 ms for twelve cards, 0.065 for eleven, 0.037 for ten, 0.017
// for nine, and about half for each card less; the solver now takes 0.25, 0.11, 0.068 and
// 0.036, so the later tricks cost a little more than foreseen, and stay far inside the budget).
// A budget of work so foreseen gives the same samples on any machine, so a decision stays the
// same wherever it is made.
constexpr std::array<double, 13> kSolveCost = {0,     0.001, 0.001, 0.002, 0.003, 0.005, 0.01,
                                               0.021, 0.04,  0.095, 0.2,   0.36,  1};

}  // namespace

int samplesFor(const Style& style, const Knowledge& k, std::size_t moves) {
  const int cards = countOf(k.mine);
  if (style.fewerEarly && cards >= 10) return style.leastSamples * 3 / 5;
  const double perSample = kSolveCost[static_cast<std::size_t>(std::clamp(cards, 0, 12))] * static_cast<double>(moves);
  const int affordable = static_cast<int>(style.workBudget / perSample);
  return std::clamp(affordable, style.leastSamples, std::max(style.leastSamples, style.mostSamples));
}

CardSearch::CardSearch(Expert& expert, const Knowledge& k) : solver_(expert.solver()), random_(expert.random()), k_(k) {
  const CardSet legal = k.led ? legalReplies(k.mine, k.led) : k.mine;
  moves_ = cardsOf(groupHeadsOf(legal, kAllCards & ~k.elsewhere));
  if (moves_.size() <= 1) return;  // nothing to weigh
  values_ = valuesByTricks(k.match, k.seat, expert.style().bonuses);
  const int hidden = k.theirCount - countOf(k.theirsKnown);
  samples_ = hidden <= 0 || countOf(hiddenCandidates(k)) == hidden ? 1 : samplesFor(expert.style(), k, moves_.size());
  total_.assign(moves_.size(), 0.0);
}

bool CardSearch::step() {
  if (done_ >= samples_) return false;
  ++done_;
  const CardSet theirs = sampleTheirs(k_, random_);
  const int n = countOf(k_.mine);
  for (std::size_t m = 0; m < moves_.size(); ++m) {
    const CardId c = moves_[m];
    int mine = 0;
    if (k_.led == 0) {
      mine = solver_.leaderTricksAfterLead(k_.mine & ~bitOf(c), theirs, c);
    } else {
      const int won = holds(ruleTables().beats[k_.led], c) ? 1 : 0;
      mine = won + (n - 1) - solver_.leaderTricks(theirs, k_.mine & ~bitOf(c));
    }
    total_[m] += values_[std::clamp(k_.tricksMine + mine, 0, 12)];
  }
  return done_ < samples_;
}

CardId CardSearch::best() const {
  if (moves_.empty()) return 0;
  std::size_t best = 0;
  for (std::size_t m = 1; m < total_.size(); ++m) {
    if (total_[m] > total_[best] + 1e-9 || (total_[m] > total_[best] - 1e-9 && weakerFirst(moves_[m], moves_[best])))
      best = m;
  }
  return moves_[best];
}

CardId Expert::chooseCard(const Knowledge& k) {
  CardSearch search(*this, k);
  while (search.step()) {
  }
  random_ = search.random();
  return search.best();
}

}  // namespace rov::expert
