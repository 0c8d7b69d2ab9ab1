// The saved network match "network-match": a match against a person at another
// computer that stopped before its end (the connection gone for good, the other left,
// a program killed), kept so that it is taken up when the same two meet again. The
// program writes it as the match begins and after every hand; it holds the match as it
// stands and as it stood one hand earlier, since one side may have written the hand
// the other had no time to. A text file with a version line, every line ended by LF
// and the last one "end", read back only when every value is in range.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rov {

inline constexpr int kNetworkMatchVersion = 1;
// The most hands one network match plays before it stops by itself.
inline constexpr int kMaxSavedNetworkHands = 500;

// A match between two hands, as both programs know it. Seats: 1 the host, 2 the guest.
struct NetworkMatchState {
  int hands = 0, audited = 0;  // hands played so far, and of those the ones audited
  long pointsMine = 0, pointsTheirs = 0;
  int dealer = 1;  // the dealer of the next hand
  int gameNumber = 1, handNumber = 1;
  std::array<std::array<int, 3>, 4> gameScores{};        // (1..3 game, 1..2 seat)
  std::array<int, 4> gameWinners{};                      // (1..3)
  std::array<int, 3> honorsSoFar{}, trickPointsSoFar{};  // (1..2 seat), for picca and ripicca
  bool operator==(const NetworkMatchState&) const = default;
};

struct SavedNetworkMatch {
  std::array<std::uint8_t, 16> id{};  // the match's own id, known only to the two programs
  int seat = 1;                       // this program's seat
  std::string other;                  // the other player's name
  NetworkMatchState now;
  std::optional<NetworkMatchState> before;  // one hand earlier, when there was one
  bool operator==(const SavedNetworkMatch&) const = default;
};

std::string formatNetworkMatch(const SavedNetworkMatch& m);

enum class NetworkMatchProblem { None, Foreign, OtherVersion, CutShort, BadLine, OutOfRange };
struct NetworkMatchReading {
  std::optional<SavedNetworkMatch> match;
  NetworkMatchProblem problem = NetworkMatchProblem::None;
  int line = 0;  // where, for a line that cannot be read or holds a value out of range
};
NetworkMatchReading parseNetworkMatch(std::string_view text);

}  // namespace rov
