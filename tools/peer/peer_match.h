// A match against a program at the other end of a PeerLink, one seat played here by
// the Classic or the Expert computer. Both programs run the same steps: the joint
// shuffle for the cut and for every deal, each card opened only to whom the rules show
// it, the declaration and its answer, the exchange after "White", twelve tricks, then
// both reveal their keys and each audits the whole hand before it is scored.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/card.h"
#include "base/storage.h"
#include "peer/peer_link.h"

namespace rov::peer {

enum class SeatKind { Classic, Expert };

struct PeerOptions {
  SeatKind seat = SeatKind::Classic;
  std::string name = "Player";
  int maxHands = 0;                    // 0: the whole match
  std::chrono::milliseconds pause{0};  // after each of this seat's moves
  // Before this seat sends its exchange after "White", as a person choosing would take.
  std::chrono::milliseconds exchangePause{0};
  // This program's own shuffle, fixed (out[j] = in[order[j]]) instead of drawn at random.
  // A test that fixes both programs' orders knows the deal; one program alone fixing its
  // own learns nothing, since the other's shuffle still hides the order.
  std::optional<std::array<std::uint8_t, kCards>> ownOrder;
  // Where the saved network match is kept; none: the match is not saved.
  Storage* storage = nullptr;
};

struct PeerResult {
  int hands = 0, audited = 0, refused = 0;
  long pointsMine = 0, pointsTheirs = 0;
  std::string otherName;
  int takenUpAfter = 0;  // the hands a saved match taken up had played before
  std::string problem;   // why the match ended early, "" when it was played out
};

// Plays the match; `line` is told a line per hand and every sentence for the player.
PeerResult playNetworkMatch(PeerLink& link, bool isHost, const PeerOptions& options,
                            const std::function<void(const std::string&)>& line);

}  // namespace rov::peer
