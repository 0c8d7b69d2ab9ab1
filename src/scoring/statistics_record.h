// The player's statistics in the game: read from their file, a hand added at the
// end of its result, and a fresh start on the window's "Reset".
#pragma once

#include <string>

#include "base/game.h"
#include "rules/statistics_file.h"

namespace rov {

// Where the first damaged statistics file is kept, so that nothing the player had is
// lost; later ones are numbered (Storage::aside).
inline constexpr const char* kDamagedStatisticsFile = "statistics.damaged";

struct LoadedStatistics {
  Statistics stats;
  bool usable = true;   // false: the file stands as it is and no hand may be written over it
  std::string problem;  // what the user was told, empty when all is well
};

// The statistics as the file holds them; a missing file is a fresh start. A damaged one
// is kept aside (statistics.damaged, .damaged.2, …) and the statistics start again; one that cannot
// be read, or not be kept aside, is left as it is and not usable. Each problem is told once.
LoadedStatistics loadStatistics(Game& g);

// At the end of a hand's result, before the match sums are cleared: adds what the game
// recorded for the hand (the sheet's rows, the declaration codes, the decision) to the
// file, when the program keeps statistics. A file that cannot be written is told once.
void recordHandStatistics(Game& g, int gameWinner, bool matchOver, bool replayed);

// "Nuova partita" on the table during a match: the match counts as lost, when the
// program keeps statistics and the match is the player's own (the demo played none of it).
void recordAbandonedMatch(Game& g);

// "Reset": the statistics start again from nothing. False, with the reason, when the file cannot be written.
bool resetStatistics(Game& g, std::string* error);

}  // namespace rov
