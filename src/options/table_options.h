// The table's options beside the design that change its pace and what it shows: the
// fourth game rate "Very high", "Skip animations" (cards jump to their places; the
// pauses for reading stay) and "Show the score on the table" (on by default). They
// live in one file of their own in the user's data folder, so the settings file keeps
// its five lines and its three designed rates on line 1 ("Very high" is written there
// as "High" and told apart by this file).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/game.h"

namespace rov {

inline constexpr const char* kTableOptionsFile = "table";

struct TableChoices {
  bool veryHighRate = false;
  bool skipAnimations = false;
  bool showScore = true;
  bool trickCounts = false;  // its line may be missing (files written before it): No
  bool operator==(const TableChoices&) const = default;
};

// The file's text: "Very high rate: No", "Skip animations: No" and "Show the score: Yes",
// one line each.
std::string formatTableOptions(const TableChoices& c);
// The choices a text names: the three lines, each once, in any order; CR LF and trailing
// blanks are taken. Anything else is damaged (nullopt).
std::optional<TableChoices> parseTableOptions(std::string_view text);

// Reads the choices at start-up, after the settings file: "Very high" holds only where the
// settings file says "High". A missing file gives the defaults; a damaged one the defaults,
// with one line on the report.
void TableOptions_Read(Game& g);
// Writes the choices as they stand (after a game rate is chosen, too).
void TableOptions_Write(Game& g);
// "&Options" > "Skip animations" and "&Options" > "Show the score on the table".
void menu_skip_animations_Click(Game& g);
void menu_show_score_Click(Game& g);
// "&Options" > "Tricks taken beside the names".
void menu_trick_counts_Click(Game& g);

}  // namespace rov
