// The saved match "partita": an unfinished match as the result window waited
// after its last hand, so that it can be taken up at the next start, and the hand
// in progress after it, when there is one. A text file with a version line, every
// line ended by LF and the last one "end", read back only when every value is in
// range and the hands add up to the saved scores. Version 1 holds no hand in
// progress (and is what the game writes while the result window waits, so that an
// older game still reads it); version 2 adds the hand's lines before "end".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/hand_log.h"
#include "base/match_state.h"
#include "base/translatable.h"

namespace rov {

inline constexpr int kSavedMatchVersion = 1;        // the match after its last hand
inline constexpr int kSavedHandVersion = 2;         // ... and the hand in progress
inline constexpr int kMaxHandPhases = 18;           // deal, two turns, two exchanges, twelve tricks, result
inline constexpr std::size_t kMaxHandDraws = 4096;  // the computer's draws in one hand
inline constexpr int kMaxSavedHand = 99;            // hands of one game the file takes
// The last moment a saved time may name, 9999-12-31 23:59:59 UTC: the question shows it as a date.
inline constexpr std::int64_t kLastSavedTime = 253402300799;

// The hand in progress: which hand, its pack as dealt, and its record up to the
// last phase begun (base/hand_log.h).
struct SavedHand {
  int gameNumber = 1, handNumber = 1, dealer = 1;
  bool replay = false;  // "Ripeti ultima mano": the last column's hand dealt again
  int leadIndex = 0;    // the computer's place in its lead order as the hand began
  Pack pack{};
  int phases = 1;
  std::string randomState;  // the random source's state as the hand was saved
  std::vector<std::uint64_t> draws;
  std::vector<HandMove> moves;
  std::vector<PlayedTrick> tricks;
  std::array<std::uint8_t, 33> atTricks{};
  bool operator==(const SavedHand&) const = default;
};

// What the hand's record says of itself by the rules: "" when it holds, otherwise
// what is wrong with it (a card twice, a card not in its player's hand, a card that
// does not follow suit, decisions that do not match the tricks).
struct RecordFault {
  const char* pattern = nullptr;  // QT_TRANSLATE_NOOP("rov", ...), %1 the trick; none when the record holds
  int trick = 0;
  explicit operator bool() const { return pattern != nullptr; }
};
RecordFault recordFault(const SavedHand& h);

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
  std::vector<SheetColumn> columns;  // every hand drawn, in order (none while the first hand is played)
  std::optional<SavedHand> hand;     // the hand in progress (version 2)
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
  // A hand in progress that cannot be taken up where it stood: its lines cannot be read
  // (handLine tells where; the match is as after its last hand, with no hand), or its
  // record breaks the rules (handFault; the hand is kept from its deal, its record gone).
  SavedMatchProblem handProblem = SavedMatchProblem::None;
  int handLine = 0;
  RecordFault handFault;
};
SavedMatchReading parseSavedMatch(std::string_view text);

// The columns a later replay took the place of, taken out (and the replays marked as
// none): the same picture from fewer lines, for a file that would outgrow its bound.
std::vector<SheetColumn> withoutReplacedColumns(const std::vector<SheetColumn>& columns);

}  // namespace rov
