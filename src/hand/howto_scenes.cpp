// The scenes of "How to play here": three short matches from fixed packs, each
// run by Main on a clock of its own, the user's part played through the table's
// own handlers, the table kept at the moments the window explains.
#include "hand/howto_scenes.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/card_drawing.h"
#include "base/game.h"
#include "base/shuffle.h"
#include "clicks/table_click.h"
#include "declarations/user_input.h"
#include "expert/expert.h"
#include "hand/hand_driver.h"
#include "help/help_texts.h"
#include "offstage/drawing_table.h"
#include "offstage/queued_packs.h"
#include "offstage/virtual_clock.h"
#include "rules/trick_rules.h"

namespace rov {

namespace {

// A match's first shuffle: the computer cuts position 21, the user position 23.
Pack cutPack(int computerCut, int userCut) {
  Pack deck = packStartingWith({});
  std::swap(deck[21], deck[computerCut]);
  const int at = static_cast<int>(std::find(deck.begin() + 1, deck.end(), userCut) - deck.begin());
  std::swap(deck[23], deck[at]);
  return deck;
}

// Raises one more of the cards given in the user's row (and the pack of five); false once all stand raised.
bool raiseOne(Game& g, const std::vector<int>& cards) {
  for (int c : cards) {
    for (int s = 1; s <= 12; ++s)
      if (g.hands[1][s] == c && !liesLifted(g, c, userRowY(g))) {
        pressCard(g, c, slotX(g, s), userRowY(g));
        return true;
      }
    for (int k = 1; k <= 5; ++k)
      if (g.tablePack[k] == c && !liesLifted(g, c, packRowY(g, k))) {
        pressCard(g, c, packX(g, k), packRowY(g, k));
        return true;
      }
  }
  return false;
}

bool listWaits(const Game& g) { return g.phase == kSelectionPhase && g.List1.left != kAway && g.inputLocked == 0; }
bool cardWaits(const Game& g) { return g.phase == kTrickPhase && g.inputLocked == 0 && g.chosenCard == 0; }

TableScene keep(const Game& g, const DrawingTable& table) { return {table.drawing, static_cast<const Controls&>(g)}; }

// One match off-stage. act makes one user action at a wait and returns false to end the run.
class SceneMatch {
 public:
  SceneMatch(ResultSheetPort& sheet, const std::string& userName, const std::string& computerName,
             const Translator& words)
      : game_(Ports{table, sheet, clock_, files_, packs_, engine_}) {
    table.words = &words;
    // No record of the pauses; a run stops as stalled after 100,000 steps.
    clock_.recordPauses = false;
    clock_.maxSteps = 100000;
    packs_.choosing = [this] {
      if (game_.phase != kTrickPhase) return false;
      for (int s = 1; s <= 12; ++s)
        if (inHand(game_.hands[2][s])) return true;
      return false;
    };
    game_.playerNames[1] = userName;
    game_.playerNames[2] = computerName;
    game_.testo.text = titleText(words);
    startUp(game_);
  }

  DrawingTable table;
  Game& game() { return game_; }
  void deal(Pack p) { packs_.packs.push_back(p); }

  // True when act ended the run; false when the game stalled first (a scene was not reached).
  bool run(const std::function<bool(Game&)>& act) {
    Task<> driver = Main(game_);
    bool ended = false;
    clock_.actor = [&] {
      ended = !act(game_);
      return !ended;
    };
    clock_.runAnother(driver);
    clock_.actor = nullptr;
    return ended;
  }

