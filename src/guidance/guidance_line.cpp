// The guidance line's sentences and the states they belong to.
#include "guidance/guidance_line.h"

#include "base/table_words.h"
#include "base/translatable.h"
#include "exchange/exchange_rules.h"

namespace rov {

namespace {

using D = Declaration;

bool allPlayed(const Game& g) {
  for (int p = 1; p <= 2; ++p)
    for (int s = 1; s <= 12; ++s)
      if (inHand(g.hands[p][s])) return false;
  return true;
}

bool holdsSuit(const Game& g, int suit) {
  for (int s = 1; s <= 12; ++s)
    if (inHand(g.hands[1][s]) && Seme(g.hands[1][s]) == suit) return true;
  return false;
}

// The deal runs from the deal phase's start until the first declaration box is shown.
bool dealing(const Game& g) { return g.phase == kDealPhase && !g.TxtPlayer[1].visible && !g.TxtPlayer[2].visible; }

// %1 is the computer's name as the player set it.
const char* answerPattern(int computerCode) {
  switch (computerCode) {
    case D::White: return QT_TRANSLATE_NOOP("rov", "Answer %1's White: choose Ok, or White if your hand is White too.");
    case D::SameSuit:
      return QT_TRANSLATE_NOOP(
          "rov", "Answer %1's declaration: choose Ok, or raise cards of one suit and choose Equal or Not enough.");
    case D::Straight:
      return QT_TRANSLATE_NOOP(
          "rov",
          "Answer %1's straight: choose Ok, or raise a better straight and choose Show (Equal for one as good).");
    case D::TrisOrPoker:
      return QT_TRANSLATE_NOOP("rov", "Answer %1's declaration: choose Ok, or raise your set and choose Show.");
    default: return QT_TRANSLATE_NOOP("rov", "Answer %1's declaration: choose your answer in the list.");
  }
}

std::string cardLine(const Game& g) {
  const auto say = [&g](const char* pattern) { return g.table.translated(pattern); };
  // The computer leads: its card of this trick lies on the table.
  if (!inHand(g.ledTo(1))) return say(QT_TRANSLATE_NOOP("rov", "Play a card: click it in your hand."));
  const int suit = Seme(g.ledTo(1));
  const std::string name = suitName(g.table, suit);
  if (holdsSuit(g, suit))
    return fillPattern(say(QT_TRANSLATE_NOOP("rov", "Play a card of %1: you must follow the led suit.")), {name});
  return fillPattern(say(QT_TRANSLATE_NOOP("rov", "Play any card: you have no %1.")), {name});
}

}  // namespace

GameMoment momentOf(const Waiter& w) {
  if (w.held()) return GameMoment::MessageOpen;
  if (w.waitsForUser() && !w.answered()) return GameMoment::AwaitingUser;
  return GameMoment::Moving;
}

UserWait userWaitOf(const Game& g, GameMoment moment) {
  if (moment != GameMoment::AwaitingUser) return UserWait::None;
  if (g.phase == kDealerChoicePhase) return UserWait::Cut;
  if (g.phase == kSelectionPhase && g.List1.left != kAway && g.inputLocked == 0) return UserWait::Declaration;
  if (g.phase == kExchangePhase && g.LblOK.visible) return UserWait::Exchange;
  if (allPlayed(g)) return UserWait::Result;
  if (g.phase == kTrickPhase && g.inputLocked == 0 && g.chosenCard == 0) return UserWait::Card;
  return UserWait::None;
}

std::string guidanceLine(const Game& g, GameMoment moment) {
  const auto say = [&g](const char* pattern) { return g.table.translated(pattern); };
  if (moment == GameMoment::MessageOpen)
    return say(QT_TRANSLATE_NOOP("rov", "Read the message, then close it to go on."));
  if (g.seat)  // a person plays the other seat: what the game waits for from them
    if (std::string other = g.seat->waitingText(g); !other.empty()) return other;
  if (moment == GameMoment::Moving) {
    if (!dealing(g)) return {};
    if (g.dealer == 2) return fillPattern(say(QT_TRANSLATE_NOOP("rov", "%1 is dealing.")), {g.playerNames[2]});
    return say(QT_TRANSLATE_NOOP("rov", "You are dealing."));
  }
  // After "Hint": why it chose so, until the user acts.
  if (!g.hintReason.empty() && userWaitOf(g, moment) != UserWait::None) return g.hintReason;
  switch (userWaitOf(g, moment)) {
    case UserWait::Cut:
      return say(QT_TRANSLATE_NOOP("rov", "Cut the pack: click on the pack in the middle of the table."));
    case UserWait::Declaration:
      if (g.declarationCode[2] == D::None)
        return say(QT_TRANSLATE_NOOP("rov", "Raise the cards of your declaration, then choose it in the list."));
      return fillPattern(say(answerPattern(g.declarationCode[2])), {g.playerNames[2]});
    case UserWait::Exchange: {
      const ExchangeSelection sel = liftedForExchange(g);
      return fillPattern(say(QT_TRANSLATE_NOOP("rov",
                                               "Lift as many cards of the pack as of your hand, then click OK (lifted: "
                                               "%1 of your hand, %2 of the pack).")),
                         {std::to_string(sel.slots.size()), std::to_string(sel.positions.size())});
    }
    case UserWait::Card: return cardLine(g);
    case UserWait::Result: return say(QT_TRANSLATE_NOOP("rov", "The hand is over: choose in the result window."));
    case UserWait::None: break;
  }
  return {};
}

}  // namespace rov
