// What the end of a hand is worth to a player in the match as it stands: the
// hand scored by the game's own scoring (the eight rows, PICCA and RIPICCA),
// then the game and the match decided by the game's own rules. A hand that wins
// the game, or the match, is worth more than its points.
#pragma once

#include <array>

#include "base/match_state.h"

namespace rov::expert {

inline constexpr double kGameBonus = 60;
inline constexpr double kMatchBonus = 200;

// What deciding a game or the match is worth beside the hand's points.
struct Bonuses {
  double game = kGameBonus;
  double match = kMatchBonus;
};

// The worth for `seat` of the hand in `m` (its honours already in honorPoints) ending with
// `seat` taking `tricks` of the twelve: its total less the other's, plus or minus the bonus
// of a game or match this hand decides.
double handValue(const MatchState& m, int seat, int tricks, Bonuses bonuses = {});

// handValue for 0..12 tricks.
std::array<double, 13> valuesByTricks(const MatchState& m, int seat, Bonuses bonuses = {});

}  // namespace rov::expert
