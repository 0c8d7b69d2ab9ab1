// The result of a hand. Stand-in: totals the hand and waits for the user's choice.
#include "scoring/result.h"

#include "scoring/deal_file.h"

namespace rov {

Task<> risultato(Game& g) {
  g.newMatchRequested = g.continueRequested = kFalse;
  for (int p = 1; p <= 2; ++p) {
    g.handScores[p][1] = g.honorPoints[p];
    g.handScores[p][4] = static_cast<std::int16_t>(g.trickPoints(p, g.handNumber));
    g.handScores[p][8] = static_cast<std::int16_t>(g.handScores[p][1] + g.handScores[p][4]);
    g.gameScores[g.gameNumber][p] = static_cast<std::int16_t>(g.gameScores[g.gameNumber][p] + g.handScores[p][8]);
  }
  g.replayRequested = kFalse;
  co_await g.waitUntil([&g] { return g.continueRequested || g.newMatchRequested || g.replayRequested; });
  g.sheet.hide();
}

void continue_Click(Game& g) { g.continueRequested = kTrue; }
void menu_NewGame_Click(Game& g) { g.newMatchRequested = kTrue; }

void ripeti_mano_Click(Game& g) {
  std::string error;
  const auto text = g.storage.read(kDealFile, &error);
  const auto deck = text ? parseDealFile(*text) : std::nullopt;
  if (!deck) {
    g.table.showMessage(text ? "The saved deal is damaged; the last hand cannot be replayed."
                             : "The saved deal cannot be read (" + error + "); the last hand cannot be replayed.");
    return;
  }
  g.deck = *deck;
  g.replayRequested = kTrue;
}

}  // namespace rov
