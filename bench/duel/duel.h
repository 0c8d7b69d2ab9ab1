// The duel: whole matches between two computer players, played from seeds with
// the game's own rules, each deal twice with the seats swapped so the cards'
// luck cancels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "duel/declarations.h"

namespace rov::duel {

// The Classic computer, the game's Expert, and the first Expert kept for comparison.
enum class Kind { Classic, Expert, FirstExpert };
std::string_view nameOf(Kind k);
std::optional<Kind> kindNamed(std::string_view name);

// A computer of kind k in the declarations, drawing from `seed`, as the duel seats it.
std::unique_ptr<DeclarationSeat> declarationSeat(Kind k, std::uint64_t seed);

// One match, side A in seat `seatOfA` (1 or 2). The match seed fixes every pack and the
// first dealer, so a match and its twin with the seats swapped see the same deals.
struct MatchResult {
  bool aWon = false;
  int hands = 0;
  int handsWonByA = 0;              // hands whose total was higher for A
  long pointsA = 0, pointsB = 0;    // totals summed over the hands
  std::vector<double> decisionMsA;  // CPU time of each of A's decisions that had a choice
  std::vector<double> decisionMsB;  // and of B's
};
MatchResult playMatch(Kind a, Kind b, std::uint64_t seed, int seatOfA);

struct DuelSummary {
  int matches = 0, aWon = 0, hands = 0, handsWonByA = 0;
  long pointsA = 0, pointsB = 0;
  std::vector<double> decisionMsA, decisionMsB;
  void add(const MatchResult& r);
  // "A won W of N matches (P %), hands won H %, mean points per hand X vs Y,
  // decisions: A median M ms, p99 Q ms; B median M ms, p99 Q ms"
  std::string line(Kind a, Kind b) const;
};

// A's margin over B in points per hand and its standard error over the duplicate pairs
// (matches 2j and 2j + 1 share their deals): ", margin M ± E points per hand".
std::string marginText(const std::vector<MatchResult>& matchesInOrder);

// Match i of a duel with seed S: the pair i / 2 shares the seed S + i / 2, and the second
// of a pair puts A in the other seat.
MatchResult duelMatch(Kind a, Kind b, std::uint64_t seed, int i);

}  // namespace rov::duel
