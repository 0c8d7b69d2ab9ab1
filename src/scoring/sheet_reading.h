// The result window's sheet as words and numbers, for a screen reader: the table of
// the game last drawn (rows HONORS … TOTAL, two columns a hand, one for each player)
// and the line under it. Read from the columns the sheet drew, so it says what the
// picture shows.
#pragma once

#include <string>
#include <vector>

#include "base/match_state.h"

namespace rov {

struct SheetReading {
  std::string caption;            // "GAME SCORES", as the heading reads
  std::vector<std::string> rows;  // "HONORS" … "TOTAL"
  struct Column {
    int hand = 0;
    int player = 0;    // 1..2
    std::string name;  // the player's name as the column was drawn
  };
  std::vector<Column> columns;          // hand by hand, the user's before the computer's
  std::vector<std::vector<int>> cells;  // [row][column]
  std::string names[3];                 // the players' names in the last column (1..2)
  int game = 1;                         // 1 Game, 2 Return game, 3 Final game
  int scores[3] = {0, 0, 0};            // the game's running scores (1..2)
  int winner = 0;                       // of this game, 0 while undecided
  bool matchOver = false;
};

// The last game on the sheet; empty (no columns) before the first hand's result.
SheetReading readSheet(const MatchState& m);

// The line under the table in words: "Mario 87, Computer 45", then what the sheet
// prints there once the game is decided ("Mario wins the GAME", "The winner is Mario").
std::string outcomeLine(const SheetReading& r);

}  // namespace rov
