// The scoring rules: the eight rows of a hand, the decision of a game, the end
// of the match and the result window's menu states that follow from them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/match_state.h"
#include "base/translatable.h"

namespace rov {

enum Row { HONORS = 1, CARDS, ALL, POINTS, LAST, PICCA, RIPICCA, TOTAL };
// The rows' labels on the result sheet, marked for the translators.
inline constexpr std::array<std::string_view, 9> rowLabels{"",
                                                           QT_TRANSLATE_NOOP("rov", "HONORS"),
                                                           QT_TRANSLATE_NOOP("rov", "CARDS"),
                                                           QT_TRANSLATE_NOOP("rov", "ALL"),
                                                           QT_TRANSLATE_NOOP("rov", "POINTS"),
                                                           QT_TRANSLATE_NOOP("rov", "LAST"),
                                                           QT_TRANSLATE_NOOP("rov", "PICCA"),
                                                           QT_TRANSLATE_NOOP("rov", "RIPICCA"),
                                                           QT_TRANSLATE_NOOP("rov", "TOTAL")};

// What a row that scores all or nothing is worth: more than half the cards, all the tricks,
// the last trick, picca and ripicca (0 for the rows that count).
inline constexpr std::array<std::int16_t, 9> rowBonus{0, 0, 10, 40, 0, 2, 30, 60, 0};

// Fills handScores for both players from the hand's honours, cards and tricks
// and adds the hand to the match sums honorsSoFar and trickPointsSoFar.
// turnPlayer holds the dealer once the tricks are over.
void scoreHand(MatchState& m);

// The points that end game g: 150 in the Game and the Return game, 220 in the Final game.
int gameThreshold(int game);
// The winner of game g at scores a and b, or 0 while it is undecided (a tie never decides).
int gameWinner(int game, int a, int b);

enum class MatchOutcome { Undecided, GameWon, MatchOver };
// What a decided game means for the match: after the Game, or a Return game
// won by the other player, the match goes on; otherwise it is over.
MatchOutcome matchOutcome(int game, const std::array<std::uint8_t, 4>& gameWinners);

// The menu items after a hand; continueItem empty means it keeps its state.
struct MenuStates {
  std::optional<bool> continueItem;
  bool newGame;
  bool replay;
};
MenuStates menuStates(MatchOutcome outcome);

}  // namespace rov
