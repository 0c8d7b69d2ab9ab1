// The deal of a hand, card by card with the card sound, and the sorting of a
// hand by suit and strength.
#include "deal/deal.h"

#include <utility>

#include "base/card_drawing.h"
#include "options/card_sound.h"
#include "rules/hand_sort.h"

namespace rov {

namespace {

// The j-th card of a packet (j = 0..11) lies here in either row.
double packetX(const Game& g, int j) { return g.centerX + (j - 6) * g.cardWidth; }

Task<> dealUserPacket(Game& g, int s) {
  for (int j = 0; j <= 11; ++j) {
    const int c = g.deck[s + j];
    placeCard(g, c, packetX(g, j), userRowY(g));
    g.carta[c].mark = kUserMark;
    g.hands[1][j + 1] = static_cast<std::uint8_t>(c);
    suona(g);
    if (!g.skipAnimations) co_await g.ritardo(1.0 / rateFactor(g.gameRate));
  }
  OrdMieCarte(g, 1);
  Ridisegno_Carte(g);
}

Task<> dealComputerPacket(Game& g, int s) {
  for (int j = 0; j <= 11; ++j) {
    const int c = g.deck[s + j];
    g.table.drawBack(packetX(g, j), kComputerRowY, g.cardWidth, g.cardHeight);
    g.hands[2][j + 1] = static_cast<std::uint8_t>(c);
    g.carta[c].mark = kComputerMark;
    suona(g);
    if (!g.skipAnimations) co_await g.ritardo(1.0 / rateFactor(g.gameRate));
  }
  OrdMieCarte(g, 2);  // all backs: the row needs no redrawing
}

// Bubble passes over tablePack(first..last) by point value; equal values keep their order.
void sortPackByValue(Game& g, int first, int last) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = first; i <= last; ++i) {
      if (Val_Card(g.tablePack[i]) < Val_Card(g.tablePack[i - 1])) {
        std::swap(g.tablePack[i], g.tablePack[i - 1]);
        swapped = true;
      }
    }
  }
}

// A covered pile of `cards` backs, each 5 units right of the one before.
Task<> drawPile(Game& g, int cards, double top) {
  const double p = packLeft(g);
  for (int k = 1; k <= cards; ++k) {
    g.table.drawBack(p + 5 * k, top, g.cardWidth, g.cardHeight);
    co_await g.ritardo(1);
  }
}

}  // namespace

Task<> daicarte(Game& g) {
  g.phase = kDealPhase;
  g.inputLocked = kInputLocked;

  // The dealer's adversary receives deck(1..12), the dealer deck(13..24).
  if (g.dealer == 1) {
    co_await dealComputerPacket(g, 1);
    co_await g.ritardo(1);
    co_await dealUserPacket(g, 13);
  } else {
    co_await g.ritardo(1);
    co_await dealUserPacket(g, 1);
    co_await g.ritardo(1);
    co_await dealComputerPacket(g, 13);
  }

  for (int i = 25; i <= 32; ++i) {
    g.tablePack[i - 24] = static_cast<std::uint8_t>(g.deck[i]);
    g.carta[g.deck[i]].mark = i <= 29 ? kPackOfFiveMark : kPackOfThreeMark;
  }
  sortPackByValue(g, 2, 5);
  co_await drawPile(g, 5, packUpperY(g));
  co_await g.ritardo(2);
  sortPackByValue(g, 7, 8);
  co_await drawPile(g, 3, packLowerY(g));

  eraseRect(g, centralPackLeft(g), centralPackTop(g), centralPackLeft(g) + g.cardWidth,
            centralPackTop(g) + g.cardHeight);  // the pack of the dealer choice
  co_await g.ritardo(2);
}

void OrdMieCarte(Game& g, int Trn) {
  g.inputLocked = kInputLocked;
  sortHand(g.hands[Trn]);
}

}  // namespace rov
