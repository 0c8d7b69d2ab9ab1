// The record of the hand in progress: the user's decisions the game took, the
// random draws the computer made, the tricks played and how many phases of the
// hand have begun. It is saved at every phase, so that a match broken off
// inside a hand is taken up where it stood: the hand is played again from its
// deal with the record answering the user's waits and the draws, no time
// passing, up to the phase it had reached, and goes on from there.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random_source.h"
#include "base/shuffle.h"

namespace rov {

// One decision of the user the game accepted.
struct HandMove {
  enum Kind : std::uint8_t { Declare = 1, Exchange = 2, Play = 3 };
  Kind kind = Play;
  int row = 0;              // Declare: the list position chosen
  std::uint32_t cards = 0;  // Declare, Exchange: the raised cards (bit c - 1 for card c); Play: the card
  bool operator==(const HandMove&) const = default;
};

inline std::uint32_t cardBit(int c) { return c >= 1 && c <= 32 ? std::uint32_t{1} << (c - 1) : 0; }

// A trick as played: the card of player 1 and of player 2.
using PlayedTrick = std::array<std::uint8_t, 3>;

struct HandLog {
  Pack pack{};                       // the hand's pack as dealt
  int leadIndex = 0;                 // the computer's place in its lead order as the hand began
  bool replayOfLast = false;         // "Ripeti ultima mano" dealt it
  int phases = 0;                    // phases of the hand begun so far
  bool saveFailed = false;           // told once a hand
  std::vector<HandMove> moves;       // the user's, in order
  std::vector<std::uint64_t> draws;  // the random draws, as bits of the doubles drawn
  std::vector<PlayedTrick> tricks;
  // The two hands (1..12 the user's, 13..24 the computer's) and the pack (25..32) as
  // trick play began; all 0 before.
  std::array<std::uint8_t, 33> atTricks{};

  // While a saved hand is played again: where the record has been read to.
  struct Replay {
    int untilPhase = 0;  // the phase the saved hand had reached
    std::size_t move = 0, draw = 0, trick = 0;
    std::string randomState;  // the source's state when the hand was saved
    bool awaitsAcceptance = false;
    bool diverged = false;  // the game did not take the hand the way the record says
  };
  std::optional<Replay> replay;

  void clear() { *this = HandLog{}; }

  // The computer's draws: from the record while it replays, recorded otherwise.
  double draw(RandomSource& source) {
    if (replay) {
      if (replay->draw < draws.size()) return std::bit_cast<double>(draws[replay->draw++]);
      replay->diverged = true;  // more draws than the hand made: follow the source from here
    }
    const double d = source.uniform();
    if (!replay) draws.push_back(std::bit_cast<std::uint64_t>(d));
    return d;
  }
  void reseed(RandomSource& source) {
    if (!replay) source.reseed();
  }

  // The user's next decision while the record answers the waits, or none.
  std::optional<HandMove> nextMove() {
    if (!replay || replay->diverged) return std::nullopt;
    if (replay->awaitsAcceptance || replay->move >= moves.size()) {
      replay->diverged = true;  // the move given was refused, or the record ends before its phase
      return std::nullopt;
    }
    replay->awaitsAcceptance = true;
    return moves[replay->move++];
  }
  // The game took a decision of the user.
  void accepted(const HandMove& m) {
    if (!replay) {
      moves.push_back(m);
    } else if (!replay->awaitsAcceptance || moves[replay->move - 1] != m) {
      replay->diverged = true;
    } else {
      replay->awaitsAcceptance = false;
    }
  }
  void tricksBegin(const std::array<std::uint8_t, 33>& hands) {
    if (!replay)
      atTricks = hands;
    else if (atTricks != hands)
      replay->diverged = true;
  }
  void trickPlayed(int userCard, int computerCard) {
    const PlayedTrick t{0, static_cast<std::uint8_t>(userCard), static_cast<std::uint8_t>(computerCard)};
    if (!replay) {
      tricks.push_back(t);
    } else if (replay->trick >= tricks.size() || tricks[replay->trick++] != t) {
      replay->diverged = true;
    }
  }
  // The replay is over (reached, or given up): what follows is recorded again.
  void endReplay() {
    if (!replay) return;
    moves.resize(replay->move - (replay->awaitsAcceptance ? 1 : 0));
    draws.resize(replay->draw);
    tricks.resize(replay->trick);
    replay.reset();
  }
};

}  // namespace rov
