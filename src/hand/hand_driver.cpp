// The hand driver and the hand set-up: the order in which a match and each of
// its hands run.
#include "hand/hand_driver.h"

#include "base/card_drawing.h"
#include "base/shuffle.h"
#include "base/table_words.h"
#include "base/translatable.h"
#include "deal/deal.h"
#include "deal/dealer_choice.h"
#include "declarations/declaration_turns.h"
#include "hand/hand_replay.h"
#include "play/tricks.h"
#include "rules/deal_file.h"
#include "scoring/match_keeping.h"
#include "scoring/result.h"
#include "scoring/statistics_record.h"

namespace rov {

void startUp(Game& g) {
  g.gameNumber = 1;
  g.pauseDivisor = pauseDivisorFor(g.gameRate);
  putCardsAway(g);
  for (int c = 1; c <= kCards; ++c) g.carta[c].code = identityCode(c);
  g.dorsov.left = g.dorsov.top = kAway;
  g.List1.left = g.List1.top = kAway;
  g.TxtItaliano.left = 0;
  g.TxtItaliano.top = 0;
  g.TxtItaliano.width = 600;
  g.TxtItaliano.height = 400;
  g.Text3.left = 20;
  g.Text3.top = 0;
  g.Text3.visible = false;
}

void clearHandArrays(Game& g) {
  g.cutRanks = {};
  g.trickCards = {};
  g.lastTrick = {};
  g.cardsTaken = {};
  g.shownCards = {};
  g.voidSuits = {};
  g.expertInHand = false;
  g.declarationCode = {};
  g.declaredSum = {};
  g.setCount = {};
  g.suitTotal = {};
  g.suitCount = {};
  g.runLength = {};
  g.runTop = {};
}

void clearHandScores(Game& g) { g.handScores = {}; }

void clearAfterResult(Game& g) {
  g.honorPoints = {};
  g.trickPoints.clear();
}

bool handInPlay(const Game& g) {
  if (g.phase == kDealPhase) return true;
  if (g.phase == kDealerChoicePhase) return false;
  // After the twelfth trick every card of both hands is played (+ 100) until the next deal.
  for (int p = 1; p <= 2; ++p)
    for (int s = 1; s <= 12; ++s)
      if (g.hands[p][s] >= 1 && g.hands[p][s] <= kCards) return true;
  return false;
}

void passTheDeal(Game& g) {
  g.dealer = g.dealer == 1 ? 2 : 1;
  g.turnPlayer = g.dealer == 1 ? 2 : 1;
  g.trickLeader = g.turnPlayer;
  g.handNumber += 1;
}

namespace {

void hideDeclarationBoxes(Game& g) {
  for (int p = 1; p <= 2; ++p) {
    g.TxtPlayer[p].visible = g.TxtPoint[p].visible = false;
    g.TxtPlayer[p].text.clear();
    g.TxtPoint[p].text.clear();
  }
}

void startNewMatchState(Game& g) {
  g.inputLocked = 0;
  g.gameNumber = 1;
  g.clearMatchScores();
  putCardsAway(g);
  g.sheet.clear();
  g.sheetColumns.clear();
  g.keptMatch.clear();
  g.demoInMatch = false;
  clearTable(g);
}

// The pack of the next cut or deal: shuffled here, or by the seat with the other program.
Task<> shufflePack(Game& g) {
  if (g.seat)
    co_await g.seat->shuffle(g);
  else
    Mescola(g.deck, g.workCards, g.random);
}

void writeDealFile(Game& g) {
  std::string error;
  if (!g.storage.write(kDealFile, formatDealFile(g.deck), &error))
    g.notices.tellOnce(fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                                       "rov", "Cannot write the deal file: %1; the last hand cannot be replayed.")),
                                   {error}));
}

// The hand's record starts with its pack, or is the saved hand's, played again.
void beginHandLog(Game& g, const std::optional<SavedHand>& saved) {
  if (saved) {
    g.deck = saved->pack;
    replaySavedHand(g, *saved);
    return;
  }
  g.handLog.clear();
  g.handLog.pack = g.deck;
  g.handLog.leadIndex = g.leadIndex;
  g.handLog.replayOfLast = g.replayRequested != kFalse;
}

}  // namespace

