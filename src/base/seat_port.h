// The other seat at the table: who decides for player 2. Without a seat port the
// computer of this program decides, by the procedures' own code; a seat port hands
// each of player 2's decisions to someone else (a person at another program) and is
// told each of player 1's, so both tables go through the same steps.
#pragma once

#include <string>

#include "base/task.h"

namespace rov {

struct Game;

class SeatPort {
 public:
  virtual ~SeatPort() = default;

  // The pack of the next cut or deal, into g.deck (1..32), instead of the local shuffle.
  virtual Task<> shuffle(Game& g) = 0;
  // Player 2's cut: the card it cuts, left in g.chosenCard.
  virtual Task<> cut(Game& g) = 0;
  // Player 2's declaration turn: it declares first or answers player 1's declaration,
  // with the texts, honours and cards shown, as the computer's turn leaves them.
  virtual Task<> declarationTurn(Game& g) = 0;
  // Player 2's exchange after its "White": hands[2] and tablePack as they end up.
  virtual Task<> exchange(Game& g) = 0;
  // Player 2's card of the trick, left in g.chosenCard and marked played in hands[2].
  virtual Task<> card(Game& g) = 0;
  // The twelfth trick is played: the hand is checked before it is scored.
  virtual Task<> handPlayed(Game& g) = 0;
  // Whether the other agrees to replay the last hand (asked once the user chose it).
  virtual Task<> agreeReplay(Game& g, bool& agreed) = 0;

  // Player 1's moves, told once the game has taken them.
  virtual Task<> userCut(Game& g, int card) = 0;
  virtual Task<> userDeclared(Game& g) = 0;
  virtual Task<> userExchanged(Game& g) = 0;
  virtual Task<> userPlayed(Game& g, int card) = 0;
  // The user's choice in the result window: Continua (true) or a new match (false).
  virtual Task<> userContinues(Game& g, bool continues) = 0;

  // Whether a declaration made first, of this code and this many raised cards, can be
  // played against this seat.
  virtual bool carriesDeclaration(int /*code*/, int /*cards*/) const { return true; }
  // What the guidance line says while the game waits for the other ("" when it does not).
  virtual std::string waitingText(const Game& /*g*/) const { return {}; }
};

}  // namespace rov
