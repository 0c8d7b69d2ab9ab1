// The computer's declarations and answers: the suit it picks, and from fixed hands
// what it declares first and how it answers the user's suit sum, straight and set.
#include <gtest/gtest.h>

#include "declarations/computer_decisions.h"
#include "support/declaration_scene.h"

namespace rov::test {
namespace {

TEST(ComputerDecisions, TheSuitDeclaredIsTheFirstToReachTheFallingThreshold) {
  struct Case {
    SuitTable totals;
    SuitChoice expected;
  };
  const Case cases[] = {
      {{0, 45, 0, 0, 0}, {1, 41}},    {{0, 30, 42, 20, 50}, {2, 41}},  // the first, not the strongest
      {{0, 24, 24, 24, 30}, {1, 21}},                                  // nothing reaches 31
      {{0, 30, 28, 24, 30}, {1, 21}}, {{0, 24, 31, 24, 24}, {2, 31}},
  };
  for (const Case& c : cases) {
    const SuitChoice got = suitToDeclare(c.totals);
    const std::string totals = std::to_string(c.totals[1]) + " " + std::to_string(c.totals[2]) + " " +
                               std::to_string(c.totals[3]) + " " + std::to_string(c.totals[4]);
    EXPECT_EQ(got.suit, c.expected.suit) << totals;
    EXPECT_EQ(got.threshold, c.expected.threshold) << totals;
  }
}

TEST(ComputerDecisions, ASuitSumIsAnsweredNotEnoughBeforeEqualBeforeOk) {
  struct Case {
    SuitTable totals;
    int userSum;
    SumAnswer expected;
  };
  const Case cases[] = {
      {{0, 30, 40, 20, 45}, 40, {7, 4}},  // a higher suit wins over an equal one before it
      {{0, 50, 40, 20, 45}, 40, {7, 1}},  // the first higher suit, not the highest
      {{0, 30, 40, 40, 20}, 40, {6, 2}},
      {{0, 30, 40, 20, 10}, 41, {5, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(answerToSum(c.totals, c.userSum), c.expected) << c.userSum;
}

TEST(ComputerDecisions, DeclaringFirstAPokerBeforeWhiteBeforeTheFirstSuitReached) {
  struct Case {
    const char* name;
    std::vector<int> computer;
    int code;
    std::string text, points;
    int honors;
    std::size_t shown;
  };
  const Case cases[] = {
      {"a poker of Aces and no face card",
       {card(Ace, 1), card(Ace, 2), card(Ace, 3), card(Ace, 4), card(Seven, 1), card(Eight, 1), card(Seven, 2),
        card(Eight, 2), card(Seven, 3), card(Eight, 3), card(Seven, 4), card(Eight, 4)},
       4,
       "Poker of Aces",
       "",
       14,
       0},
      {"no face card",
       {card(Seven, 1), card(Eight, 1), card(Nine, 1), card(Seven, 2), card(Eight, 2), card(Nine, 2), card(Seven, 3),
        card(Eight, 3), card(Nine, 3), card(Seven, 4), card(Eight, 4), card(Nine, 4)},
       1,
       "White",
       "10 honors",
       10,
       12},
      {"24, 24, 24 and 30 with a face card in Spades",
       {card(Seven, 1), card(Eight, 1), card(Nine, 1), card(Seven, 2), card(Eight, 2), card(Nine, 2), card(Seven, 3),
        card(Eight, 3), card(Nine, 3), card(Ten, 4), card(Queen, 4), card(King, 4)},
       2,
       "1^ same suit 24",
       "",
       0,
       0},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    std::vector<int> user;
    for (int cd = 1; cd <= kCards && user.size() < 12; ++cd)
      if (std::count(c.computer.begin(), c.computer.end(), cd) == 0) user.push_back(cd);
    dealHands(g, 1, c.computer, user);
    SeenCards seen;
    seen.watch(t);
    Task<> task = oneTurn(g, 2);
    t.waiter.run(task);
    EXPECT_EQ(g.declarationCode[2], c.code) << c.name;
    EXPECT_EQ(g.TxtPlayer[2].text, c.text) << c.name;
    EXPECT_EQ(g.TxtPoint[2].text, c.points) << c.name;
    EXPECT_EQ(g.honorPoints[2], c.honors) << c.name;
    EXPECT_GE(shownComputerCards(seen).size(), c.shown) << c.name;
    if (c.shown == 0) {
      EXPECT_TRUE(shownComputerCards(seen).empty()) << c.name;
    }
  }
}

TEST(ComputerDecisions, TheSuitOfItsDeclarationIsRememberedForTheAnswer) {
  TestGame t;
  Game& g = t.game;
  const std::vector<int> computer = {card(Seven, 1), card(Eight, 1), card(Nine, 1),  card(Seven, 2),
                                     card(Eight, 2), card(Nine, 2),  card(Seven, 3), card(Eight, 3),
                                     card(Nine, 3),  card(Ten, 4),   card(Queen, 4), card(King, 4)};
  std::vector<int> user;
  for (int cd = 1; cd <= kCards && user.size() < 12; ++cd)
    if (std::count(computer.begin(), computer.end(), cd) == 0) user.push_back(cd);
  dealHands(g, 1, computer, user);
  Task<> task = oneTurn(g, 2);
  t.waiter.run(task);
  EXPECT_EQ(g.computerSuit, 1);
  EXPECT_EQ(g.computerSuitCount, 3);
  EXPECT_EQ(g.declaredSum[2], 24);
  EXPECT_EQ(g.sumThreshold, 21);
}

// The user declares first (the computer deals) and the computer answers.
struct Answer {
  const char* name;
  std::vector<int> computer, user;
  Attempt declaration;
  std::string player1, player2, point1, point2;
  int honors1, honors2;
  std::set<int> shown;
  int pausesOf12;
};

void checkAnswer(const Answer& c) {
  TestGame t;
  Game& g = t.game;
  dealHands(g, 2, c.computer, c.user);
  Script script;
  script.play(t, {c.declaration});
  SeenCards seen;
  seen.watch(t);
  Task<> task = bothTurns(g);
  t.waiter.run(task);
  ASSERT_TRUE(script.done()) << c.name;
  EXPECT_EQ(t.table.beeps, 0) << c.name;
  EXPECT_EQ(g.TxtPlayer[1].text, c.player1) << c.name;
  EXPECT_EQ(g.TxtPlayer[2].text, c.player2) << c.name;
  EXPECT_EQ(g.TxtPoint[1].text, c.point1) << c.name;
  EXPECT_EQ(g.TxtPoint[2].text, c.point2) << c.name;
  EXPECT_EQ(g.honorPoints[1], c.honors1) << c.name;
  EXPECT_EQ(g.honorPoints[2], c.honors2) << c.name;
  EXPECT_EQ(shownComputerCards(seen), c.shown) << c.name;
  EXPECT_EQ(countTempo(t, 12), c.pausesOf12) << c.name;
}

TEST(ComputerDecisions, AnsweringTheUsersSuitSum) {
  // 40 in Diamonds and 45 in five Spades; the user declares 40 of Hearts.
  const std::vector<int> computer = {card(Seven, 1), card(Eight, 1), card(Ten, 2),   card(Jack, 2),
                                     card(Queen, 2), card(King, 2),  card(Nine, 3),  card(Seven, 4),
                                     card(Eight, 4), card(Jack, 4),  card(Queen, 4), card(King, 4)};
  const std::vector<int> user = {card(Ace, 1),   card(Nine, 1), card(Ten, 1), card(Jack, 1),
                                 card(Queen, 1), card(King, 1), card(Ace, 3), card(Seven, 3),
                                 card(Eight, 3), card(Ten, 3),  card(Ace, 4), card(Nine, 4)};
  // Only 40 in Diamonds, the rest lower.
  const std::vector<int> computer40 = {card(Seven, 1), card(Eight, 1), card(Ten, 2),   card(Jack, 2),
                                       card(Queen, 2), card(King, 2),  card(Seven, 3), card(Eight, 3),
                                       card(Nine, 3),  card(Seven, 4), card(Eight, 4), card(Nine, 4)};
  const std::vector<int> user40 = {card(Ace, 1),   card(Nine, 1), card(Ten, 1),   card(Jack, 1),
                                   card(Queen, 1), card(King, 1), card(Ace, 3),   card(Ten, 3),
                                   card(Ace, 4),   card(Jack, 4), card(Queen, 4), card(King, 4)};
  const std::vector<int> hearts40 = {card(Nine, 1), card(Queen, 1), card(King, 1), card(Ace, 1)};
  const std::vector<int> hearts50 = {card(Nine, 1), card(Jack, 1), card(Queen, 1), card(King, 1), card(Ace, 1)};
  const std::set<int> spades = {card(Seven, 4), card(Eight, 4), card(Jack, 4), card(Queen, 4), card(King, 4)};
  const std::set<int> diamonds = {card(Ten, 2), card(Jack, 2), card(Queen, 2), card(King, 2)};
  const Answer cases[] = {
      {"Not enough with the Spades, not Equal with the Diamonds",
       computer,
       user,
       {hearts40, D::SameSuit},
       "1^ same suit 40",
       "Not enough 45",
       "0 honors",
       "5 honors",
       0,
       5,
       spades,
       1},
      {"Ok to a higher sum: the user scores a point per card",
       computer,
       user,
       {hearts50, D::SameSuit},
       "1^ same suit 50",
       "Ok",
       "5 honors",
       "",
       5,
       0,
       {},
       0},
      {"Equal: nobody scores",
       computer40,
       user40,
       {hearts40, D::SameSuit},
       "1^ same suit 40",
       "Equal 40",
       "",
       "",
       0,
       0,
       diamonds,
       1},
  };
  for (const Answer& c : cases) checkAnswer(c);
}

TEST(ComputerDecisions, AnsweringTheUsersStraight) {
  // Low filler in Hearts, Diamonds and Clubs that makes no run.
  const std::vector<int> filler = {card(Seven, 1), card(Seven, 2), card(Nine, 2), card(Jack, 2),
                                   card(Seven, 3), card(Nine, 3),  card(Jack, 3)};
  auto with = [&filler](std::vector<int> cards) {
    cards.insert(cards.end(), filler.begin(), filler.end());
    return cards;
  };
  const std::vector<int> sevenToJack = {card(Seven, 4), card(Eight, 4), card(Nine, 4), card(Ten, 4), card(Jack, 4)};
  const std::vector<int> nineToKing = {card(Nine, 4), card(Ten, 4), card(Jack, 4), card(Queen, 4), card(King, 4)};
  const std::vector<int> user = {card(Eight, 1), card(Nine, 1), card(Ten, 1), card(Jack, 1),
                                 card(Queen, 1), card(King, 1), card(Ace, 1), card(Ace, 2),
                                 card(Eight, 2), card(Ten, 2),  card(Ace, 3), card(Eight, 3)};
  const std::vector<int> nineToKingOfHearts = {card(Nine, 1), card(Ten, 1), card(Jack, 1), card(Queen, 1),
                                               card(King, 1)};
  const std::vector<int> eightToQueenOfHearts = {card(Eight, 1), card(Nine, 1), card(Ten, 1), card(Jack, 1),
                                                 card(Queen, 1)};
  const std::vector<int> tenToQueenOfHearts = {card(Ten, 1), card(Jack, 1), card(Queen, 1)};
  const std::set<int> shownSevenToJack(sevenToJack.begin(), sevenToJack.end());
  const std::set<int> shownNineToKing(nineToKing.begin(), nineToKing.end());
  // Spades Seven, Eight, Nine, Queen and Ace: the last run of Spades is the Ace alone.
  const std::vector<int> shortRuns =
      with({card(Seven, 4), card(Eight, 4), card(Nine, 4), card(Queen, 4), card(Ace, 4)});
  const Answer cases[] = {
      {"five to the King against Seven to Jack: shown, then Ok",
       with(sevenToJack),
       user,
       {nineToKingOfHearts, D::Straight},
       "straight of  5 to King",
       "Ok",
       "5 honors",
       "",
       5,
       0,
       shownSevenToJack,
       1},
      {"three against five: the computer wins",
       with(sevenToJack),
       user,
       {tenToQueenOfHearts, D::Straight},
       "straight of  3 to Queen",
       " straight of 5 to Jack",
       "",
       "5 honors",
       0,
       5,
       shownSevenToJack,
       1},
      {"the same length and top: Equal",
       with(nineToKing),
       user,
       {nineToKingOfHearts, D::Straight},
       "straight of  5 to King",
       "Equal",
       "",
       "",
       0,
       0,
       shownNineToKing,
       1},
      {"the same length, a higher top: shown twice, the computer wins",
       with(nineToKing),
       user,
       {eightToQueenOfHearts, D::Straight},
       "straight of  5 to Queen",
       " straight of 5 to King",
       "",
       "5 honors",
       0,
       5,
       shownNineToKing,
       2},
      {"three against a shorter last run: the user's three score 3",
       shortRuns,
       user,
       {tenToQueenOfHearts, D::Straight},
       "straight of  3 to Queen",
       "Ok",
       "3 honors",
       "",
       3,
       0,
       {},
       0},
      {"a shorter last run: Ok without showing",
       shortRuns,
       user,
       {nineToKingOfHearts, D::Straight},
       "straight of  5 to King",
       "Ok",
       "5 honors",
       "",
       5,
       0,
       {},
       0},
  };
  for (const Answer& c : cases) checkAnswer(c);
}

TEST(ComputerDecisions, AnsweringTheUsersSet) {
  auto of = [](int rank, std::vector<int> suits) {
    std::vector<int> cards;
    for (int s : suits) cards.push_back(card(rank, s));
    return cards;
  };
  auto join = [](std::vector<std::vector<int>> parts) {
    std::vector<int> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<int> low =
      join({of(Seven, {1, 2, 3, 4}), of(Eight, {1, 2, 3, 4})});  // eight low cards, no set of value
  const std::vector<int> kings = of(King, {1, 2, 3});
  const std::vector<int> nines = of(Nine, {1, 2, 3});
  const std::vector<int> queens = of(Queen, {1, 2, 3});
  const std::vector<int> jacks = of(Jack, {1, 2, 3});
  const std::vector<int> tens = of(Ten, {1, 2, 3, 4});
  const std::vector<int> aces = of(Ace, {1, 2, 3});
  const std::vector<int> sevens = of(Seven, {1, 2, 3, 4});
  const std::vector<int> aces4 = of(Ace, {1, 2, 3, 4}), nines4 = of(Nine, {1, 2, 3, 4}),
                         kings4 = of(King, {1, 2, 3, 4});
  const Answer cases[] = {
      {"tris of Kings against tris of Queens: the user",
       join({queens, of(Jack, {4}), low}),
       join({kings, aces4, nines4, of(Ten, {1})}),
       {kings, D::TrisOrPoker},
       "Tris of King",
       "Ok",
       "3 honors",
       "",
       3,
       0,
       {},
       0},
      {"tris of Kings against a poker of Tens: the computer",
       join({tens, low}),
       join({kings, aces4, nines4, of(Jack, {4})}),
       {kings, D::TrisOrPoker},
       "Tris of King",
       "Poker of Ten",
       "",
       "14 honors",
       0,
       14,
       std::set<int>(tens.begin(), tens.end()),
       1},
      {"tris of Nines against tris of Jacks: the computer",
       join({jacks, of(Queen, {4}), low}),
       join({nines4, aces4, kings4}),
       {nines, D::TrisOrPoker},
       "Tris of Nine",
       "Tris of Jack",
       "",
       "3 honors",
       0,
       3,
       std::set<int>(jacks.begin(), jacks.end()),
       1},
      {"a poker of Sevens against tris of Aces: the user",
       join({aces, of(Eight, {1, 2, 3, 4}), nines4, of(Queen, {4})}),
       join({sevens, kings4, tens}),
       {sevens, D::TrisOrPoker},
       "Poker of Seven",
       "Ok",
       "14 honors",
       "",
       14,
       0,
       {},
       0},
  };
  for (const Answer& c : cases) checkAnswer(c);
}

}  // namespace
}  // namespace rov::test
