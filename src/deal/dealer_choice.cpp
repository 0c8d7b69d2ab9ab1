// The dealer choice: sets up the table geometry of the match (card size, rows,
// title box, "OK" label), then lets the user cut the pack until one card beats
// the other. The higher rank deals.
#include "deal/dealer_choice.h"

#include "base/card_drawing.h"
#include "base/translatable.h"
#include "options/card_sound.h"

namespace rov {

namespace {

// Design size in twips of a card picture's holder.
constexpr double kHolderWidth = 816, kHolderHeight = 1320;

void drawCentralPack(Game& g) { g.table.drawBack(centralPackLeft(g), centralPackTop(g), g.cardWidth, g.cardHeight); }

}  // namespace

void setUpTableGeometry(Game& g) {
  // The card is the holder's size at the designed window, grown by a tenth, in table
  // units: the table scales it with the window at every paint, so the window's size at
  // this moment must not enter here, or a table resized later would differ from one
  // that started at that size.
  g.cardWidth = static_cast<float>(designUnitsX(kHolderWidth) * 1.1);
  g.cardHeight = static_cast<float>(designUnitsY(kHolderHeight) * 1.1);

  // The title box keeps the size it has in the designed window, in table units. Grown by
  // the window's size factor it would cover a third of a wide screen's table and push the
  // pack, placed left of it, onto the trick in the middle; its text, 11 x 1.1 points at the
  // designed size, scales with the table as the box does.
  g.testo.width = 131 * 1.1;
  g.testo.height = 76 * 1.1;
  g.testo.fontSize = designFontUnits(11 * 1.1);

  g.playerPosX[1] = g.playerPosX[2] = g.centerX - g.cardWidth / 2;
  g.playerPosY[1] = 600 - g.cardHeight - 10;
  g.playerPosY[2] = 10;

  g.testo.left = 2 * g.centerX - g.testo.width - 2;
  g.testo.top = g.centerY - g.cardHeight / 2 - 2;

  g.LblOK.left = g.centerX + 6.5 * g.cardWidth;
  g.LblOK.top = 600 - 10 - g.cardHeight / 2 - g.LblOK.height / 2;
}

void setUpResumedTable(Game& g) {
  setUpTableGeometry(g);
  g.inputLocked = kInputLocked;
  putCardsAway(g);
  clearTable(g);
  drawCentralPack(g);
}

namespace {

void setUpTable(Game& g) {
  g.phase = kDealerChoicePhase;
  setUpTableGeometry(g);

  // Nobody's turn before the cut: both names white, whoever moved last in a match before.
  g.turnPlayer = 0;
  Posiziona_Players(g);
  g.fontSize = 8;
  g.foreColor = kWhite;
  g.printAt(5, 5, g.table.translated(QT_TRANSLATE_NOOP("rov", "Dealer choice - Click on the pack")));
  drawCentralPack(g);

  g.cutPosition = 20;
  g.dealer = 0;
  g.turnPlayer = 2;  // the first card cut goes to the computer
}

}  // namespace

Task<> Scelta_Cartaro(Game& g) {
  setUpTable(g);

  for (;;) {
    g.chosenCard = 0;
    g.cutPosition += 1;
    if (g.cutPosition == 33) co_return;  // four tied rounds: the driver shuffles and starts again
    if (g.seat && g.turnPlayer == 2)
      co_await g.seat->cut(g);
    else
      co_await g.waitUntil([&g] { return g.chosenCard != 0; });
    if (g.seat && g.turnPlayer == 1) co_await g.seat->userCut(g, g.chosenCard);
    suona(g);
    const int p = g.turnPlayer;
    placeCard(g, g.chosenCard, g.playerPosX[p], g.playerPosY[p]);
    g.cutRanks[p] = ValCarta(g.chosenCard);
    if (p == 2) {
      g.turnPlayer = 1;
      g.cutPosition += 1;  // this position is passed over
      continue;
    }

    if (g.cutRanks[1] != g.cutRanks[2]) break;
    suona(g);
    co_await g.ritardo(0.1);
    co_await g.messageBox(g.table.translated(QT_TRANSLATE_NOOP("rov", "Repeat, please")));
    for (int i = g.cutPosition - 2; i <= g.cutPosition; ++i) g.carta[g.deck[i]].left = g.carta[g.deck[i]].top = kAway;
    g.turnPlayer = 2;
  }
  g.dealer = g.cutRanks[2] > g.cutRanks[1] ? 2 : 1;

  co_await g.ritardo(10);  // the two cut cards stay in sight
  g.inputLocked = kInputLocked;
  g.turnPlayer = g.dealer;
  Posiziona_Players(g);
  g.turnPlayer = g.dealer == 1 ? 2 : 1;
  g.trickLeader = g.turnPlayer;
  co_await g.ritardo(1);
  putCardsAway(g);
  g.trickPoints.clear();
  clearTable(g);
  drawCentralPack(g);
}

}  // namespace rov
