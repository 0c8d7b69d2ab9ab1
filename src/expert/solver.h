// The exact solver of trick play with every card known: the same player leads
// all the remaining tricks, the other must follow suit, and each side plays to
// take the most tricks. Alpha-beta search over neighbouring-card groups with a
// transposition table; a position's value never depends on how it was reached,
// so the table stays valid from one deal and one decision to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "expert/card_set.h"

namespace rov::expert {

// One card of each group of h's cards that no card of `live` outside h separates in
// strength (they take and lose the same tricks): the strongest of the group.
CardSet groupHeadsOf(CardSet h, CardSet live);

class Solver {
 public:
  // A table of 2^tableBits entries of 8 bytes (2^13 at the least), made at the first search:
  // a program's engine that never decides costs no memory.
  explicit Solver(int tableBits = 19);

  // The tricks the leader takes of those left (one per card in each hand; the hands are
  // the same size) when both sides play perfectly.
  int leaderTricks(CardSet leader, CardSet follower);
  // The same once the leader has led `led`, which `leader` no longer holds.
  int leaderTricksAfterLead(CardSet leader, CardSet follower, CardId led);

  std::uint64_t nodes() const { return nodes_; }

 private:
  // A position as the search reads it: its key (the two hands) and the bounds known.
  struct Entry {
    std::uint64_t key = 0;
    std::int8_t lower = 0, upper = 0;
  };
  void makeTable();
  std::uint64_t* bucketOf(std::uint64_t hash);  // two words
  bool find(std::uint64_t key, Entry& out);
  void keep(const Entry& entry);
  int search(std::uint32_t L, std::uint32_t F, int alpha, int beta);
  int answer(std::uint32_t L, std::uint32_t F, int led, int alpha, int beta);

  int bucketBits_;
  std::vector<std::uint64_t> table_;
  std::uint64_t nodes_ = 0;
};

// The tricks of those left that `me` takes with every card known, `me` leading them or not.
int tricksOf(Solver& solver, CardSet me, CardSet them, bool leads);

}  // namespace rov::expert
