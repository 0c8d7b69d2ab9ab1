// Card placement and drawing: every procedure of the game paints cards with
// these conventions and at these places.
#include "base/card_drawing.h"

#include <cmath>

#include "base/drawing_list.h"

namespace rov {

double slotX(const Game& g, int s) { return g.centerX + (s - 7) * g.cardWidth; }
double userRowY(const Game& g) { return 600 - g.cardHeight - 10; }
double packLeft(const Game& g) { return g.testo.left - 3.5 * g.cardWidth; }
double packUpperY(const Game& g) { return g.centerY - 1.6 * g.cardHeight; }
double packLowerY(const Game& g) { return g.centerY + 0.6 * g.cardHeight; }
double rowLeft(const Game& g) { return slotX(g, 1); }
double rowRight(const Game& g) { return slotX(g, 12) + g.cardWidth; }
double trickLeft(const Game& g) { return g.centerX - g.cardWidth / 2; }
double centralPackLeft(const Game& g) { return g.centerX - g.cardWidth / 2; }
double centralPackTop(const Game& g) { return g.centerY - g.cardHeight / 2; }
double userTrickTop(const Game& g) { return g.centerY + 5; }
double computerTrickTop(const Game& g) { return g.centerY - g.cardHeight - 5; }
double nameLeft(const Game& g) { return g.centerX - g.cardWidth / 2; }
double userNameTop(const Game& g) { return 600 - g.cardHeight - 50; }
double computerNameTop(const Game& g) { return g.cardHeight + 30; }

void placeCard(Game& g, int c, double x, double y) {
  g.table.drawCard(c, x, y, g.cardWidth, g.cardHeight);
  g.carta[c].left = x;
  g.carta[c].top = y;
}

void eraseRect(Game& g, double x1, double y1, double x2, double y2) { g.table.fillRect(x1, y1, x2, y2, kTableGreen); }

void flashCard(Game& g, int c) {
  if (c < 1 || c > kCards) return;
  g.table.flashArea(g.carta[c].left, g.carta[c].top, g.cardWidth, g.cardHeight);
}

void Ridisegno_Carte(Game& g) {
  const double y = userRowY(g);
  const double left = rowLeft(g), right = rowRight(g);
  // A lifted card put back into the row would leave its old picture showing through the
  // rounded corners of the card painted over it: the row goes bare first, lift strip included.
  if (g.phase == kSelectionPhase) eraseRect(g, left, y - kLift, right, y + g.cardHeight);
  if (g.phase == kTrickPhase) eraseRect(g, left, y, right, y + g.cardHeight);
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (c < 1 || c > kPlayed) continue;
    placeCard(g, c, slotX(g, s), y);
    g.carta[c].mark = kUserMark;
  }
}

void Ridisegno_Dorsi(Game& g) {
  // The row and the 10 units below it, where a card the computer shows for its exchange lies
  // until its hand is turned face down again.
  eraseRect(g, rowLeft(g), kComputerRowY, rowRight(g), g.cardHeight + kComputerRowY + 10);
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[2][s];
    if (c < 1 || c > kPlayed) continue;
    g.table.drawBack(slotX(g, s), kComputerRowY, g.cardWidth, g.cardHeight);
  }
}

namespace {
constexpr double kNamePoints = 11;
}

std::string fittedName(const Game& g, const std::string& name) {
  const double size = designFontUnits(kNamePoints);
  const double room = 800 - 10 - nameLeft(g);
  if (g.table.textWidth(name, size) <= room) return name;
  std::string cut = name;
  while (!cut.empty()) {
    unsigned char last = 0;
    do {  // one whole UTF-8 character: its continuation bytes, then its first
      last = static_cast<unsigned char>(cut.back());
      cut.pop_back();
    } while ((last & 0xC0) == 0x80 && !cut.empty());
    if (g.table.textWidth(cut + "…", size) <= room) break;
  }
  return cut + "…";
}

void Posiziona_Players(Game& g) {
  g.fontSize = kNamePoints;
  g.foreColor = g.turnPlayer == 1 ? kYellow : kWhite;
  g.printAt(nameLeft(g), userNameTop(g), fittedName(g, g.playerNames[1]));
  g.foreColor = g.turnPlayer == 2 ? kYellow : kWhite;
  g.printAt(nameLeft(g), computerNameTop(g), fittedName(g, g.playerNames[2]));
  g.namesPrintedFor = g.turnPlayer;
}

void reprintPlayers(Game& g, const std::array<std::string, 3>& oldNames) {
  if (g.namesPrintedFor < 0) return;
  // A fill over all an old name may cover takes it off the table and out of the drawing list.
  const double tops[] = {0, userNameTop(g), computerNameTop(g)};
  for (int p = 1; p <= 2; ++p) {
    const DrawOp old = DrawOp::textAt(nameLeft(g), tops[p], oldNames[p], designFontUnits(kNamePoints), kWhite);
    const auto [right, bottom] = old.estimatedEnd();
    eraseRect(g, old.x1, old.y1, right, bottom);
  }
  const double fontSize = g.fontSize;
  const std::uint32_t foreColor = g.foreColor;
  const std::uint8_t turnPlayer = g.turnPlayer;
  g.turnPlayer = static_cast<std::uint8_t>(g.namesPrintedFor);
  Posiziona_Players(g);
  g.turnPlayer = turnPlayer;
  g.fontSize = fontSize;
  g.foreColor = foreColor;
}

void clearTable(Game& g) {
  g.table.clear();
  g.namesPrintedFor = -1;
}

std::string Etichetta(const Game& g, int VC) {
  if (VC < 1 || VC > kCards) return {};
  return g.carta[VC].mark;
}

std::array<std::string, 9> packMarks(const Game& g) {
  std::array<std::string, 9> marks;
  for (int k = 1; k <= 8; ++k) marks[k] = Etichetta(g, g.tablePack[k]);
  return marks;
}

double packX(const Game& g, int k) { return packLeft(g) + (k <= 5 ? k - 1 : k - 6) * g.cardWidth; }
double packRowY(const Game& g, int k) { return k <= 5 ? packUpperY(g) : packLowerY(g); }

bool liesLifted(const Game& g, int card, double rowTop) {
  if (card < 1 || card > kCards) return false;
  return std::abs(g.carta[card].top - rowTop) > kLiftedBeyond;
}

void putCardsAway(Game& g) {
  for (int c = 1; c <= kCards; ++c) g.carta[c].left = g.carta[c].top = kAway;
}

}  // namespace rov
