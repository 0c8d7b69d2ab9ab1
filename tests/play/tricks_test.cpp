// Trick play on the headless table: whole hands led by either player, the duty
// to follow suit at the click, the booking of the tricks and the taking animation.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/card_drawing.h"
#include "deal/deal.h"
#include "play/tricks.h"
#include "rules/trick_rules.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

int playedCount(const Game& g, int p) {
  int n = 0;
  for (int s = 1; s <= 12; ++s) n += g.hands[p][s] > kPlayed;
  return n;
}

bool holdsSuit(const HandRow& hand, int suit) {
  for (int s = 1; s <= 12; ++s)
    if (inHand(hand[s]) && Seme(hand[s]) == suit) return true;
  return false;
}

// The table after a deal: hands in their rows, the dealer's adversary to lead.
void setUpHand(TestGame& t, const HandRow& user, const HandRow& computer, int dealer) {
  Game& g = t.game;
  g.cardWidth = 46.5f;
  g.cardHeight = 70.5f;
  g.handNumber = 1;
  g.dealer = static_cast<std::uint8_t>(dealer);
  g.turnPlayer = g.trickLeader = static_cast<std::uint8_t>(dealer == 1 ? 2 : 1);
  g.hands[1] = user;
  g.hands[2] = computer;
  g.phase = kDealPhase;
  Ridisegno_Carte(g);
  Ridisegno_Dorsi(g);
}

HandRow row(std::initializer_list<int> cards) {
  HandRow r{};
  int s = 1;
  for (int c : cards) r[s++] = static_cast<std::uint8_t>(c);
  return r;
}

// Sorted hands: the user's has every suit, the computer leads Aces first.
const HandRow kUser = row({2, 4, 7, 11, 13, 16, 18, 22, 17, 27, 28, 32});
const HandRow kComputer = row({3, 5, 6, 8, 1, 10, 12, 9, 19, 20, 26, 25});

void expectHandBooked(const Game& g, int dealer) {
  EXPECT_EQ(g.cardsTaken[1] + g.cardsTaken[2], 24);
  EXPECT_EQ(g.trickPoints.at(1, 1) + g.trickPoints.at(2, 1), 12.0f);
  EXPECT_EQ(g.cardsTaken[1], 2 * g.trickPoints.at(1, 1));
  EXPECT_EQ(g.turnPlayer, dealer);
  const int leader = dealer == 1 ? 2 : 1;
  EXPECT_EQ(g.trickWinner, trickWinnerOf(leader, g.trickCards[leader], g.trickCards[3 - leader]));
  for (int p = 1; p <= 2; ++p)
    for (int s = 1; s <= 12; ++s) EXPECT_GT(g.hands[p][s], kPlayed);
}

