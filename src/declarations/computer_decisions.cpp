// The computer's declarations and answers, carried out on the table: the texts,
// the honour points, the cards it shows and the pauses that let the user see them.
#include "declarations/computer_decisions.h"

#include "base/table_words.h"
#include "computer/expert_player.h"

#include "deal/deal.h"
#include "declarations/declaration_turns.h"
#include "declarations/showing.h"
#include "exchange/exchange.h"
#include "rules/combinations.h"

namespace rov {

using D = Declaration;

SuitChoice suitToDeclare(const SuitTable& suitTotal) {
  // Twelve cards always hold a suit of three worth at least 24, so this ends at 21;
  // at a threshold of 0 or less any suit would do.
  for (int threshold = 41;; threshold -= 10)
    for (int s = 1; s <= 4; ++s)
      if (suitTotal[s] >= threshold) return {s, threshold};
}

SumAnswer answerToSum(const SuitTable& suitTotal, int userSum) {
  for (int s = 1; s <= 4; ++s)
    if (suitTotal[s] > userSum) return {D::NotEnough, s};
  for (int s = 1; s <= 4; ++s)
    if (suitTotal[s] == userSum) return {D::Equal, s};
  return {D::Ok, 0};
}

void storeSuitTotals(Game& g) {
  const SuitTotals t = suitTotals(g.hands[2]);
  g.suitTotal = t.total;
  g.suitCount = t.count;
}

void storeRunScan(Game& g) {
  const Runs r = runScan(g.hands[2], g.runTop);
  g.runLength = r.length;
  g.runTop = r.top;
  g.bestRunSuit = static_cast<std::uint8_t>(r.bestSuit);
}

void Ricerco_Tris(Game& g) {
  const SetFound f = findSet(g.hands[2], g.setSizeSought, g.setCount[2]);
  // The search leaves the cards it looked at in workCards, up to the set's first card.
  const int looked = f.slot != 0 ? f.slot : 12;
  g.workCards.fill(0);
  for (int s = 1; s <= looked; ++s) g.workCards[s] = g.hands[2][s];
  g.setCount[2] = static_cast<std::uint8_t>(f.count);
  g.chosenCard = f.slot != 0 ? g.hands[2][f.slot] : 0;
}

namespace {

bool expertAnswersAll(const Game& g) { return expertDecides(g) && g.engine.style().everyDeclaration; }

// The whole hand face up, ten honours, then the pack face up and the computer's exchange.
Task<> computerWhite(Game& g, bool answering) {
  g.declarationCode[2] = D::White;
  co_await Scopro_Tutte(g);
  if (answering) co_await g.ritardo(12);  // an answer is shown a while before it scores
  scoreHonors(g, 2, kWhitePoints);
  g.TxtPlayer[2].text = declarationWord(g.table, D::White);
  if (!answering) co_await g.ritardo(12);
  co_await Scopro_Mazzo(g);
  co_await Scambio_Carte(g, 2);
  OrdMieCarte(g, 2);
  // Its hand was shown and the cards it took lay face up in the pack: the user knows it all.
  g.shownCards[2] = expert::unplayedOf(g.hands[2]);
}

// A poker: 14 honours at once; its cards are shown when the user answers.
void declarePoker(Game& g, int card) {
  g.declaredSetCard = static_cast<std::uint8_t>(card);
  g.setCount[2] = 4;
  g.declarationCode[2] = D::TrisOrPoker;
  g.TxtPlayer[2].text = setText(g.table, 4, g.declaredSetCard);
  g.honorPoints[2] = trisPoints[4];
}

// The first suit reaching the threshold, unless the Expert names its own.
void declareSum(Game& g, int expertSuit) {
  storeSuitTotals(g);
  const SuitChoice choice = suitToDeclare(g.suitTotal);
  const int s = expertSuit != 0 ? expertSuit : choice.suit;
  g.sumThreshold = static_cast<std::uint8_t>(choice.threshold > 0 ? choice.threshold : 0);
  g.declarationCode[2] = D::SameSuit;
  g.computerSuit = static_cast<std::uint8_t>(s);
  g.TxtPlayer[2].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "1^ same suit %1"), g.suitTotal[s]);
  g.declaredSum[2] = g.suitTotal[s];
  g.computerSuitCount = g.suitCount[s];
}

}  // namespace

// Written as the computer's answers write them; like a declared suit sum they score only
// once the user has answered.
void declareStraight(Game& g, int suit, int length, int top) {
  g.declarationCode[2] = D::Straight;
  g.computerSuit = static_cast<std::uint8_t>(suit);
  g.computerRunLength = static_cast<std::uint8_t>(length);
  g.computerRunTop = static_cast<std::uint8_t>(top);
  g.TxtPlayer[2].text = straightText(g.table, QT_TRANSLATE_NOOP("rov", " straight of %1"), length, top);
}

void declareTris(Game& g, int card) {
  g.declaredSetCard = static_cast<std::uint8_t>(card);
  g.setCount[2] = 3;
  g.declarationCode[2] = D::TrisOrPoker;
  g.TxtPlayer[2].text = setText(g.table, 3, card);
}

