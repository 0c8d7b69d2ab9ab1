// The match state, shared by the table and the result window: who deals, the
// pack order, the counters of the hand, the score tables and the three requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/shuffle.h"

namespace rov {

using Flag = std::int16_t;  // -1 true, 0 false, as the two windows share them
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// trickPoints(p, hand): room for any hand number, so a 21st hand of a game is kept too.
class TrickPoints {
 public:
  float& operator()(int p, int hand) {
    auto& col = cols_[p];
    if (hand >= static_cast<int>(col.size())) col.resize(hand + 1, 0.0f);
    return col[hand];
  }
  float at(int p, int hand) const {
    const auto& col = cols_[p];
    return hand < static_cast<int>(col.size()) ? col[hand] : 0.0f;
  }
  void clear() {
    for (auto& col : cols_) col.assign(21, 0.0f);
  }
  TrickPoints() { clear(); }

 private:
  std::array<std::vector<float>, 3> cols_;
};

// A hand as the result window drew it: what it takes to draw it again the same way.
struct SheetColumn {
  int game = 1;
  int hand = 1;
  bool replayed = false;                              // it took the place of the hand before it
  std::array<std::array<std::int16_t, 9>, 3> rows{};  // handScores (1..2, 1..8 row)
  std::array<std::string, 3> names;                   // playerNames (1..2) as they were then
  bool operator==(const SheetColumn&) const = default;
};

struct MatchState {
  std::uint8_t gameNumber = 1;                // 1 Game, 2 Return game, 3 Final game
  std::uint8_t dealer = 0;                    // 1..2
  std::uint8_t turnPlayer = 0;                // 1..2, the player who moves next
  int handNumber = 0;                         // hand within the current game, from 1
  Pack deck{};                                // deck(1..32) in dealing order
  Pack dealtPack{};                           // the last hand's deck as dealt (and as the deal file was written)
  Pack workCards{};                           // scratch list
  std::array<std::uint8_t, 3> cardsTaken{};   // (1..2)
  TrickPoints trickPoints;                    // (1..2, hand)
  std::array<std::uint8_t, 3> honorPoints{};  // (1..2)
  std::array<std::array<std::int16_t, 9>, 3> handScores{};  // (1..2, 1..8 row)
  std::array<std::array<std::int16_t, 3>, 4> gameScores{};  // (1..3 game, 1..2)
  std::array<std::string, 3> playerNames{"", "Player", "Computer"};
  float centerX = 400, centerY = 300;
  Flag continueRequested = kFalse;
  Flag newMatchRequested = kFalse;
  Flag replayRequested = kFalse;

  // The result window's own match sums (cleared with gameScores).
  std::array<std::uint8_t, 4> gameWinners{};       // (1..3)
  std::array<std::int16_t, 3> honorsSoFar{};       // (1..2)
  std::array<std::int16_t, 3> trickPointsSoFar{};  // (1..2)

  // The end of a match and a new match alike: the game scores and the match sums to 0.
  void clearMatchScores() {
    gameScores = {};
    gameWinners = {};
    honorsSoFar = {};
    trickPointsSoFar = {};
  }

  // The result window's text state, kept from hand to hand as its drawing is:
  // the font size in points and the text colour (&HBBGGRR) in effect.
  double sheetFontSize = 8;
  std::uint32_t sheetForeColor = 0;

  // Every hand drawn on the sheet since it was last cleared, in order, and the saved
  // match's text as the last result left it (empty: nothing to keep), written again when
  // the program closes.
  std::vector<SheetColumn> sheetColumns;
  std::string keptMatch;
};

}  // namespace rov