TEST(Tricks, TheComputerLeadsEveryTrickWhenTheUserDealsAndTheUserMustFollow) {
  TestGame t;
  Game& g = t.game;
  setUpHand(t, kUser, kComputer, 1);
  g.honorPoints = {0, 12, 0};
  std::vector<int> led;
  int refusals = 0, emptyClicks = 0;
  bool triedThisTrick = false;
  t.waiter.actor = [&] {
    EXPECT_EQ(playedCount(g, 2), playedCount(g, 1) + 1) << "the computer has led";
    const int ledCard = g.trickCards[2];
    const int ledSuit = Seme(ledCard);
    EXPECT_EQ(t.table.cardAt(g.centerX, g.centerY - 10), ledCard);
    if (!triedThisTrick) {
      triedThisTrick = true;
      const std::size_t messages = t.table.messages.size();
      for (int s = 1; s <= 12; ++s) {
        if (g.hands[1][s] > kPlayed) {  // the empty place of a played card: nothing happens
          clickUserSlot(g, s);
          EXPECT_EQ(g.chosenCard, 0);
          EXPECT_EQ(t.table.messages.size(), messages);
          ++emptyClicks;
          break;
        }
      }
      for (int s = 1; s <= 12; ++s) {
        if (holdsSuit(g.hands[1], ledSuit) && inHand(g.hands[1][s]) && Seme(g.hands[1][s]) != ledSuit) {
          const HandRow before = g.hands[1];
          clickUserSlot(g, s);
          EXPECT_EQ(g.chosenCard, 0);
          EXPECT_EQ(g.hands[1], before);
          EXPECT_EQ(g.clickRejected, 1);
          if (t.table.messages.size() != messages + 1) {
            ADD_FAILURE() << "a card of another suit was not refused";
            return false;
          }
          EXPECT_EQ(t.table.messages.back(), "You have " + std::string(suitNames[ledSuit]));
          ++refusals;
          return true;
        }
      }
    }
    triedThisTrick = false;
    led.push_back(ledCard);
    const HandRow before = g.hands[1];
    EXPECT_TRUE(autoPlay(g, t.sheet));
    EXPECT_EQ(g.clickRejected, 0);
    EXPECT_EQ(playedCount(g, 1), playedCount(g, 2));
    if (holdsSuit(before, ledSuit)) {
      EXPECT_EQ(Seme(g.chosenCard), ledSuit);
    }
    return true;
  };
  Task<> task = gioco(g);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);

  EXPECT_EQ(led, (std::vector<int>{1, 9, 25, 5, 6, 8, 12, 20, 3, 19, 10, 26}));
  EXPECT_GT(refusals, 3);
  EXPECT_EQ(emptyClicks, 11);
  expectHandBooked(g, 1);
  EXPECT_EQ(t.table.cardSounds, 24);
  EXPECT_TRUE(t.table.drawing.ops().empty()) << "the table is cleared after the 24th card";
  const int w = g.trickWinner;
  EXPECT_EQ(g.TxtPoint[w].text, std::to_string(g.honorPoints[w]) + " honors  +    " +
                                    std::to_string(static_cast<int>(g.trickPoints.at(w, 1))) + " points");
}

TEST(Tricks, TheUserLeadsEveryTrickWhenTheComputerDealsAndAnyCardIsAccepted) {
  TestGame t;
  Game& g = t.game;
  setUpHand(t, kUser, kComputer, 2);
  t.waiter.actor = [&] {
    EXPECT_EQ(playedCount(g, 1), playedCount(g, 2)) << "the user leads";
    // Play the card least like the computer's last one: the last slot of another suit.
    int slot = 0;
    for (int s = 1; s <= 12; ++s)
      if (inHand(g.hands[1][s]) && (slot == 0 || Seme(g.hands[1][s]) != Seme(g.trickCards[2]))) slot = s;
    const int c = g.hands[1][slot];
    clickUserSlot(g, slot);
    EXPECT_EQ(g.chosenCard, c);
    EXPECT_EQ(g.hands[1][slot], c + kPlayed);
    return true;
  };
  Task<> task = gioco(g);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
  EXPECT_TRUE(t.table.messages.empty());
  expectHandBooked(g, 2);
}

