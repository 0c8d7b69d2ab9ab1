// The declaration turns: the boxes, the user's declarations and answers with
// their texts and honour points, and the tidying that ends every turn.
#include "declarations/declaration_turns.h"

#include "base/card_drawing.h"
#include "base/table_words.h"
#include "deal/deal.h"
#include "declarations/computer_decisions.h"
#include "declarations/showing.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "rules/combinations.h"

namespace rov {

namespace {

using D = Declaration;

// "White": ten honours, then the pack face up and the user's exchange.
Task<> userWhite(Game& g) {
  scoreHonors(g, 1, kWhitePoints);
  g.TxtPlayer[1].text = declarationWord(g.table, D::White);
  co_await Scopro_Mazzo(g);
  co_await Scambio_Carte(g, 1);
  OrdMieCarte(g, 1);
}

// The user declares first: only a "White" scores now, the rest waits for the answer.
Task<> userDeclares(Game& g) {
  Box& box = g.TxtPlayer[1];
  switch (g.declarationCode[1]) {
    case D::White: co_await userWhite(g); break;
    case D::SameSuit:
      box.text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "1^ same suit %1"), g.declaredSum[1]);
      break;
    case D::Straight:
      box.text = straightText(g.table, QT_TRANSLATE_NOOP("rov", "straight of  %1"), g.selectedCount,
                              g.workCards[g.selectedCount]);
      break;
    case D::TrisOrPoker:
      g.setCount[1] = g.selectedCount;
      g.declaredSetCard = static_cast<std::uint8_t>(g.workCards[1]);
      box.text = setText(g.table, g.setCount[1], g.declaredSetCard);
      break;
    default: break;
  }
}

// The user answers the computer's suit sum.
Task<> userAnswersSum(Game& g) {
  switch (g.declarationCode[1]) {
    case D::Ok:
      co_await Scopro_Seme(g, g.computerSuit);
      co_await g.ritardo(12);
      scoreHonors(g, 2, g.computerSuitCount);
      g.TxtPlayer[1].text = declarationWord(g.table, D::Ok);
      break;
    case D::Equal:
      co_await Scopro_Seme(g, g.computerSuit);
      co_await g.ritardo(12);
      g.TxtPlayer[1].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "Equal  %1"), g.declaredSum[1]);
      g.TxtPoint[1].text = g.TxtPoint[2].text = honorsText(g.table, 0);
      break;
    case D::NotEnough:
      g.TxtPlayer[1].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "Not enough %1"), g.declaredSum[1]);
      scoreHonors(g, 1, g.selectedCount);
      break;
    default: break;
  }
}

// The user answers the computer's straight: its cards are laid out a while, then the answer
// scores as the computer's own answer to a straight does.
Task<> userAnswersStraight(Game& g) {
  const int length = g.computerRunLength;
  co_await Scopro_Scala(g, g.computerSuit, length, g.computerRunTop);
  co_await g.ritardo(12);
  switch (g.declarationCode[1]) {
    case D::Ok:
      g.TxtPlayer[1].text = declarationWord(g.table, D::Ok);
      scoreHonors(g, 2, straightPoints[length]);
      break;
    case D::Equal: g.TxtPlayer[1].text = declarationWord(g.table, D::Equal); break;
    case D::Show: {
      const int n = g.selectedCount;  // a better straight, checked at the list
      g.TxtPlayer[1].text = straightText(g.table, QT_TRANSLATE_NOOP("rov", "straight of  %1"), n, g.workCards[n]);
      scoreHonors(g, 1, straightPoints[n]);
      break;
    }
    default: break;
  }
}

// The user answers the computer's tris, which scores only once the answer allows it.
Task<> userAnswersTris(Game& g) {
  co_await Scopro_Tris(g, g.declaredSetCard);
  if (g.declarationCode[1] == D::Ok) {
    co_await g.ritardo(12);
    g.TxtPlayer[1].text = declarationWord(g.table, D::Ok);
    scoreHonors(g, 2, trisPoints[3]);
    co_return;
  }
  // "Show": a set that beats the tris, checked at the list.
  const int n = g.setCount[1];
  g.TxtPlayer[1].text = setText(g.table, n, g.workCards[n]);
  scoreHonors(g, 1, trisPoints[n]);
}

// The user answers the computer's poker, whose 14 honours were written when it declared.
Task<> userAnswersPoker(Game& g) {
  co_await Scopro_Tris(g, g.declaredSetCard);
  if (g.declarationCode[1] == D::Ok) {
    co_await g.ritardo(12);
    g.TxtPlayer[1].text = declarationWord(g.table, D::Ok);
    g.TxtPoint[2].text = honorsText(g.table, g.honorPoints[2]);
    co_return;
  }
  // "Show": the user's poker against the computer's.
  const int mine = g.workCards[g.selectedCount];
  const Outcome o = setOutcome(g.setCount[1], mine, g.setCount[2], g.declaredSetCard);
  if (o.winner == 1) {
    g.TxtPlayer[1].text = setText(g.table, 4, mine);
    scoreHonors(g, 1, o.points);
    scoreHonors(g, 2, 0);  // only the winner of the comparison scores
  } else if (Val_Card(mine) == Val_Card(g.declaredSetCard)) {
    g.table.beep();
    Ridisegno_Carte(g);
    for (int i = 1; i <= g.selectedCount; ++i) flashCard(g, g.workCards[i]);  // where they lie now
  }
}

Task<> userTurn(Game& g) {
  co_await Scelgo_Dichiarazione(g);
  if (g.seat) co_await g.seat->userDeclared(g);
  switch (g.declarationCode[2]) {
    case D::None: co_await userDeclares(g); break;
    case D::White:
      if (g.declarationCode[1] == D::White)
        co_await userWhite(g);
      else
        g.TxtPlayer[1].text = declarationWord(g.table, D::Ok);
      break;
    case D::SameSuit: co_await userAnswersSum(g); break;
    case D::Straight: co_await userAnswersStraight(g); break;
    case D::TrisOrPoker:
      if (g.setCount[2] == 3)
        co_await userAnswersTris(g);
      else
        co_await userAnswersPoker(g);
      break;
    default: break;
  }
}

}  // namespace

void scoreHonors(Game& g, int p, int points) {
  g.honorPoints[p] = static_cast<std::uint8_t>(points);
  g.TxtPoint[p].text = honorsText(g.table, points);
}

void Dichiaro(Game& g, int Trn) {
  Box& box = g.TxtPlayer[Trn];
  box.left = g.centerX - g.TxtPlayer[1].width;  // both boxes end at the centre line
  box.top = Trn == 1 ? 438 : 135;
  box.visible = true;
}

Task<> Decido_Dichiarazione(Game& g, int Trn) {
  const Box& box = g.TxtPlayer[Trn];
  Box& points = g.TxtPoint[Trn];
  points.left = box.left + box.width;
  points.top = box.top;
  points.visible = true;

  if (Trn == 1)
    co_await userTurn(g);
  else if (g.seat)
    co_await g.seat->declarationTurn(g);
  else
    co_await computerTurn(g);

  g.inputLocked = kInputLocked;
  co_await g.ritardo(4);
  Ridisegno_Carte(g);
  // Withdraws whatever of the computer's hand was laid face up.
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[2][s];
    if (c >= 1 && c <= kCards) g.carta[c].left = g.carta[c].top = kAway;
  }
  Ridisegno_Dorsi(g);
}

}  // namespace rov
