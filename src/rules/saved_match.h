// The saved match "partita": an unfinished match as the result window waited
// after its last hand, so that it can be taken up at the next start. A text file
// with a version line, every line ended by LF and the last one "end", read back
// only when every value is in range and the hands add up to the saved scores.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/match_state.h"

namespace rov {

inline constexpr int kSavedMatchVersion = 1;
inline constexpr int kMaxSavedHand = 99;  // hands of one game the file takes
// The last moment a saved time may name, 9999-12-31 23:59:59 UTC: the question shows it as a date.
inline constexpr std::int64_t kLastSavedTime = 253402300799;

struct SavedMatch {
  std::int64_t savedAt = 0;  // seconds since 1970-01-01 UTC; 0 unknown
  int gameNumber = 1;        // the game and hand of the last column
  int handNumber = 1;
  int dealer = 1;                                           // the dealer of that hand
  int leadIndex = 0;                                        // the computer's place in its lead order
  Pack dealtPack{};                                         // that hand's pack as dealt, for "Ripeti ultima mano"
  std::array<std::array<std::int16_t, 3>, 4> gameScores{};  // (1..3 game, 1..2)
  std::array<std::uint8_t, 4> gameWinners{};                // (1..3)
  std::array<std::int16_t, 3> honorsSoFar{}, trickPointsSoFar{};
  double sheetFontSize = 8;  // the sheet's text state after the last column
  std::uint32_t sheetForeColor = 0;
  std::vector<SheetColumn> columns;  // every hand drawn, in order
  bool operator==(const SavedMatch&) const = default;
};

std::string formatSavedMatch(const SavedMatch& m);

// Why a text is no saved match; line tells where, for a line that cannot be read or
// holds a number out of range.
enum class SavedMatchProblem { None, Foreign, OtherVersion, CutShort, BadLine, OutOfRange, DoesNotAddUp };
struct SavedMatchReading {
  std::optional<SavedMatch> match;
  SavedMatchProblem problem = SavedMatchProblem::None;
  int line = 0;
};
SavedMatchReading parseSavedMatch(std::string_view text);

// The columns a later replay took the place of, taken out (and the replays marked as
// none): the same picture from fewer lines, for a file that would outgrow its bound.
std::vector<SheetColumn> withoutReplacedColumns(const std::vector<SheetColumn>& columns);

}  // namespace rov