// The taking animation for each winner: the pauses, the slide's 2-unit steps shown
// in display frames of a 60th of a second (three steps a frame at "High"), where the
// back ends and the bare trick places afterwards.
TEST(Tricks, TakingSlidesABackToTheWinnerTwoUnitsAStep) {
  for (int winner = 1; winner <= 2; ++winner) {
    for (int rate = 1; rate <= 3; rate += 2) {
      TestGame t;
      Game& g = t.game;
      setUpHand(t, kUser, kComputer, 1);
      g.gameRate = static_cast<std::uint8_t>(rate);
      g.pauseDivisor = pauseDivisorFor(rate);
      const double x = trickLeft(g), yLow = userTrickTop(g), yHigh = computerTrickTop(g);
      g.trickCards = {0, 2, 1};
      placeCard(g, 2, x, yLow);
      placeCard(g, 1, x, yHigh);
      g.trickWinner = static_cast<std::uint8_t>(winner);

      const int steps = 41;  // from 224.5 to 304.5 in steps of 2
      const std::size_t frames = (steps + rate - 1) / rate;
      Task<> task = muovo_carte_prese(g);
      ASSERT_EQ(t.waiter.run(task, [&] { return t.waiter.pauses.size() == 3 + frames; }),
                VirtualWaiter::Outcome::Stopped);
      // The back has reached the winner's place; the other place is bare.
      const double winnerY = winner == 1 ? yLow : yHigh, loserY = winner == 1 ? yHigh : yLow;
      EXPECT_EQ(t.table.cardAt(x + 10, winnerY + g.cardHeight / 2), 0) << winner;
      EXPECT_TRUE(t.table.isBareTable(x + 10, loserY + g.cardHeight / 2)) << winner;

      ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
      const double unit = 0.5 / rate;  // one pause unit in seconds
      std::vector<double> expected = {4 * unit, 6 * unit, 4 * unit};
      expected.insert(expected.end(), frames, 1.0 / 60.0);
      expected.push_back(4 * unit);
      ASSERT_EQ(t.waiter.pauses.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(t.waiter.pauses[i], expected[i], 1e-9) << i;
      EXPECT_TRUE(t.table.isBareTable(x + 10, yLow + 10));
      EXPECT_TRUE(t.table.isBareTable(x + 10, yHigh + 10));
    }
  }
}

// Checks every card the automatic player and the computer put down.
struct Referee {
  explicit Referee(Game& game) : g(game) {}
  Game& g;
  std::vector<int> cards;  // every card played, in order
  bool pendingUserLead = false;
  HandRow computerBefore{};

  void closeUserLedTrick() {
    if (!pendingUserLead) return;
    pendingUserLead = false;
    const int answer = g.trickCards[2];
    cards.push_back(answer);
    if (holdsSuit(computerBefore, Seme(g.trickCards[1]))) {
      EXPECT_EQ(Seme(answer), Seme(g.trickCards[1]));
    }
  }
  bool act(TestGame& t) {
    closeUserLedTrick();
    const HandRow userBefore = g.hands[1];
    computerBefore = g.hands[2];
    if (g.trickLeader == 2) cards.push_back(g.trickCards[2]);
    if (!autoPlay(g, t.sheet)) return false;
    if (g.chosenCard == 0) return true;
    cards.push_back(g.chosenCard);
    if (g.trickLeader == 2 && holdsSuit(userBefore, Seme(g.trickCards[2]))) {
      EXPECT_EQ(Seme(g.chosenCard), Seme(g.trickCards[2]));
    }
    pendingUserLead = g.trickLeader == 1;
    return true;
  }
};

TEST(Tricks, TheAutomaticPlayerPlaysAThousandHandsWithoutARuleBroken) {
  SeededRandom packs(20240601);
  for (int hand = 0; hand < 1000; ++hand) {
    TestGame t(hand + 1);
    Game& g = t.game;
    Pack deck{}, work{};
    Mescola(deck, work, packs);
    for (int s = 1; s <= 12; ++s) {
      g.hands[1][s] = static_cast<std::uint8_t>(deck[s]);
      g.hands[2][s] = static_cast<std::uint8_t>(deck[12 + s]);
    }
    OrdMieCarte(g, 1);
    OrdMieCarte(g, 2);
    const int dealer = 1 + hand % 2;
    setUpHand(t, g.hands[1], g.hands[2], dealer);
    Referee referee(g);
    t.waiter.recordPauses = false;
    t.waiter.actor = [&] { return referee.act(t); };
    Task<> task = gioco(g);
    ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished) << "hand " << hand;
    referee.closeUserLedTrick();

    ASSERT_EQ(referee.cards.size(), 24u) << "hand " << hand;
    EXPECT_EQ(std::set<int>(referee.cards.begin(), referee.cards.end()).size(), 24u);
    EXPECT_TRUE(t.table.messages.empty());
    expectHandBooked(g, dealer);
    if (testing::Test::HasFailure()) FAIL() << "hand " << hand;
  }
}

}  // namespace
}  // namespace rov::test
