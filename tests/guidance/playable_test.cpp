// "Playable cards": the cards dimmed in a trick are exactly those the click
// handler refuses, over many random tricks, and the list entries greyed in a
// declaration are exactly those the user's turn refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "guidance/playable.h"
#include "support/declaration_scene.h"

namespace rov::test {
namespace {

// At every wait for the user's card, each dimmed card is clicked first and must be refused,
// with the card left in the hand; then an undimmed one, which must be played.
TEST(PlayableCards, TheDimmedCardsAreExactlyThoseTheTableRefusesOverManyTricks) {
  int dimmedTried = 0, undimmedTried = 0, ledWaits = 0;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    TestGame t(seed);
    Game& g = t.game;
    int turn = 0;
    t.waiter.actor = [&] {
      if (userWaitOf(g, momentOf(t.waiter)) != UserWait::Card) return autoPlay(g, t.sheet);
      const std::uint32_t dimmed = forbiddenCards(g, momentOf(t.waiter));
      ledWaits += g.trickLeader == 2;
      std::vector<int> undimmed;
      for (int s = 1; s <= 12; ++s) {
        const int c = g.hands[1][s];
        if (!inHand(c)) continue;
        if (!(dimmed >> (c - 1) & 1u)) {
          undimmed.push_back(s);
          continue;
        }
        const std::size_t messages = t.table.messages.size();
        clickUserSlot(g, s);
        ++dimmedTried;
        EXPECT_EQ(g.clickRejected, 1) << "card " << c;
        EXPECT_EQ(g.chosenCard, 0) << "card " << c;
        EXPECT_EQ(g.hands[1][s], c);
        EXPECT_EQ(t.table.messages.size(), messages + 1) << "the designed refusal, \"You have ...\"";
      }
      if (undimmed.empty()) {
        ADD_FAILURE() << "every card dimmed";
        return false;
      }
      const int s = undimmed[turn++ % undimmed.size()];
      const int c = g.hands[1][s];
      clickUserSlot(g, s);
      ++undimmedTried;
      EXPECT_EQ(g.chosenCard, c) << "an undimmed card is played";
      EXPECT_EQ(g.clickRejected, 0);
      return true;
    };
    EXPECT_EQ(t.run([&] { return g.gameNumber == 2; }, 400), VirtualWaiter::Outcome::Stopped) << t.waiter.stallReason;
  }
  // Enough tricks of both kinds to mean something.
  EXPECT_GT(ledWaits, 100);
  EXPECT_GT(dimmedTried, 100);
  EXPECT_GT(undimmedTried, 300);
}

TEST(PlayableCards, NothingIsDimmedWhenTheUserLeadsOrTheGameMoves) {
  TestGame t(3);
  Game& g = t.game;
  int checked = 0;
  t.useAutoPlayer();
  t.waiter.onSuspend = [&] {
    const GameMoment m = momentOf(t.waiter);
    if (forbiddenCards(g, m) != 0 && (g.trickLeader != 2 || m != GameMoment::AwaitingUser))
      ADD_FAILURE() << "cards dimmed in phase " << g.phase << " with leader " << int(g.trickLeader);
    ++checked;
  };
  EXPECT_EQ(t.run([&] { return g.gameNumber == 1 && g.handNumber == 3; }, 400), VirtualWaiter::Outcome::Stopped);
  EXPECT_GT(checked, 1000);
}

// The raised cards of a random hand, as a person might raise them: none, a few, part of one
// suit, the cards of one rank, the longest run of one suit, or the largest set of one rank.
std::vector<int> raisedCards(const std::vector<int>& hand, std::mt19937& rng) {
  std::vector<int> cards;
  const auto ofRank = [&hand](int rank) {
    std::vector<int> same;
    for (int c : hand)
      if (ValCarta(c) == rank) same.push_back(c);
    return same;
  };
  switch (rng() % 6) {
    case 0: break;
    case 1:
      for (int c : hand)
        if (rng() % 5 == 0) cards.push_back(c);
      break;
    case 2: {
      const int suit = Seme(hand[rng() % hand.size()]);
      for (int c : hand)
        if (Seme(c) == suit && (cards.empty() || rng() % 4 != 0)) cards.push_back(c);
      break;
    }
    case 3: cards = ofRank(ValCarta(hand[rng() % hand.size()])); break;
    case 4:  // the longest run of consecutive ranks within a suit
      for (int suit = 1; suit <= 4; ++suit)
        for (int low = 7; low <= 13; ++low) {
          std::vector<int> run;
          for (int rank = low; rank <= 13 && std::count(hand.begin(), hand.end(), cardOf(rank, suit)); ++rank)
            run.push_back(cardOf(rank, suit));
          if (run.size() > cards.size()) cards = run;
        }
      break;
    default:
      for (int rank : {1, 7, 8, 9, 10, 11, 12, 13})
        if (ofRank(rank).size() > cards.size()) cards = ofRank(rank);
  }
  return cards;
}

// Random hands and raised cards against each thing the computer can have declared: an entry is
// greyed exactly when choosing it brings the list back (refused), never when the turn ends.
TEST(PlayableCards, TheGreyedEntriesAreExactlyThoseTheTurnRefuses) {
  std::mt19937 rng(2024);
  std::map<std::pair<int, bool>, int> seen;  // (code, refused) -> count
  for (int scene = 0; scene < 200; ++scene) {
    std::vector<int> pack(kCards);
    for (int c = 1; c <= kCards; ++c) pack[c - 1] = c;
    std::shuffle(pack.begin(), pack.end(), rng);
    // Every fifth scene the user holds no face card: a hand for "White".
    if (scene % 5 == 0) std::stable_partition(pack.begin(), pack.end(), [](int c) { return ValCarta(c) < Jack; });
    const std::vector<int> user(pack.begin(), pack.begin() + 12), computer(pack.begin() + 12, pack.begin() + 24);
    const int computerCode =
        std::array{D::None, D::None, D::White, D::SameSuit, D::SameSuit, D::TrisOrPoker}[rng() % 6];
    const int computerSet = 3 + int(rng() % 2);
    const std::vector<int> raised = raisedCards(user, rng);
    // Half the suit sums are those of the raised cards, for "Equal".
    int raisedSum = 0;
    for (int c : raised) raisedSum += Val_Card(c);
    const int computerSum = rng() % 2 ? raisedSum : 20 + int(rng() % 30);
    for (int position = 0; position < 8; ++position) {
      TestGame t;
      Game& g = t.game;
      dealHands(g, computerCode == D::None ? 2 : 1, computer, user);
      g.declarationCode[2] = static_cast<std::uint8_t>(computerCode);
      g.declaredSum[2] = static_cast<std::uint8_t>(computerSum);
      g.setCount[2] = static_cast<std::uint8_t>(computerSet);
      for (int c : raised) g.carta[c].top -= kLift;
      std::optional<bool> greyed;
      bool blank = false;
      t.waiter.actor = [&] {
        if (greyed) return false;  // the list again: the choice was refused
        greyed = unsupportedEntries(g, momentOf(t.waiter))[position];
        blank = g.List1.entries[position] == kBlankEntry;
        if (blank) return false;
        List1_MouseDown(g, position);
        return true;
      };
      Task<> task = Scelgo_Dichiarazione(g);
      const auto outcome = t.waiter.run(task);
      ASSERT_TRUE(greyed.has_value());
      if (blank) {
        EXPECT_FALSE(*greyed) << "a \"-----\" entry is left as it reads";
        continue;
      }
      const bool refused = outcome != VirtualWaiter::Outcome::Finished;
      EXPECT_EQ(*greyed, refused) << "scene " << scene << ", entry " << position << ", computer " << computerCode;
      ++seen[{codeAtListPosition(position), refused}];
    }
  }
  // Each entry of every situation was met both supported and refused, but White against a
  // White (a second White hand is out of reach of one pack) and Ok, never refused.
  for (int code : {D::White, D::SameSuit, D::Straight, D::TrisOrPoker, D::Equal, D::NotEnough, D::Show}) {
    EXPECT_GT((seen[{code, true}]), 0) << "refused " << code;
    EXPECT_GT((seen[{code, false}]), 0) << "supported " << code;
  }
  EXPECT_GT((seen[{D::Ok, false}]), 0);
  EXPECT_EQ((seen[{D::Ok, true}]), 0);
}

}  // namespace
}  // namespace rov::test
