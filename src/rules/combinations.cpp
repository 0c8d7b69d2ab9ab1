// The hand combinations and their comparison rules.
#include "rules/combinations.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rov {

bool isWhite(const HandRow& hand) {
  for (int s = 1; s <= 12; ++s)
    if (ValCarta(hand[s]) > 10) return false;
  return true;
}

SuitTotals suitTotals(const HandRow& hand) {
  SuitTotals t;
  for (int s = 1; s <= 12; ++s) {
    const int c = hand[s];
    const int suit = Seme(c);
    if (suit == 0) continue;
    t.total[suit] = static_cast<std::uint8_t>(t.total[suit] + Val_Card(c));
    ++t.count[suit];
  }
  return t;
}

Runs runScan(const HandRow& hand, const SuitTable& previousTop) {
  Runs r;
  r.top = previousTop;
  // The card in slot 12 only ever continues a run: a run starting there is never counted.
  int i = 1;
  while (i < 12) {
    const int s = Seme(hand[i]);
    r.length[s] = 1;
    while (i < 12 && Seme(hand[i + 1]) == s && ValCarta(hand[i + 1]) == ValCarta(hand[i]) + 1) {
      ++r.length[s];
      r.top[s] = hand[i + 1];
      ++i;
    }
    ++i;
  }
  r.length[0] = 0;  // an empty slot has no suit
  int best = 0;
  for (int s = 1; s <= 4; ++s) {
    if (r.length[s] > best) {
      best = r.length[s];
      r.bestSuit = s;
    }
  }
  return r;
}

SetFound findSet(const HandRow& hand, int sizeSought, int lastCount) {
  SetFound f{0, lastCount};
  for (int c = 1; c <= 12; ++c) {
    if (Val_Card(hand[c]) < 10) continue;
    f.count = 1;
    for (int j = c + 1; j <= 12; ++j)
      if (ValCarta(hand[j]) == ValCarta(hand[c])) ++f.count;
    if (f.count == sizeSought) {
      f.slot = c;
      break;
    }
  }
  return f;
}

Straight bestStraight(const HandRow& hand) {
  std::array<std::array<bool, 14>, 5> held{};  // [suit][rank]
  for (int s = 1; s <= 12; ++s)
    if (Seme(hand[s]) != 0) held[Seme(hand[s])][ValCarta(hand[s])] = true;
  Straight best;
  for (int suit = 1; suit <= 4; ++suit) {
    int run = 0;
    for (int rank = 7; rank <= 13; ++rank) {
      run = held[suit][rank] ? run + 1 : 0;
      if (run < 3) continue;
      const CardId top = cardOf(rank, suit);
      if (straightOutcome(run, top, best.length, best.top).winner == 1) best = {suit, run, top};
    }
  }
  return best;
}

bool formsStraight(std::vector<CardId> cards) {
  std::sort(cards.begin(), cards.end(), [](CardId a, CardId b) { return ValCarta(a) < ValCarta(b); });
  for (std::size_t i = 1; i < cards.size(); ++i)
    if (Seme(cards[i]) != Seme(cards[0]) || ValCarta(cards[i]) != ValCarta(cards[i - 1]) + 1) return false;
  return true;
}

BestSet bestSet(const HandRow& hand, int leastValue) {
  BestSet best;
  for (int rank : {1, 7, 8, 9, 10, 11, 12, 13}) {
    int size = 0;
    CardId first = 0;
    for (int suit = 4; suit >= 1; --suit) {
      const CardId c = cardOf(rank, suit);
      for (int s = 1; s <= 12; ++s)
        if (hand[s] == c) {
          ++size;
          first = c;
        }
    }
    if (size < 3 || Val_Card(first) < leastValue) continue;
    if (setOutcome(size, first, best.size, best.card).winner == 1) best = {first, size};
  }
  return best;
}

void ord_scale(Pack& cards, int N) {
  if (N > 32) N = 32;
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 1; i <= N; ++i) {
      if (ValCarta(cards[i]) < ValCarta(cards[i - 1])) {
        std::swap(cards[i], cards[i - 1]);
        swapped = true;
      }
    }
  }
}

namespace {
// 1 or 2 for the player whose value is higher, 0 when they are equal.
int higher(int a, int b) { return a == b ? 0 : (a > b ? 1 : 2); }
}  // namespace

Outcome whiteOutcome(int declarer) { return {declarer, kWhitePoints}; }

Outcome sumOutcome(int sum1, int cards1, int sum2, int cards2) {
  const int winner = higher(sum1, sum2);
  if (winner == 0) return {};
  return {winner, winner == 1 ? cards1 : cards2};
}

Outcome straightOutcome(int length1, CardId top1, int length2, CardId top2) {
  int winner = higher(length1, length2);
  if (winner == 0) winner = higher(ValCarta(top1), ValCarta(top2));
  if (winner == 0) return {};
  const int length = winner == 1 ? length1 : length2;
  return {winner, length >= 3 && length <= 8 ? straightPoints[length] : 0};
}

Outcome setOutcome(int size1, CardId card1, int size2, CardId card2) {
  int winner = higher(size1, size2);
  if (winner == 0) winner = higher(Val_Card(card1), Val_Card(card2));
  if (winner == 0) winner = higher(ValCarta(card1), ValCarta(card2));
  if (winner == 0) return {};
  const int size = winner == 1 ? size1 : size2;
  return {winner, size >= 3 && size <= 4 ? trisPoints[size] : 0};
}

}  // namespace rov
