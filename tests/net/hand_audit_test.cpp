// The joint pack and the audit of a hand: an honest hand checks out, and each way a
// modified program could cheat is caught and blamed on the player who did it.
#include "net/hand_audit.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "rules/trick_rules.h"

namespace rov::net {
namespace {

using D = Declaration;

TEST(JointPack, BothShufflesMakeOnePackThatTheKeysOpen) {
  const PackKeys host = freshKeys(), guest = freshKeys();
  const ShuffleRecord r = shuffleWithBothKeys(host, guest);
  for (const Layer* l : {&r.round1, &r.round2, &r.round3, &r.round4}) EXPECT_TRUE(isPack(*l));
  const ShuffleAudit a = auditShuffle(r, host, guest);
  ASSERT_EQ(a.fault, ShuffleFault::None);
  std::set<int> cards(a.deck.begin() + 1, a.deck.end());
  EXPECT_EQ(cards.size(), 32u);
  for (int j = 0; j < kCards; ++j) {
    EXPECT_EQ(openCard(r.round4[j], host.perCard[j], guest.perCard[j]), a.deck[j + 1]);
    // One player's key alone, or another position's, opens nothing.
    EXPECT_EQ(openCard(r.round4[j], host.perCard[j], host.perCard[j]), 0);
    EXPECT_EQ(openCard(r.round4[j], host.perCard[(j + 1) % kCards], guest.perCard[j]), 0);
  }
}

TEST(JointPack, TheGuestsShuffleChangesAPackTheHostFixed) {
  PackKeys host = freshKeys();
  for (int j = 0; j < kCards; ++j) host.order[j] = static_cast<std::uint8_t>(j);
  const PackKeys g1 = freshKeys(), g2 = freshKeys();
  const Pack d1 = auditShuffle(shuffleWithBothKeys(host, g1), host, g1).deck;
  const Pack d2 = auditShuffle(shuffleWithBothKeys(host, g2), host, g2).deck;
  EXPECT_NE(d1, d2);  // the same order twice has a chance of 1 in 32!
}

TEST(JointPack, ALayerOfRepeatedOrInvalidPointsIsNoPack) {
  Layer l = plainPack();
  EXPECT_TRUE(isPack(l));
  l[5] = l[4];
  EXPECT_FALSE(isPack(l));
  l = plainPack();
  l[0].fill(0xff);
  EXPECT_FALSE(isPack(l));
}

// The fixture: player 2 deals. Player 1 (the adversary, also the host) holds a White hand,
// A 7 8 9 10 of Hearts and Diamonds and A 7 of Clubs; player 2 holds J Q K of Hearts and
// Diamonds and 8..K of Clubs; the pack of five is A..10 of Spades, the pack of three J Q K.
constexpr std::array<int, 32> kFixtureDeck = {1,  2,  3,  4,  5,  9,  10, 11, 12, 13, 17, 18, 6,  7,  8,  14,
                                              15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

struct Fixture {
  std::array<PackKeys, 3> keys;
  HandRecord record;
};

// An honest hand on the fixture's pack: player 1 declares "White" and swaps its Seven of
// Hearts for the Ace of Spades, player 2 answers "Ok", then twelve tricks in which player 1
// leads its cards in slot order and player 2 plays the first card the rules allow.
Fixture honestHand() {
  Fixture f;
  f.keys[1] = freshKeys();
  f.keys[2] = freshKeys();
  for (int j = 0; j < kCards; ++j) {
    f.keys[1].order[j] = static_cast<std::uint8_t>(kFixtureDeck[j] - 1);
    f.keys[2].order[j] = static_cast<std::uint8_t>(j);
  }
  HandRecord& r = f.record;
  r.dealer = 2;
  r.hostPlayer = 1;
  r.shuffle = shuffleWithBothKeys(f.keys[1], f.keys[2]);
  for (int j = 0; j < 24; ++j) r.revealed[j < 12 ? 2 : 1][j] = f.keys[j < 12 ? 2 : 1].perCard[j];
  r.declared = {D::White, 0, 0, 0, {}};
  r.answered = {D::Ok, 0, 0, 0, {}};
  r.exchanges[1] = {{2, 25}};
  Pack deck{};
  for (int j = 0; j < kCards; ++j) deck[j + 1] = static_cast<std::int16_t>(kFixtureDeck[j]);
  HandRow lead = dealtHand(deck, 1, 2), follow = dealtHand(deck, 2, 2);
  lead[2] = 25;
  for (int t = 1; t <= 12; ++t) {
    const int l = lead[t];
    for (int s = 1; s <= 12; ++s) {
      if (follow[s] <= kCards && mayPlay(follow, l, follow[s])) {
        r.tricks.emplace_back(l, follow[s]);
        follow[s] = static_cast<std::uint8_t>(follow[s] + kPlayed);
        break;
      }
    }
  }
  return f;
}

TEST(HandAudit, AnHonestHandChecksOutWithThePackItWasDealtFrom) {
  const Fixture f = honestHand();
  ASSERT_EQ(f.record.tricks.size(), 12u);
  const HandAudit a = auditHand(f.record, f.keys);
  EXPECT_EQ(a.fault, HandFault::None);
  EXPECT_EQ(a.player, 0);
  for (int j = 0; j < kCards; ++j) EXPECT_EQ(a.deck[j + 1], kFixtureDeck[j]);
  // Honest sums: the whole suit, part of it, and the answers a hand of 30 in Hearts may give.
  struct Sums {
    Claim declared, answered;
  };
  for (const Sums& c : {Sums{{D::SameSuit, 1, 45, 5, {}}, {D::Ok, 0, 0, 0, {}}},
                        Sums{{D::SameSuit, 1, 30, 3, {}}, {D::Equal, 1, 30, 3, {}}},
                        Sums{{D::SameSuit, 1, 20, 2, {}}, {D::NotEnough, 1, 30, 3, {}}}}) {
    Fixture g = honestHand();
    g.record.declared = c.declared;
    g.record.answered = c.answered;
    g.record.exchanges[1].clear();
    g.record.tricks.clear();
    EXPECT_EQ(auditHand(g.record, g.keys).fault, HandFault::None) << int{c.answered.code};
  }
}

TEST(HandAudit, EachCheatIsCaughtAndBlamedOnItsPlayer) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> cheat;
    HandFault fault;
    int player;
  };
  const std::vector<Case> cases = {
      {"a card from the pack", [](Fixture& f) { f.record.tricks[3].second = 32; }, HandFault::CardNotHeld, 2},
      {"a card played twice", [](Fixture& f) { f.record.tricks[4].first = f.record.tricks[3].first; },
       HandFault::CardNotHeld, 1},
      {"the card given away", [](Fixture& f) { f.record.tricks[1].first = 2; }, HandFault::CardNotHeld, 1},
      {"a Club on a Heart led, Hearts in hand", [](Fixture& f) { f.record.tricks[0].second = 19; },
       HandFault::SuitNotFollowed, 2},
      // Player 1's Hearts are worth 45, player 2's 30.
      {"a suit sum above the suit's",
       [](Fixture& f) {
         f.record.declared = {D::SameSuit, 1, 46, 5, {}};
       },
       HandFault::DeclarationUnsupported, 1},
      {"more cards than the suit holds",
       [](Fixture& f) {
         f.record.declared = {D::SameSuit, 1, 45, 6, {}};
       },
       HandFault::DeclarationUnsupported, 1},
      {"the whole suit for less than its total",
       [](Fixture& f) {
         f.record.declared = {D::SameSuit, 1, 40, 5, {}};
       },
       HandFault::DeclarationUnsupported, 1},
      {"\"Not enough\" to a sum the suit does not beat",
       [](Fixture& f) {
         f.record.declared = {D::SameSuit, 1, 45, 5, {}};
         f.record.answered = {D::NotEnough, 1, 46, 3, {}};
       },
       HandFault::DeclarationUnsupported, 2},
      {"a tris of two ranks",
       [](Fixture& f) {
         f.record.declared = {D::TrisOrPoker, 0, 0, 0, {1, 9, 3}};
       },
       HandFault::DeclarationUnsupported, 1},
      {"a tris of cards not held",
       [](Fixture& f) {
         f.record.declared = {D::TrisOrPoker, 0, 0, 0, {6, 14, 22}};
       },
       HandFault::DeclarationUnsupported, 1},
      {"a straight with a gap",
       [](Fixture& f) {
         f.record.declared = {D::Straight, 0, 0, 0, {3, 4, 1}};
       },
       HandFault::DeclarationUnsupported, 1},
      {"White answered from a hand of courts",
       [](Fixture& f) {
         f.record.answered = {D::White, 0, 0, 0, {}};
       },
       HandFault::DeclarationUnsupported, 2},
      {"an answer that answers nothing",
       [](Fixture& f) {
         f.record.answered = {D::NotEnough, 1, 30, 3, {}};
       },
       HandFault::DeclarationUnsupported, 2},
      {"a card of the pack of three",
       [](Fixture& f) {
         f.record.exchanges[1] = {{2, 30}};
       },
       HandFault::ExchangeNotAllowed, 1},
      {"an exchange without White",
       [](Fixture& f) {
         f.record.exchanges[2] = {{6, 26}};
       },
       HandFault::ExchangeNotAllowed, 2},
      {"one pack card taken twice",
       [](Fixture& f) {
         f.record.exchanges[1] = {{2, 25}, {3, 25}};
       },
       HandFault::ExchangeNotAllowed, 1},
      {"a key given up in the hand that is not the key revealed",
       [](Fixture& f) { f.record.revealed[2][3] = f.keys[2].perCard[4]; }, HandFault::KeysDoNotOpen, 2},
      {"a revealed key that does not open the pack", [](Fixture& f) { f.keys[2].perCard[7] = f.keys[2].perCard[8]; },
       HandFault::KeysDoNotOpen, 2},
      {"the guest lays its own order instead of shuffling the host's layer",
       [](Fixture& f) {
         f.record.shuffle.round2 = lockAndShuffle(plainPack(), f.keys[2]);
         f.record.shuffle.round3 = relock(f.record.shuffle.round2, f.keys[1]);
         f.record.shuffle.round4 = relock(f.record.shuffle.round3, f.keys[2]);
       },
       HandFault::PackOrderFixed, 2},
      {"the host locks a pack with a card twice",
       [](Fixture& f) {
         Layer twice = plainPack();
         twice[1] = twice[0];
         f.record.shuffle.round1 = lockAndShuffle(twice, f.keys[1]);
       },
       HandFault::PackOrderFixed, 1},
  };
  for (const Case& c : cases) {
    Fixture f = honestHand();
    c.cheat(f);
    const HandAudit a = auditHand(f.record, f.keys);
    EXPECT_EQ(a.fault, c.fault) << c.name;
    EXPECT_EQ(a.player, c.player) << c.name;
    EXPECT_FALSE(faultText(a.fault).empty()) << c.name;
  }
}

}  // namespace
}  // namespace rov::net
