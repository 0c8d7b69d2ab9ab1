// The demo's actions.
#include "hand/demo.h"

#include "base/card_drawing.h"
#include "clicks/table_click.h"
#include "computer/hint.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "scoring/result.h"

namespace rov {

namespace {

bool named(std::uint32_t cards, int c) { return inHand(c) && (cards >> (c - 1) & 1u); }

// Raises or lowers one card so that the raised ones become the plan's; false when they are.
bool raiseOne(Game& g, std::uint32_t plan, bool pack) {
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (inHand(c) && named(plan, c) != liesLifted(g, c, userRowY(g))) {
      pressCard(g, c, slotX(g, s), userRowY(g));
      return true;
    }
  }
  for (int k = 1; pack && k <= 8; ++k) {
    const int c = g.tablePack[k];
    if (inHand(c) && named(plan, c) != liesLifted(g, c, packRowY(g, k))) {
      pressCard(g, c, packX(g, k), packRowY(g, k));
      return true;
    }
  }
  return false;
}

bool allPlayed(const Game& g) {
  for (int p = 1; p <= 2; ++p)
    for (int s = 1; s <= 12; ++s)
      if (inHand(g.hands[p][s])) return false;
  return true;
}

}  // namespace

DemoStep demoAct(Game& g) {
  if (g.phase == kDealerChoicePhase) {
    Form_MouseDown(g, g.centerX, g.centerY);
    return DemoStep::Acted;
  }
  if (allPlayed(g)) {  // the result window waits
    if (!g.sheet.enabled(ResultItem::Continue)) return DemoStep::MatchOver;
    continue_Click(g);
    return DemoStep::Acted;
  }
  const bool choosing = g.phase == kSelectionPhase && g.List1.left != kAway && g.inputLocked == 0;
  const bool exchanging = g.phase == kExchangePhase && g.LblOK.visible;
  const bool playing = g.phase == kTrickPhase && g.inputLocked == 0 && g.chosenCard == 0;
  if (!choosing && !exchanging && !playing) return DemoStep::Nothing;
  // Each choice is shown first as its hint, then carried out.
  if (!g.hintPlanned) {
    if (g.hintAsked) return DemoStep::Nothing;  // it is being worked out
    g.hintAsked = true;
    askHint(g, [](Game& game, std::optional<Hint> h) {
      game.hintAsked = false;
      if (!h) return;  // asked again at the next step
      game.hintCards = h->cards;
      if (h->listEntry >= 0) game.List1.selected = h->listEntry;
      game.hintPlanned = true;
    });
    return DemoStep::Acted;
  }
  const std::uint32_t plan = g.hintCards;
  if (playing) {
    g.hintCards = 0;
    g.hintPlanned = false;
    for (int s = 1; s <= 12; ++s)
      if (named(plan, g.hands[1][s])) pressCard(g, g.hands[1][s], slotX(g, s), userRowY(g));
    return DemoStep::Acted;
  }
  if (raiseOne(g, plan, exchanging)) return DemoStep::Acted;
  g.hintCards = 0;
  g.hintPlanned = false;
  if (exchanging)
    LblOK_Click(g);
  else
    List1_MouseDown(g, g.List1.selected);
  return DemoStep::Acted;
}

}  // namespace rov