namespace {

// Declaring first. The Classic computer takes a poker, else "White", else the first suit
// reaching the threshold; the Expert weighs every declaration its hand allows.
Task<> declareFirst(Game& g) {
  g.setSizeSought = 4;
  Ricerco_Tris(g);
  if (expertDecides(g)) {
    expert::DeclarationChoice d;
    co_await expertDeclaration(g, d);
    switch (d.code) {
      case D::TrisOrPoker:
        if (d.size == 4)
          declarePoker(g, d.card);
        else
          declareTris(g, d.card);
        break;
      case D::White: co_await computerWhite(g, false); break;
      case D::Straight: declareStraight(g, d.suit, d.size, d.card); break;
      default: declareSum(g, d.suit); break;
    }
    co_return;
  }
  if (g.setCount[2] == 4) {
    declarePoker(g, g.chosenCard);
    co_return;
  }
  if (isWhite(g.hands[2])) {
    co_await computerWhite(g, false);
    co_return;
  }
  declareSum(g, 0);
}

Task<> answerSum(Game& g) {
  storeSuitTotals(g);
  SumAnswer answer = answerToSum(g.suitTotal, g.declaredSum[1]);
  if (expertDecides(g)) {  // of the suits beating the sum, the one of most cards
    const expert::SumAnswer a = expert::expertAnswerToSum(g.suitTotal, g.suitCount, g.declaredSum[1]);
    answer = {a.code, a.suit};
  }
  const int s = answer.suit;
  if (answer.code == D::NotEnough) {
    g.computerSuit = static_cast<std::uint8_t>(s);
    co_await Scopro_Seme(g, s);
    co_await g.ritardo(12);
    g.declaredSum[2] = g.suitTotal[s];
    g.declarationCode[2] = D::NotEnough;
    g.TxtPlayer[2].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "Not enough %1"), g.suitTotal[s]);
    g.TxtPoint[1].text = honorsText(g.table, 0);
    scoreHonors(g, 2, g.suitCount[s]);
  } else if (answer.code == D::Equal) {
    g.computerSuit = static_cast<std::uint8_t>(s);
    g.declarationCode[2] = D::Equal;
    g.TxtPlayer[2].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "Equal %1"), g.suitTotal[s]);
    co_await Scopro_Seme(g, s);
    co_await g.ritardo(12);
  } else {
    g.declarationCode[2] = D::Ok;
    g.TxtPlayer[2].text = declarationWord(g.table, D::Ok);
    scoreHonors(g, 1, g.selectedCount);
  }
}

Task<> answerStraight(Game& g) {
  storeRunScan(g);
  int suit = g.bestRunSuit, L = g.runLength[suit], T = g.runTop[suit];
  if (expertAnswersAll(g)) {  // its best straight, where the run scan sees only the last run of a suit
    const Straight best = bestStraight(g.hands[2]);
    suit = best.suit;
    L = best.length;
    T = best.top;
  }
  const int n = g.selectedCount;
  const Outcome o = straightOutcome(n, g.workCards[n], L, T);
  // At equal length the computer's straight is laid out before the tops are compared.
  if (L == n) {
    co_await Scopro_Scala(g, suit, L, T);
    co_await g.ritardo(12);
  }
  if (o.winner == 0) {
    g.declarationCode[2] = D::Equal;
    g.TxtPlayer[2].text = declarationWord(g.table, D::Equal);
  } else if (o.winner == 2) {
    co_await Scopro_Scala(g, suit, L, T);
    co_await g.ritardo(12);
    g.TxtPlayer[2].text = straightText(g.table, QT_TRANSLATE_NOOP("rov", " straight of %1"), L, T);
    scoreHonors(g, 2, o.points);
  } else {
    g.declarationCode[2] = D::Ok;
    g.TxtPlayer[2].text = declarationWord(g.table, D::Ok);
    scoreHonors(g, 1, o.points);
  }
}

Task<> answerSet(Game& g) {
  g.setSizeSought = 4;
  Ricerco_Tris(g);
  if (g.setCount[2] != 4) {
    g.setSizeSought = 3;
    Ricerco_Tris(g);
  }
  int mine = g.chosenCard, cC = g.setCount[2];
  const int cU = g.setCount[1];
  if (expertAnswersAll(g)) {  // its best set, where the search takes the first in slot order
    const BestSet best = bestSet(g.hands[2], 10);
    mine = best.card;
    cC = best.size;
  }
  const Outcome o = setOutcome(cU, g.declaredSetCard, cC, mine);
  if (o.winner == 2) {
    g.TxtPlayer[2].text = setText(g.table, cC, mine);
    scoreHonors(g, 2, o.points);
    co_await Scopro_Tris(g, mine);
    co_await g.ritardo(12);
  } else {
    scoreHonors(g, 1, o.points);
    g.declarationCode[2] = D::Ok;
    g.TxtPlayer[2].text = declarationWord(g.table, D::Ok);
  }
}

}  // namespace

Task<> computerTurn(Game& g) {
  switch (g.declarationCode[1]) {
    case D::None: co_await declareFirst(g); break;
    case D::White:
      // A "White" answers a "White" only from a White hand, as the user's must.
      if (isWhite(g.hands[2])) {
        co_await computerWhite(g, true);
      } else {
        g.declarationCode[2] = D::Ok;
        g.TxtPlayer[2].text = declarationWord(g.table, D::Ok);
      }
      break;
    case D::SameSuit: co_await answerSum(g); break;
    case D::Straight: co_await answerStraight(g); break;
    case D::TrisOrPoker: co_await answerSet(g); break;
    default: break;  // an answer was given already: nothing to do
  }
}

}  // namespace rov
