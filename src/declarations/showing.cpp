// Showing declared cards face up at their places on the table.
#include "declarations/showing.h"

#include <functional>

#include "base/card_drawing.h"

namespace rov {

namespace {

// Lays face up, slot by slot, the computer's cards that qualify.
Task<> showComputerCards(Game& g, std::function<bool(int)> qualifies) {
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[2][s];
    if (c < 1 || c > kCards || !qualifies(c)) continue;
    g.shownCards[2] |= std::uint32_t{1} << (c - 1);
    placeCard(g, c, slotX(g, s), kComputerRowY);
    if (!g.skipAnimations) co_await g.ritardo(1.0 / rateFactor(g.gameRate));
  }
}

}  // namespace

Task<> Scopro_Tutte(Game& g) {
  co_await showComputerCards(g, [](int) { return true; });
}

Task<> Scopro_Seme(Game& g, int suit) {
  co_await showComputerCards(g, [suit](int c) { return Seme(c) == suit; });
}

Task<> Scopro_Tris(Game& g, int VC) {
  const int rank = ValCarta(VC);
  co_await showComputerCards(g, [rank](int c) { return ValCarta(c) == rank; });
}

Task<> Scopro_Scala(Game& g, int suit, int length, CardId top) {
  if (top < length) co_return;  // no straight of one suit ends there
  const int lowest = top - length + 1;
  co_await showComputerCards(g, [suit, lowest, top](int c) { return Seme(c) == suit && c >= lowest && c <= top; });
}

Task<> Scopro_Mazzo(Game& g) {
  const double px = packLeft(g), yU = packUpperY(g), yL = packLowerY(g);
  const double w = g.cardWidth, h = g.cardHeight;
  // Each card's place goes bare before its face is laid: the stepped pile lies under it,
  // and would show beside a face narrower than its place and through its corners.
  const auto layFace = [&g, w, h](int k, double x, double y) {
    eraseRect(g, x, y, x + w, y + h);
    placeCard(g, g.tablePack[k], x, y);
  };
  g.table.drawLine(px + 5 * w, yU + h, px + 5.5 * w, yU + h, kWhite);
  for (int k = 1; k <= 5; ++k) {
    layFace(k, px + (k - 1) * w, yU);
    co_await g.ritardo(1);
  }
  g.table.drawLine(px + 3 * w, yL + h, px + 3.5 * w, yL + h, kWhite);
  for (int k = 6; k <= 8; ++k) {
    layFace(k, px + (k - 6) * w, yL);
    co_await g.ritardo(1);
  }
}

}  // namespace rov
