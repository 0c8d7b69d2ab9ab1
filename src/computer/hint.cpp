// The hint, from the user's seat.
#include "computer/hint.h"

#include <memory>

#include "computer/expert_player.h"
#include "computer/hint_reason.h"
#include "expert/card_search.h"
#include "rules/combinations.h"

namespace rov {

namespace {

using expert::CardSet;

using D = Declaration;

constexpr int kSeat = 1;

CardSet suitCards(CardSet hand, int suit) {
  CardSet s = 0;
  expert::forEach(hand, [&](CardId c) {
    if (Seme(c) == suit) s |= expert::bitOf(c);
  });
  return s;
}

CardSet rankCards(CardSet hand, CardId of) {
  CardSet s = 0;
  expert::forEach(hand, [&](CardId c) {
    if (ValCarta(c) == ValCarta(of)) s |= expert::bitOf(c);
  });
  return s;
}

CardSet straightCards(int length, CardId top) {
  CardSet run = 0;
  for (int i = 0; i < length; ++i) run |= expert::bitOf(top - i);
  return run;
}

// The user's answers need no search: the hint of one is ready at once.
Hint answerHintNow(Game& g) {
  const CardSet hand = expert::unplayedOf(g.hands[kSeat]);
  const expert::HandFacts mine = expert::handFacts(hand);
  switch (g.declarationCode[2]) {
    case D::White:  // the computer's "White"
      return {0, listPosition(isWhite(g.hands[kSeat]) ? D::White : D::Ok)};
    case D::SameSuit: {  // the computer's suit sum
      const expert::SumAnswer a = expert::expertAnswerToSum(mine.suitTotal, mine.suitCount, g.declaredSum[2]);
      if (a.code == D::Ok) return {0, listPosition(D::Ok)};
      return {suitCards(hand, a.suit), listPosition(a.code)};
    }
    case D::Straight: {  // the computer's straight: shown back when a straight beats it or matches it
      const Straight s = bestStraight(g.hands[kSeat]);
      const int winner = straightOutcome(s.length, s.top, g.computerRunLength, g.computerRunTop).winner;
      if (s.length == 0 || winner == 2) return {0, listPosition(D::Ok)};
      return {straightCards(s.length, s.top), listPosition(winner == 1 ? D::Show : D::Equal)};
    }
    case D::TrisOrPoker:
      if (g.setCount[2] == 3) {  // the computer's tris: shown back with any set that beats it
        const BestSet s = bestSet(g.hands[kSeat], 0);
        if (s.size && setOutcome(s.size, s.card, 3, g.declaredSetCard).winner == 1)
          return {rankCards(hand, s.card), listPosition(D::Show)};
        return {0, listPosition(D::Ok)};
      }
      // the computer's poker: shown back only with a poker that beats it
      if (mine.poker && setOutcome(4, g.declaredSetCard, 4, mine.poker).winner == 2)
        return {rankCards(hand, mine.poker), listPosition(D::Show)};
      return {0, listPosition(D::Ok)};
    default: return {};
  }
}

expert::ExchangeView exchangeView(const Game& g) {
  expert::ExchangeView v;
  v.seat = kSeat;
  v.leads = g.trickLeader == kSeat;
  v.mine = expert::unplayedOf(g.hands[kSeat]);
  CardSet pack = 0;
  for (int k = 1; k <= 8; ++k) {
    v.pack[k] = g.tablePack[k];
    pack |= expert::bitOf(g.tablePack[k]);
    // The user takes from the pack of five, and from the pack of three too when dealing.
    const std::string& mark = g.carta[g.tablePack[k]].mark;
    if (mark == kPackOfFiveMark || (mark == kPackOfThreeMark && g.dealer == kSeat))
      v.takeable = static_cast<std::uint8_t>(v.takeable | 1 << (k - 1));
  }
  v.theirs = expert::kAllCards & ~(v.mine | pack);
  v.match = g;
  return v;
}

}  // namespace

HintQuestion hintQuestion(Game& g) {
  HintQuestion q;
  using Ask = HintQuestion::Ask;
  if (g.phase == kTrickPhase && g.inputLocked == 0 && g.chosenCard == 0) {
    q.ask = Ask::Card;
    q.knowledge = knowledgeIn(g, kSeat);
  } else if (g.phase == kSelectionPhase && g.inputLocked == 0 && g.List1.left != kAway) {
    if (g.declarationCode[2] != D::None) {
      q.ready = answerHintNow(g);
      q.ask = q.ready == Hint{} ? Ask::Nothing : Ask::Ready;
      return q;
    }
    q.ask = Ask::Declaration;
    q.declaration.seat = kSeat;
    q.declaration.mine = expert::unplayedOf(g.hands[kSeat]);
    q.declaration.match = g;
    q.declaration.maxPairs = exchangeLimit(g.dealer == kSeat);
  } else if (g.phase == kExchangePhase && g.LblOK.visible) {
    q.ask = Ask::Exchange;
    q.exchange = exchangeView(g);
  } else {
    return q;
  }
  reseededEngine(g, true);
  return q;
}

Hint answerHint(expert::Expert& engine, const HintQuestion& q, const std::atomic<bool>& stop) {
  using Ask = HintQuestion::Ask;
  switch (q.ask) {
    case Ask::Ready: return q.ready;
    case Ask::Card: {
      expert::CardSearch search(engine, q.knowledge);
      while (!stop && search.step()) {
      }
      return {expert::bitOf(search.best()), -1};
    }
    case Ask::Declaration: {
      const CardSet hand = q.declaration.mine;
      const expert::DeclarationChoice d = engine.chooseDeclaration(q.declaration, expert::handFacts);
      switch (d.code) {
        case D::TrisOrPoker: return {rankCards(hand, d.card), listPosition(D::TrisOrPoker)};
        case D::White: return {0, listPosition(D::White)};
        case D::Straight: return {straightCards(d.size, d.card), listPosition(D::Straight)};
        default: return {suitCards(hand, d.suit), listPosition(D::SameSuit)};
      }
    }
    case Ask::Exchange: {
      const expert::ExchangePlan plan = engine.chooseExchange(q.exchange);
      Hint h;
      for (CardId c : plan.give) h.cards |= expert::bitOf(c);
      for (int k : plan.take) h.cards |= expert::bitOf(q.exchange.pack[k]);
      return h;
    }
    default: return {};
  }
}

HintMoment hintMoment(const Game& g) {
  return {g.hands, g.tablePack, g.phase, g.inputLocked, g.chosenCard, g.List1.left, g.LblOK.visible, g.declarationCode};
}

Hint hintFor(Game& g) {
  const std::atomic<bool> never{false};
  return answerHint(g.engine, hintQuestion(g), never);
}

void askHint(Game& g, std::function<void(Game&, std::optional<Hint>)> then) {
  const HintQuestion q = hintQuestion(g);
  if (q.ask == HintQuestion::Ask::Nothing || q.ask == HintQuestion::Ask::Ready) {
    then(g, q.ready);
    return;
  }
  auto hint = std::make_shared<Hint>();
  expert::Expert& engine = g.engine;
  g.waiter.aside([&engine, q, hint](const std::atomic<bool>& stop) { *hint = answerHint(engine, q, stop); },
                 [&g, hint, moment = hintMoment(g), then = std::move(then)] {
                   if (hintMoment(g) == moment)
                     then(g, *hint);
                   else
                     then(g, std::nullopt);  // the game has moved on: the hint no longer fits
                 });
}

void menu_hint_Click(Game& g) {
  askHint(g, [](Game& game, std::optional<Hint> h) {
    if (!h) return;
    // The reason, for the guidance line; an exchange whose best is none says so in words.
    game.hintReason = hintReason(game, *h);
    if (*h == Hint{} && game.hintReason.empty()) {
      game.table.beep();
      return;
    }
    game.hintCards = h->cards;
    if (h->listEntry >= 0) game.List1.selected = h->listEntry;
  });
}

}  // namespace rov
