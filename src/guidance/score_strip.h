// The score strip under the table ("Show the score on the table"): the two game
// scores of the game being played, which game it is and the points that end it.
#pragma once

#include <array>

#include "base/game.h"

namespace rov {

struct ScoreStrip {
  std::array<int, 3> scores{};  // (1..2) the game scores, as the result window's running score has them
  int game = 1;                 // 1 Game, 2 Return game, 3 Final game
  int target = 150;             // the points that end it
  bool operator==(const ScoreStrip&) const = default;
};

ScoreStrip scoreStrip(const Game& g);

}  // namespace rov
