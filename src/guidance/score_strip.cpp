// The score strip's figures, read from the match record.
#include "guidance/score_strip.h"

#include <algorithm>

#include "rules/hand_scoring.h"

namespace rov {

ScoreStrip scoreStrip(const Game& g) {
  ScoreStrip s;
  s.game = std::clamp<int>(g.gameNumber, 1, 3);
  for (int p = 1; p <= 2; ++p) s.scores[p] = g.gameScores[s.game][p];
  s.target = gameThreshold(s.game);
  return s;
}

}  // namespace rov
