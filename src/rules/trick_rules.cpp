// The pure rules of trick play.
#include "rules/trick_rules.h"

#include <cmath>
#include <sstream>
#include <utility>

namespace rov {

bool mayPlay(const HandRow& hand, CardId led, CardId card) {
  if (led == 0 || Seme(card) == Seme(led)) return true;
  for (int s = 1; s <= 12; ++s)
    if (hand[s] >= 1 && hand[s] <= kCards && Seme(hand[s]) == Seme(led)) return false;
  return true;
}

int trickWinnerOf(int leader, CardId leaderCard, CardId followerCard) {
  const int follower = leader == 1 ? 2 : 1;
  if (Seme(followerCard) != Seme(leaderCard)) return leader;
  if (Val_Card(followerCard) > Val_Card(leaderCard)) return follower;
  if (Val_Card(followerCard) == Val_Card(leaderCard) && ValCarta(followerCard) > ValCarta(leaderCard)) return follower;
  return leader;
}

void buildLeadOrder(Pack& deck, const HandRow& computerHand) {
  deck.fill(0);
  for (int s = 1; s <= 12; ++s) deck[s] = computerHand[s];
  // A bubble sort that swaps only on a strictly greater value keeps equal values in hand order.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 2; i <= 12; ++i) {
      if (Val_Card(deck[i]) > Val_Card(deck[i - 1])) {
        std::swap(deck[i], deck[i - 1]);
        swapped = true;
      }
    }
  }
}

int slotOfDraw(double r) {
  // Under the default rounding mode a half goes to the even neighbour: slot 1 gets
  // only [1, 1.5) and so half the chances of each other slot.
  return static_cast<int>(std::nearbyint(r * 12 + 1));
}

std::string scoreBoxText(int honors, float trickPoints, const Translator& t) {
  const std::string honorsPart = t.translatedCount(QT_TRANSLATE_N_NOOP("rov", "%n honors"), honors);
  std::string pointsPart;
  if (trickPoints == std::floor(trickPoints)) {
    pointsPart = t.translatedCount(QT_TRANSLATE_N_NOOP("rov", "%n points"), static_cast<int>(trickPoints));
  } else {
    std::ostringstream points;
    points << trickPoints;  // a fraction as the digits it needs
    pointsPart = fillPattern(t.translated(QT_TRANSLATE_NOOP("rov", "%1 points")), {points.str()});
  }
  return fillPattern(t.translated(QT_TRANSLATE_NOOP("rov", "%1  +    %2")), {honorsPart, pointsPart});
}

}  // namespace rov
