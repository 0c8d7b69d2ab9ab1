// The automatic player's choices: it always makes a legal move, never a clever one.
#include "support/auto_player.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/card.h"
#include "base/card_drawing.h"
#include "clicks/table_click.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "rules/combinations.h"
#include "rules/trick_rules.h"
#include "scoring/result.h"

namespace rov::test {

void clickAt(Game& g, double x, double y) { Form_MouseDown(g, x, y); }

// The middle of a card whose row's top is rowTop, where it now stands.
void clickCard(Game& g, int c, double left, double rowTop) {
  const double lift = liesLifted(g, c, rowTop) ? kLift : 0;
  clickAt(g, left + g.cardWidth / 2, rowTop + g.cardHeight / 2 - lift);
}

void clickUserSlot(Game& g, int slot) { clickCard(g, g.hands[1][slot], slotX(g, slot), userRowY(g)); }

void clickPackCell(Game& g, int k) { clickCard(g, g.tablePack[k], packX(g, k), packRowY(g, k)); }

void chooseListEntry(Game& g, int code) { List1_MouseDown(g, listPosition(code)); }

bool listShown(const Game& g) { return g.List1.left < 800; }

namespace {

using D = Declaration;

// Lowers every raised card of the user's row.
bool lowerAll(Game& g) {
  bool any = false;
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (liesLifted(g, c, userRowY(g))) {
      clickUserSlot(g, s);
      any = true;
    }
  }
  return any;
}

std::vector<int> cardsWhere(const Game& g, const std::function<bool(int)>& want) {
  std::vector<int> cards;
  for (int s = 1; s <= 12; ++s)
    if (inHand(g.hands[1][s]) && want(g.hands[1][s])) cards.push_back(g.hands[1][s]);
  return cards;
}

int suitSum(const Game& g, int suit) { return suitTotals(g.hands[1]).total[suit]; }

// The longest run of consecutive ranks Seven to King in one suit (empty below three cards).
std::vector<int> longestStraight(const Game& g) {
  std::vector<int> best, run;
  for (int suit = 1; suit <= 4; ++suit) {
    run.clear();
    for (int rank = 7; rank <= 13; ++rank) {
      const int c = cardOf(rank, suit);
      if (cardsWhere(g, [c](int x) { return x == c; }).empty()) {
        run.clear();
        continue;
      }
      run.push_back(c);
      if (run.size() > best.size()) best = run;
    }
  }
  if (best.size() < 3) best.clear();
  return best;
}

// All cards of the first rank the user holds at least `least` of (empty if none).
std::vector<int> sameRank(const Game& g, std::size_t least) {
  for (int rank : {1, 13, 12, 11, 10, 9, 8, 7}) {
    std::vector<int> cards = cardsWhere(g, [rank](int c) { return ValCarta(c) == rank; });
    if (cards.size() >= least) return cards;
  }
  return {};
}

// The user's declaration when declaring first, varied from hand to hand over what the hand allows.
bool declareFirst(Game& g) {
  std::vector<std::pair<std::vector<int>, int>> options;
  if (isWhite(g.hands[1])) options.push_back({{}, D::White});
  int bestSuit = 1;
  for (int suit = 2; suit <= 4; ++suit)
    if (suitSum(g, suit) > suitSum(g, bestSuit)) bestSuit = suit;
  options.push_back({cardsWhere(g, [bestSuit](int c) { return Seme(c) == bestSuit; }), D::SameSuit});
  if (std::vector<int> run = longestStraight(g); !run.empty()) options.push_back({run, D::Straight});
  if (std::vector<int> set = sameRank(g, 3); !set.empty()) options.push_back({set, D::TrisOrPoker});
  // A person at the other seat is offered only the declarations the network carries.
  if (g.seat)
    std::erase_if(options, [&g](const auto& o) {
      return !g.seat->carriesDeclaration(o.second, static_cast<int>(o.first.size()));
    });
  const auto& [cards, code] = options[(g.handNumber + g.gameNumber) % options.size()];
  return raiseThenChoose(g, cards, code);
}

// Answers the computer: "White" to a "White" every other hand when the hand is White,
// "Not enough" or "Equal" to a suit sum when a suit allows it, "Show" with a poker;
// "Ok" otherwise.
bool answer(Game& g) {
  switch (g.declarationCode[2]) {
    case D::White: return raiseThenChoose(g, {}, g.handNumber % 2 && isWhite(g.hands[1]) ? D::White : D::Ok);
    case D::SameSuit:
      for (int code : {D::NotEnough, D::Equal})
        for (int suit = 1; suit <= 4; ++suit) {
          const int sum = suitSum(g, suit), theirs = g.declaredSum[2];
          if (code == D::NotEnough ? sum > theirs : sum == theirs)
            return raiseThenChoose(g, cardsWhere(g, [suit](int c) { return Seme(c) == suit; }), code);
        }
      break;
    case D::Straight: {  // the Expert's straight: shown back when the longest run beats it
      const std::vector<int> run = longestStraight(g);
      if (!run.empty() &&
          straightOutcome(static_cast<int>(run.size()), run.back(), g.computerRunLength, g.computerRunTop).winner == 1)
        return raiseThenChoose(g, run, D::Show);
      break;
    }
    case D::TrisOrPoker:
      if (g.setCount[2] == 3) {  // the Expert's tris
        if (std::vector<int> set = sameRank(g, 3);
            !set.empty() && setOutcome(static_cast<int>(set.size()), set[0], 3, g.declaredSetCard).winner == 1)
          return raiseThenChoose(g, set, D::Show);
        break;
      }
      if (std::vector<int> poker = sameRank(g, 4); !poker.empty()) return raiseThenChoose(g, poker, D::Show);
      break;
    default: break;
  }
  return raiseThenChoose(g, {}, D::Ok);
}

bool declare(Game& g) { return g.declarationCode[2] == D::None ? declareFirst(g) : answer(g); }

}  // namespace

bool raiseThenChoose(Game& g, const std::vector<int>& cards, int code) {
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (!inHand(c)) continue;
    const bool want = std::find(cards.begin(), cards.end(), c) != cards.end();
    if (want != liesLifted(g, c, userRowY(g))) {
      clickUserSlot(g, s);
      return true;  // one click per action, as a person would
    }
  }
  chooseListEntry(g, code);
  return true;
}

namespace {

// The first card of the user's row that the game's own rule lets it play.
bool playCard(Game& g) {
  const int led = g.ledTo(1);
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (!inHand(c) || !mayPlay(g.hands[1], led, c)) continue;
    clickUserSlot(g, s);
    return true;
  }
  return false;
}

}  // namespace

bool autoPlay(Game& g, HeadlessSheet& sheet) {
  if (sheet.visible) {
    if (sheet.enabled(ResultItem::Continue))
      continue_Click(g);
    else
      menu_NewGame_Click(g);
    return true;
  }
  if (g.LblOK.visible) {
    lowerAll(g);
    LblOK_Click(g);
    return true;
  }
  if (listShown(g)) return declare(g);
  if (g.inputLocked == kInputLocked) return false;
  if (g.phase == kDealerChoicePhase) {
    clickAt(g, g.centerX, g.centerY);
    return true;
  }
  if (g.phase == kTrickPhase) return playCard(g);
  return false;
}

}  // namespace rov::test
