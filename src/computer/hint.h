// The hint: what the Expert would do in the user's place, with the user's
// knowledge only. It names the cards to raise or play and the declaration list's
// entry to choose; showing it moves no card and decides nothing.
#pragma once

#include <functional>
#include <optional>

#include "base/game.h"
#include "expert/expert.h"

namespace rov {

struct Hint {
  std::uint32_t cards = 0;  // bit c - 1: a card to raise, or the card to play
  int listEntry = -1;       // the declaration list's position to choose, -1 none
  bool operator==(const Hint&) const = default;
};

// What a hint asks of the Expert, taken from the game as it stands (the engine reseeded for
// it), so that the search can run on another thread; the hint itself where it needs none.
struct HintQuestion {
  enum class Ask { Nothing, Ready, Card, Declaration, Exchange };
  Ask ask = Ask::Nothing;
  Hint ready;
  expert::Knowledge knowledge;
  expert::DeclarationView declaration;
  expert::ExchangeView exchange;
};
HintQuestion hintQuestion(Game& g);
Hint answerHint(expert::Expert& engine, const HintQuestion& q, const std::atomic<bool>& stop);

// The state a hint was asked in: once it has changed the hint no longer fits.
struct HintMoment {
  decltype(TableState::hands) hands;
  PackRow pack;
  std::string phase;
  int inputLocked;
  int chosenCard;
  double listLeft;
  bool okShown;
  std::array<std::uint8_t, 3> codes;
  bool operator==(const HintMoment&) const = default;
};
HintMoment hintMoment(const Game& g);

// The hint for what the game waits for from the user now (a card of a trick, a declaration
// or answer with its cards, an exchange); empty while the game waits for nothing of the user's.
Hint hintFor(Game& g);

// The hint worked out aside (the waiter's aside work: off the window's thread in the program),
// then handed to `then`: empty when there is nothing to hint, none when the game has moved on
// meanwhile. Inline waiters hand it over before this returns.
void askHint(Game& g, std::function<void(Game&, std::optional<Hint>)> then);

// "Hint" (menu or key H): outlines the hint's cards (hintCards), selects its list entry and
// gives its reason to the guidance line (hintReason) until the user acts; a beep when there
// is nothing to hint.
void menu_hint_Click(Game& g);

}  // namespace rov
