// The player's statistics: what each hand adds to them, taken from what the game
// recorded for the hand (the sheet's rows, the declaration codes, the decision),
// and their file "statistics", a versioned text of one fact a line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/shuffle.h"

namespace rov {

inline constexpr const char* kStatisticsFile = "statistics";
inline constexpr int kStatisticsVersion = 1;
inline constexpr std::size_t kMaxMargins = 50;  // the match margins kept, the last ones
inline constexpr int kMaxCount = 999'999'999;   // a count stops there, so the file stays readable
inline constexpr int kMaxHandTotal = 999;       // the sheet prints three digits
inline constexpr int kMaxMargin = 9999;

// One kind of declaration (code 1..4) as the player met it.
struct DeclarationCounts {
  int made = 0;      // the player declared it
  int scored = 0;    // ... and scored honours with it
  int answered = 0;  // the computer declared it and the player answered
  int held = 0;      // ... and the computer's honours came to no more than the player's
  bool operator==(const DeclarationCounts&) const = default;
};

// The counts of one section: the player's own hands, or the demo's.
struct Tally {
  int matchesPlayed = 0, matchesWon = 0;  // matches played to their end
  std::array<int, 4> gamesPlayed{};       // (1..3) Game, Return game, Final game: decided
  std::array<int, 4> gamesWon{};
  int handsPlayed = 0, handsWon = 0;  // won: the user's TOTAL above the computer's
  int handsReplayed = 0;              // "Ripeti ultima mano": the replayed hand stands in the hand it replaced
  std::array<DeclarationCounts, 5> declarations{};  // (1..4) by declaration code
  int piccaScored = 0, piccaConceded = 0;           // hands with PICCA for the user, for the computer
  int ripiccaScored = 0, ripiccaConceded = 0;
  int bestHandTotal = 0;     // the user's highest TOTAL of a hand
  std::vector<int> margins;  // the last kMaxMargins matches, oldest first: the user's points less the computer's
  bool operator==(const Tally&) const = default;
};

// The last hand recorded, so that its replay takes its place: the section it went
// to, the pack it was dealt from and that section as it stood before it.
struct LastHand {
  bool demo = false;
  Pack pack{};
  Tally before;
  bool operator==(const LastHand&) const = default;
};

struct Statistics {
  Tally player;
  Tally demo;  // hands the demo played in the user's seat
  std::optional<LastHand> last;
  bool operator==(const Statistics&) const = default;
};

// What the game recorded for one hand, read at the end of its result.
struct HandRecord {
  std::array<std::array<std::int16_t, 9>, 3> rows{};  // the sheet's rows (1..2 player, 1..8 row)
  int declarer = 0;                                   // the player who declared: the dealer's adversary
  std::array<std::uint8_t, 3> declarationCode{};      // (1..2) as the declaration turns left them
  int game = 1;                                       // 1..3
  int gameWinner = 0;                                 // the game's winner when this hand decided it, else 0
  bool matchOver = false;                             // the decision ended the match
  int matchMargin = 0;                                // at the match's end: the user's game scores less the computer's
  bool demo = false;                                  // the demo played the user's seat
  bool replayed = false;                              // the hand replaced the last one, dealt from its pack
  Pack pack{};                                        // as dealt
};

// The statistics with the hand added. A replayed hand dealt from the last hand's
// pack takes that hand's place: the section goes back to where it stood before
// it, counts one replay more, and the replayed hand is added.
Statistics withHand(const Statistics& s, const HandRecord& h);

// The statistics with a match the player gave up ("Nuova partita" on the table during
// a match): it counts as played and lost; its hands were counted as they ended.
Statistics withAbandonedMatch(const Statistics& s);

std::string formatStatistics(const Statistics& s);

// Why a file was refused; the game words each reason where it tells it.
enum class StatisticsProblem { None, NotStatistics, OtherVersion, CutShort, OutOfRange, Unexpected };

// The statistics read back, or nothing with the reason: anything but a whole file
// of this version, every line as written and every number in its range, is refused.
std::optional<Statistics> parseStatistics(std::string_view text, StatisticsProblem* problem = nullptr);

}  // namespace rov