void resetForNewMatch(Game& g) {
  endReplay(g);
  g.handLog.clear();
  clearHandArrays(g);
  hideDeclarationBoxes(g);
  startNewMatchState(g);
  g.continueRequested = g.newMatchRequested = g.replayRequested = kFalse;
  g.List1.left = kAway;
  g.LblOK.visible = false;
  g.hintCards = 0;
  g.hintReason.clear();
  g.hintPlanned = false;
  g.hintAsked = false;
  g.chosenCard = 0;
  g.sheet.hide();
}

bool matchUnderWay(const Game& g) { return g.phase != kDealerChoicePhase || !g.sheetColumns.empty(); }

void abandonMatch(Game& g) {
  if (!matchUnderWay(g)) return;
  recordAbandonedMatch(g);
  forgetMatch(g);
}

Task<> gioco_imposta(Game& g) {
  clearHandArrays(g);
  for (int code = Declaration::White; code <= Declaration::Show; ++code)
    g.List1.entries[listPosition(code)] = declarationWord(g.table, code);
  hideDeclarationBoxes(g);

  g.testo.visible = true;
  const double bottom = g.testo.top + g.testo.height;
  g.table.fillRect(g.testo.left, bottom, g.testo.left + g.testo.width, bottom + 20, kBrightRed);
  g.fontSize = 12 * 1.1;  // points at the designed size; the table scales it with the window
  g.foreColor = kWhite;
  g.printAt(g.testo.left + 38, bottom + 2, gameName(g.table, g.gameNumber));

  Posiziona_Players(g);
  co_await daicarte(g);

  g.List1.selected = 0;
  g.List1.fontSize = designFontUnits(8);
  co_await g.ritardo(1);
  g.foreColor = kWhite;
  g.dealtPack = g.deck;  // a replay deals this pack or none, whatever becomes of the file
  writeDealFile(g);
}

Task<> Main(Game& g, std::optional<SavedMatch> resume) {
  g.centerX = 400;
  g.centerY = 300;

  for (;;) {  // a match
    g.testo.visible = false;
    std::optional<MatchOutcome> resumed;
    std::optional<SavedHand> savedHand;  // a hand saved in progress, played again to where it stood
    if (resume) {
      if (resume->hand && restoreMatchInHand(g, *resume)) {
        savedHand = resume->hand;
        setUpResumedTable(g);
        if (!g.sheetColumns.empty()) clearTable(g);  // only a match's first hand finds the cut pack
      } else if (!resume->hand) {
        resumed = restoreMatch(g, *resume);
        if (resumed) setUpResumedTable(g);
      }
      resume.reset();
    }
    if (!resumed && !savedHand) {
      g.handNumber = 1;
      g.phase = kDealerChoicePhase;
      do {
        co_await shufflePack(g);
        co_await Scelta_Cartaro(g);
      } while (g.dealer == 0);
    }

    for (;;) {        // a hand
      if (resumed) {  // the last hand's result waits again
        g.sheet.show();
        co_await awaitChoice(g, *resumed);
        resumed.reset();
      } else {
        co_await g.ritardo(1);
        if (g.replayRequested) {
          g.turnPlayer = g.trickLeader;
          for (int p = 1; p <= 2; ++p) {
            g.gameScores[g.gameNumber][p] =
                static_cast<std::int16_t>(g.gameScores[g.gameNumber][p] - g.handScores[p][8]);
            g.trickPoints(p, g.handNumber) = 0;
          }
        } else if (!savedHand) {
          co_await shufflePack(g);
        }
        clearHandScores(g);
        beginHandLog(g, savedHand);
        savedHand.reset();
        handPhaseBegins(g);
        co_await gioco_imposta(g);

        const int first = g.turnPlayer, second = g.dealer;
        handPhaseBegins(g);
        Dichiaro(g, first);
        co_await Decido_Dichiarazione(g, first);
        handPhaseBegins(g);
        Dichiaro(g, second);
        co_await Decido_Dichiarazione(g, second);

        co_await gioco(g);
        if (g.seat) co_await g.seat->handPlayed(g);

        co_await g.ritardo(4);
        hideDeclarationBoxes(g);

        handPhaseBegins(g);
        g.sheet.show();
        co_await risultato(g);
      }
      clearAfterResult(g);

      if (g.newMatchRequested) {
        forgetMatch(g);
        startNewMatchState(g);
        break;
      }
      if (g.replayRequested) continue;
      co_await g.ritardo(4);
      passTheDeal(g);
    }
  }
}

}  // namespace rov
