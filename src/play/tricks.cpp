// Trick play: the cards of each trick come from the user's click and from the
// computer's choice, meet in the middle of the table, and go to the winner.
#include "play/tricks.h"

#include <cmath>

#include "base/card_drawing.h"
#include "options/card_sound.h"
#include "play/card_choice.h"
#include "rules/trick_rules.h"
#include "scoring/match_keeping.h"

namespace rov {

namespace {

int other(int p) { return p == 1 ? 2 : 1; }

// The user's card: the click handler chooses it under the duty to follow suit.
Task<> userCard(Game& g) {
  for (;;) {
    g.inputLocked = 0;
    g.chosenCard = 0;
    co_await g.waitUntil([&g] { return g.chosenCard != 0; });
    if (g.clickRejected != 1) break;
  }
  g.handLog.accepted({HandMove::Play, 0, g.chosenCard});
  g.inputLocked = kInputLocked;
  if (g.seat) co_await g.seat->userPlayed(g, g.chosenCard);
  g.trickCards[1] = g.chosenCard;
  placeCard(g, g.chosenCard, trickLeft(g), userTrickTop(g));
  Ridisegno_Carte(g);
  co_await g.ritardo(1);
}

Task<> computerCard(Game& g) {
  g.inputLocked = kInputLocked;
  co_await g.ritardo(2);
  if (g.seat)
    co_await g.seat->card(g);
  else
    co_await scelgo_carta_da_giocare(g);
  g.trickCards[2] = g.chosenCard;
  placeCard(g, g.chosenCard, trickLeft(g), computerTrickTop(g));
  suona(g);
  Ridisegno_Dorsi(g);
  co_await g.ritardo(1);
}

void bookTrick(Game& g) {
  const int leader = g.trickLeader;
  g.trickWinner = static_cast<std::uint8_t>(trickWinnerOf(leader, g.trickCards[leader], g.trickCards[other(leader)]));
  const int w = g.trickWinner;
  const int follower = other(leader);
  if (Seme(g.trickCards[follower]) != Seme(g.trickCards[leader]))
    g.voidSuits[follower] = static_cast<std::uint8_t>(g.voidSuits[follower] | 1 << (Seme(g.trickCards[leader]) - 1));
  g.trickPoints(w, g.handNumber) += 1;
  g.cardsTaken[w] = static_cast<std::uint8_t>(g.cardsTaken[w] + 2);
  g.lastTrick = g.trickCards;
  g.handLog.trickPlayed(g.trickCards[1], g.trickCards[2]);
  g.TxtPoint[w].text = scoreBoxText(g.honorPoints[w], g.trickPoints(w, g.handNumber), g.table);
}

}  // namespace

Task<> gioco(Game& g) {
  g.foreColor = kWhite;
  co_await g.ritardo(2);
  g.phase = kTrickPhase;
  int cardsPlayed = 0;
  Posiziona_Players(g);
  std::array<std::uint8_t, 33> hands{};
  for (int s = 1; s <= 12; ++s) {
    hands[s] = g.hands[1][s];
    hands[12 + s] = g.hands[2][s];
  }
  for (int k = 1; k <= 8; ++k) hands[24 + k] = g.tablePack[k];
  g.handLog.tricksBegin(hands);

  for (;;) {
    handPhaseBegins(g);
    for (int card = 1; card <= 2; ++card) {
      ++cardsPlayed;
      if (g.turnPlayer == 1) {
        co_await userCard(g);
      } else {
        co_await computerCard(g);
      }
      if (card == 1) g.turnPlayer = static_cast<std::uint8_t>(other(g.turnPlayer));
    }
    bookTrick(g);
    co_await muovo_carte_prese(g);
    if (cardsPlayed == 24) break;
    co_await g.ritardo(1);
    g.turnPlayer = static_cast<std::uint8_t>(other(g.turnPlayer));  // the same player leads again
  }
  clearTable(g);
}

Task<> muovo_carte_prese(Game& g) {
  const double x = trickLeft(g), w = g.cardWidth, h = g.cardHeight;
  double yLow = userTrickTop(g), yHigh = computerTrickTop(g);
  // After the slide the whole column it swept is table green again. Erasing it
  // once more changes no pixel but lets the table's drawing list drop the backs
  // that only the strips and the last erase covered between them.
  const double sweptTop = yHigh - 2, sweptBottom = yLow + h + (g.trickWinner == 2 ? 2 : 0);

  co_await g.ritardo(4);
  if (g.trickWinner == 1) {
    eraseRect(g, x, yLow, x + w, yLow + h);
    g.table.drawCard(g.trickCards[1], x, yHigh, w, h);
    co_await g.ritardo(6);
    g.dorsov.left = x;
    g.dorsov.top = yHigh;
    g.table.drawBack(x, yHigh, w, h);
    co_await g.ritardo(4);
    if (g.skipAnimations) {  // the back jumps to the last place of its slide
      eraseRect(g, x, yHigh, x + w, yHigh + h);
      yHigh += 2 * std::floor((yLow - yHigh) / 2);
      g.table.drawBack(x, yHigh, w, h);
      yHigh += 2;
    }
    FramePacer frames = g.animation();
    while (yHigh <= yLow) {  // the back slides down towards the user
      if (frames.nextStep()) co_await frames.due();
      // Bare table lies under the sliding back: its last place goes bare, so that place
      // does not show through the corners of the back painted 2 units further on.
      eraseRect(g, x, yHigh - 2, x + w, yHigh - 2 + h);
      g.table.drawBack(x, yHigh, w, h);
      yHigh += 2;
    }
    co_await g.ritardo(4);
    eraseRect(g, x, yLow - 2, x + w, yLow + h);
    eraseRect(g, x, sweptTop, x + w, sweptBottom);
  } else if (g.trickWinner == 2) {
    eraseRect(g, x, yHigh, x + w, yHigh + h);
    g.table.drawCard(g.trickCards[2], x, yLow, w, h);
    co_await g.ritardo(6);
    g.dorsov.left = x;
    g.dorsov.top = yLow;
    g.table.drawBack(x, yLow, w, h);
    co_await g.ritardo(4);
    if (g.skipAnimations) {  // the back jumps to the last place of its slide
      eraseRect(g, x, yLow, x + w, yLow + h);
      yLow -= 2 * std::floor((yLow - yHigh) / 2);
      g.table.drawBack(x, yLow, w, h);
      yLow -= 2;
    }
    FramePacer frames = g.animation();
    while (yHigh <= yLow) {  // the back slides up towards the computer
      if (frames.nextStep()) co_await frames.due();
      eraseRect(g, x, yLow + 2, x + w, yLow + 2 + h);  // its last place, as above
      g.table.drawBack(x, yLow, w, h);
      yLow -= 2;
    }
    co_await g.ritardo(4);
    eraseRect(g, x, yHigh - 2, x + w, yHigh + h + 2);
    eraseRect(g, x, sweptTop, x + w, sweptBottom);
  }
}

}  // namespace rov
