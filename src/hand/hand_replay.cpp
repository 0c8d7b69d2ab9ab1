// The stand-in for the user while a saved hand is played again: at every wait for
// the user it raises the cards the record says and makes the recorded choice, as
// the user's clicks did; a wait the record does not fit ends the replay there.
#include "hand/hand_replay.h"

#include "base/card_drawing.h"
#include "clicks/table_click.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "scoring/match_keeping.h"

namespace rov {

namespace {

// Raises or lowers card c, standing in the row whose top is rowTop, to match `wanted`.
void liftTo(Game& g, int c, double left, double rowTop, std::uint32_t wanted) {
  if (liesLifted(g, c, rowTop) != ((wanted & cardBit(c)) != 0)) pressCard(g, c, left, rowTop);
}

void liftUserRow(Game& g, std::uint32_t wanted) {
  for (int s = 1; s <= 12; ++s)
    if (inHand(g.hands[1][s])) liftTo(g, g.hands[1][s], slotX(g, s), userRowY(g), wanted);
}

// Gives the move at the present wait; false when the wait is not the move's.
bool give(Game& g, const HandMove& m) {
  switch (m.kind) {
    case HandMove::Declare:
      if (g.phase != kSelectionPhase || g.List1.left == kAway) return false;
      liftUserRow(g, m.cards);
      List1_MouseDown(g, m.row);
      return true;
    case HandMove::Exchange:
      if (g.phase != kExchangePhase || !g.LblOK.visible) return false;
      liftUserRow(g, m.cards);
      for (int k = 1; k <= 8; ++k) liftTo(g, g.tablePack[k], packX(g, k), packRowY(g, k), m.cards);
      LblOK_Click(g);
      return true;
    case HandMove::Play:
      if (g.phase != kTrickPhase || g.inputLocked != 0) return false;
      for (int s = 1; s <= 12; ++s)
        if (g.hands[1][s] == m.cards) {
          pressCard(g, m.cards, slotX(g, s), userRowY(g));
          return g.chosenCard == m.cards;
        }
      return false;
  }
  return false;
}

void standIn(Game& g) {
  const auto move = g.handLog.nextMove();
  if (move && give(g, *move)) return;
  if (g.handLog.replay) g.handLog.replay->diverged = true;
  endReplay(g);  // the user decides this wait
}

}  // namespace

void replaySavedHand(Game& g, const SavedHand& h) {
  startReplay(g, h);
  if (g.handLog.replay) g.waiter.standIn = [&g] { standIn(g); };
}

}  // namespace rov
