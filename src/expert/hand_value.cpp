// The worth of a hand's end, from the game's scoring and match decision.
#include "expert/hand_value.h"

#include "rules/hand_scoring.h"

namespace rov::expert {

double handValue(const MatchState& m, int seat, int tricks, Bonuses bonuses) {
  MatchState s = m;
  const int other = 3 - seat;
  s.cardsTaken[seat] = static_cast<std::uint8_t>(2 * tricks);
  s.cardsTaken[other] = static_cast<std::uint8_t>(2 * (12 - tricks));
  s.trickPoints(seat, s.handNumber) = static_cast<float>(tricks);
  s.trickPoints(other, s.handNumber) = static_cast<float>(12 - tricks);
  s.turnPlayer = s.dealer;  // as after the tricks: the dealer played last
  scoreHand(s);
  const int g = s.gameNumber;
  std::array<int, 3> score{};
  for (int p = 1; p <= 2; ++p) score[p] = s.gameScores[g][p] + s.handScores[p][TOTAL];
  double value = s.handScores[seat][TOTAL] - s.handScores[other][TOTAL];
  if (const int w = gameWinner(g, score[1], score[2])) {
    s.gameWinners[g] = static_cast<std::uint8_t>(w);
    const double bonus = matchOutcome(g, s.gameWinners) == MatchOutcome::MatchOver ? bonuses.match : bonuses.game;
    value += w == seat ? bonus : -bonus;
  }
  return value;
}

std::array<double, 13> valuesByTricks(const MatchState& m, int seat, Bonuses bonuses) {
  std::array<double, 13> v{};
  for (int t = 0; t <= 12; ++t) v[t] = handValue(m, seat, t, bonuses);
  return v;
}

}  // namespace rov::expert