 private:
  VirtualClock clock_;
  DiscardingStorage files_;
  QueuedPacks packs_{16};
  expert::Expert engine_{1};
  Game game_;
};

int card(int rank, int suit) { return cardOf(rank, suit); }

}  // namespace

HowToScenes playHowToScenes(ResultSheetPort& sheet, const std::string& userName, const std::string& computerName,
                            const Translator& words) {
  HowToScenes scenes;
  bool reached = true;

  {  // The user declares first and declares the Clubs' sum.
    SceneMatch m(sheet, userName, computerName, words);
    m.deal(cutPack(card(King, Hearts), card(Seven, Clubs)));
    const std::vector<int> clubs{card(Ace, Clubs), card(King, Clubs), card(Queen, Clubs), card(Jack, Clubs),
                                 card(Ten, Clubs)};
    m.deal(packStartingWith({clubs[0], clubs[1], clubs[2], clubs[3], clubs[4], card(Seven, Hearts), card(Nine, Hearts),
                             card(Eight, Diamonds), card(Ten, Diamonds), card(Ace, Spades), card(Seven, Spades),
                             card(Eight, Spades)}));
    reached &= m.run([&](Game& g) {
      if (g.phase == kDealerChoicePhase) {
        Form_MouseDown(g, centralPackLeft(g) + g.cardWidth / 2, centralPackTop(g) + g.cardHeight / 2);
        return true;
      }
      if (!listWaits(g)) return false;
      if (raiseOne(g, clubs)) return true;
      g.List1.selected = listPosition(Declaration::SameSuit);
      scenes.declaration = keep(g, m.table);
      return false;
    });
  }

  {  // The user declares "White" and exchanges three cards with the pack of five.
    SceneMatch m(sheet, userName, computerName, words);
    m.deal(cutPack(card(King, Spades), card(Eight, Hearts)));
    m.deal(packStartingWith({card(Ace, Hearts), card(Ten, Hearts), card(Nine, Hearts), card(Ace, Diamonds),
                             card(Seven, Diamonds), card(Eight, Diamonds), card(Seven, Clubs), card(Eight, Clubs),
                             card(Nine, Clubs), card(Seven, Spades), card(Eight, Spades), card(Nine, Spades),
                             // the computer's twelve
                             card(Seven, Hearts), card(Eight, Hearts), card(Jack, Hearts), card(Nine, Diamonds),
                             card(Ten, Diamonds), card(Jack, Diamonds), card(Ten, Clubs), card(Ace, Clubs),
                             card(Jack, Clubs), card(Queen, Clubs), card(Ten, Spades), card(Ace, Spades),
                             // the pack of five, then of three
                             card(King, Hearts), card(Queen, Diamonds), card(King, Spades), card(Queen, Hearts),
                             card(King, Clubs)}));
    const std::vector<int> swap{card(Seven, Diamonds), card(Seven, Clubs),    card(Seven, Spades),
                                card(King, Hearts),    card(Queen, Diamonds), card(King, Spades)};
    reached &= m.run([&](Game& g) {
      if (g.phase == kDealerChoicePhase) {
        Form_MouseDown(g, centralPackLeft(g) + g.cardWidth / 2, centralPackTop(g) + g.cardHeight / 2);
        return true;
      }
      if (listWaits(g)) {
        List1_MouseDown(g, listPosition(Declaration::White));
        return true;
      }
      if (g.phase != kExchangePhase || !g.LblOK.visible) return false;
      if (raiseOne(g, swap)) return true;
      scenes.exchange = keep(g, m.table);
      return false;
    });
  }

  {  // The user deals, answers the computer's sum with a better suit and plays the hand out.
    SceneMatch m(sheet, userName, computerName, words);
    m.deal(cutPack(card(Nine, Diamonds), card(Queen, Spades)));
    const std::vector<int> spades{card(Ace, Spades),  card(King, Spades), card(Queen, Spades),
                                  card(Jack, Spades), card(Ten, Spades),  card(Nine, Spades)};
    m.deal(packStartingWith({// the computer's twelve
                             card(Ace, Hearts), card(King, Hearts), card(Queen, Hearts), card(Ten, Hearts),
                             card(Seven, Diamonds), card(Eight, Diamonds), card(Nine, Diamonds), card(Seven, Clubs),
                             card(Eight, Clubs), card(Nine, Clubs), card(Seven, Spades), card(Eight, Spades),
                             // the user's twelve
                             spades[0], spades[1], spades[2], spades[3], spades[4], spades[5], card(Seven, Hearts),
                             card(Eight, Hearts), card(Nine, Hearts), card(Ace, Diamonds), card(King, Diamonds),
                             card(Ace, Clubs)}));
    bool cut = false, trick = false;
    reached &= m.run([&](Game& g) {
      if (g.phase == kDealerChoicePhase) {
        if (!cut && g.turnPlayer == 1) {
          scenes.cut = keep(g, m.table);
          cut = true;
        }
        Form_MouseDown(g, centralPackLeft(g) + g.cardWidth / 2, centralPackTop(g) + g.cardHeight / 2);
        return true;
      }
      if (listWaits(g)) {
        if (raiseOne(g, spades)) return true;
        g.List1.selected = listPosition(Declaration::NotEnough);
        scenes.answer = keep(g, m.table);
        List1_MouseDown(g, g.List1.selected);
        return true;
      }
      if (!cardWaits(g)) return false;  // the result window waits: the hand is on the sheet
      if (!trick) {
        scenes.trick = keep(g, m.table);
        trick = true;
      }
      const int led = g.ledTo(1);
      for (int s = 1; s <= 12; ++s)
        if (inHand(g.hands[1][s]) && mayPlay(g.hands[1], led, g.hands[1][s])) {
          pressCard(g, g.hands[1][s], slotX(g, s), userRowY(g));
          return true;
        }
      return false;
    });
    reached &= cut && trick;
  }

  scenes.complete = reached;
  return scenes;
}

}  // namespace rov
