// The scoring rules of a hand and of the match.
#include "rules/hand_scoring.h"

#include <cmath>

namespace rov {

namespace {
std::int16_t i16(double v) { return static_cast<std::int16_t>(v); }
}  // namespace

void scoreHand(MatchState& m) {
  for (int p = 1; p <= 2; ++p) {
    auto& row = m.handScores[p];
    row[HONORS] = m.honorPoints[p];
    m.honorsSoFar[p] = i16(m.honorsSoFar[p] + row[HONORS]);
    row[CARDS] = m.cardsTaken[p] > 12 ? rowBonus[CARDS] : 0;
    row[ALL] = m.cardsTaken[p] == 24 ? rowBonus[ALL] : 0;
    row[POINTS] = i16(std::nearbyint(m.trickPoints(p, m.handNumber)));
    m.trickPointsSoFar[p] = i16(m.trickPointsSoFar[p] + row[POINTS]);
    // The last trick's points go to the player who led, whoever took it.
    row[LAST] = (m.turnPlayer == 2) == (p == 1) ? rowBonus[LAST] : 0;
    row[TOTAL] = i16(row[HONORS] + row[CARDS] + row[ALL] + row[POINTS] + row[LAST]);
  }
  // Both players' sums hold this hand before either bonus is looked at.
  for (int p = 1; p <= 2; ++p) {
    const int q = 3 - p;
    auto& row = m.handScores[p];
    if (m.trickPointsSoFar[q] != 0) continue;
    if (m.trickPointsSoFar[p] >= 30) {
      row[PICCA] = rowBonus[PICCA];
      row[TOTAL] = i16(row[TOTAL] + row[PICCA]);
    }
    if (m.honorsSoFar[p] == 30) {
      row[RIPICCA] = rowBonus[RIPICCA];
      row[TOTAL] = i16(row[TOTAL] + row[RIPICCA]);
    }
  }
}

int gameThreshold(int game) { return game == 3 ? 220 : 150; }

int gameWinner(int game, int a, int b) {
  const int limit = gameThreshold(game);
  if ((a < limit && b < limit) || a == b) return 0;
  return b > a ? 2 : 1;
}

MatchOutcome matchOutcome(int game, const std::array<std::uint8_t, 4>& gameWinners) {
  if (game == 1) return MatchOutcome::GameWon;
  if (game == 2 && gameWinners[1] != gameWinners[2]) return MatchOutcome::GameWon;
  return MatchOutcome::MatchOver;
}

MenuStates menuStates(MatchOutcome outcome) {
  switch (outcome) {
    case MatchOutcome::Undecided: return {true, false, true};
    case MatchOutcome::GameWon: return {std::nullopt, true, true};
    case MatchOutcome::MatchOver: return {false, true, false};
  }
  return {true, false, true};
}

}  // namespace rov
