// The duel's declaration and its answer between two computer seats, with the
// exchange after "White": the game's turns seat the user at 1 and the computer
// at 2, so the duel runs the same sequence on the same rules for any two seats.
// tests/expert/duel_declarations_test.cpp holds it to the game's turns.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/match_state.h"
#include "duel/offstage_game.h"
#include "expert/declaration_choice.h"
#include "expert/knowledge.h"
#include "rules/combinations.h"

namespace rov::duel {

// The CPU time of the calling thread in milliseconds, for the decisions' times.
double threadMs();

// The table of one hand as both players see it, and the hands themselves.
struct Hand {
  int dealer = 1, leader = 2;
  std::array<HandRow, 3> rows{};
  std::array<CardId, 9> pack{};
  std::array<std::string, 9> packMarks{};  // "M", "m", or the mark of the hand a card came from
  expert::Seen seen;
  std::array<int, 3> tricks{};
  MatchState* match = nullptr;  // this hand's honours in honorPoints
};

// A deal of `pack` by `dealer` through the game's own deal on `deals`: the sorted hands and the
// table's pack, with the match the hand belongs to.
Hand dealtHand(OffstageGame& deals, const Pack& pack, int dealer, MatchState& match);

// An exchange: hand slots given for pack positions taken, pair by pair.
struct Pairs {
  std::vector<int> slots, positions;
};

// What a seat decides in the declarations.
class DeclarationSeat {
 public:
  virtual ~DeclarationSeat() = default;
  virtual expert::DeclarationChoice declare(const Hand& h, int seat) = 0;
  virtual expert::SumAnswer answerSum(const Hand& h, int seat, int sum) = 0;
  // The straight and the set held against a declared one (length or size 0: none).
  virtual Straight straightToShow(const Hand& h, int seat) = 0;
  virtual BestSet setToShow(const Hand& h, int seat) = 0;
  virtual Pairs exchange(const Hand& h, int seat) = 0;
};

// What the declarations came to, beside the honours written into the hand's match.
struct DeclarationsPlayed {
  expert::DeclarationChoice declared;
  std::optional<expert::SumAnswer> sumAnswer;  // the dealer's answer to a suit sum
  Straight straightShown;                      // the dealer's against a straight
  BestSet setShown;                            // the dealer's against a set
  bool dealerWhite = false;                    // the dealer answered "White" with "White"
};

// Runs the leader's declaration and the dealer's answer on h, the seats deciding from
// seats[1] and seats[2]; `decided(seat, ms)` hears of every decision and its thread time.
// A declaration or exchange the seat's hand does not allow is a fault (std::logic_error).
DeclarationsPlayed playDeclarations(Hand& h, const std::array<DeclarationSeat*, 3>& seats,
                                    const std::function<void(int seat, double ms)>& decided = {});

}  // namespace rov::duel
