// The declaration turns from fixed hands: the boxes, the end of every turn, the
// user's answers to the computer's suit sum and poker, and the "White" answers.
#include <gtest/gtest.h>

#include "rules/combinations.h"
#include "support/declaration_scene.h"

namespace rov::test {
namespace {

// The computer declares 45 in Hearts (five cards); the user holds 45 and 44 in Diamonds
// and 51 in Spades.
const std::vector<int> kComputerSum = {card(King, 1),  card(Queen, 1), card(Jack, 1),  card(Eight, 1),
                                       card(Seven, 1), card(Seven, 3), card(Eight, 3), card(Nine, 3),
                                       card(Seven, 4), card(Eight, 4), card(Nine, 4),  card(Ten, 2)};
const std::vector<int> kUserSum = {card(Seven, 2), card(Eight, 2), card(Nine, 2), card(Jack, 2),
                                   card(Queen, 2), card(King, 2),  card(Ten, 4),  card(Jack, 4),
                                   card(Queen, 4), card(King, 4),  card(Ace, 4),  card(Ace, 3)};
const std::vector<int> kHearts = {card(King, 1), card(Queen, 1), card(Jack, 1), card(Eight, 1), card(Seven, 1)};

TEST(DeclarationTurns, TheBoxesStandAtTheCentreLineAndEveryTurnEndsWithTheTableTidied) {
  const DeclarationRun run(kComputerSum, kUserSum, {{{}, D::Ok}}, bothTurns);
  run.expectEnded("Ok");
  const TestGame& t = run.t;
  const Game& g = t.game;
  const double w = Controls{}.TxtPlayer[1].width;  // the design width

  for (int p = 1; p <= 2; ++p) {
    EXPECT_TRUE(g.TxtPlayer[p].visible && g.TxtPoint[p].visible) << p;
    EXPECT_DOUBLE_EQ(g.TxtPlayer[p].left, g.centerX - w) << p;
    EXPECT_DOUBLE_EQ(g.TxtPlayer[p].top, p == 1 ? 438 : 135) << p;
    EXPECT_DOUBLE_EQ(g.TxtPlayer[p].width, w) << p;
    EXPECT_DOUBLE_EQ(g.TxtPoint[p].left, g.centerX) << p;
    EXPECT_DOUBLE_EQ(g.TxtPoint[p].top, g.TxtPlayer[p].top) << p;
  }
  EXPECT_EQ(g.TxtPlayer[2].text, "1^ same suit 45");
  EXPECT_EQ(shownComputerCards(run.seen), std::set<int>(kHearts.begin(), kHearts.end()));

  // The end of the last turn: locked, a pause of 4, the hand laid out, the computer's row face down.
  EXPECT_EQ(g.inputLocked, kInputLocked);
  EXPECT_DOUBLE_EQ(pauseTempi(t).back(), 4);
  EXPECT_EQ(countTempo(t, 4), 2);
  for (int s = 1; s <= 12; ++s) {
    EXPECT_EQ(g.carta[g.hands[2][s]].left, kAway) << s;
    EXPECT_EQ(t.table.cardAt(slotX(g, s) + 1, kComputerRowY + 1), 0) << s;
    EXPECT_DOUBLE_EQ(g.carta[g.hands[1][s]].top, userRowY(g)) << s;
  }
}

TEST(DeclarationTurns, TheUsersAnswersToTheComputersSuitSum) {
  struct Case {
    const char* name;
    std::vector<Attempt> attempts;
    Boxes boxes;
    bool heartsShown;
  };
  const std::vector<int> diamonds45 = {card(Seven, 2), card(Eight, 2), card(Jack, 2), card(Queen, 2), card(King, 2)};
  const std::vector<int> diamonds44 = {card(Seven, 2), card(Eight, 2), card(Nine, 2), card(Queen, 2), card(King, 2)};
  const std::vector<int> spades51 = {card(Ten, 4), card(Jack, 4), card(Queen, 4), card(King, 4), card(Ace, 4)};
  const Case cases[] = {
      {"Ok", {{{card(Ace, 3)}, D::Ok}}, {0, 5, "Ok", "", "5 honors", 0}, true},
      {"Equal with the same sum", {{diamonds45, D::Equal}}, {0, 0, "Equal  45", "0 honors", "0 honors", 0}, true},
      {"Not enough with five cards", {{spades51, D::NotEnough}}, {5, 0, "Not enough 51", "5 honors", "", 0}, false},
      {"Equal with 44 against 45, then Ok",
       {{diamonds44, D::Equal}, {{}, D::Ok}},
       {0, 5, "Ok", "", "5 honors", 1},
       true},
      {"Not enough with 45 against 45, then Ok",
       {{diamonds45, D::NotEnough}, {{}, D::Ok}},
       {0, 5, "Ok", "", "5 honors", 1},
       true},
  };
  for (const Case& c : cases) {
    const DeclarationRun run(kComputerSum, kUserSum, c.attempts, bothTurns);
    run.expectEnded(c.name);
    run.expectBoxes(c.boxes, c.name);
    EXPECT_EQ(shownComputerCards(run.seen).empty(), !c.heartsShown) << c.name;
    run.expectCardsBackAfterRefusals(c.boxes.beeps, c.name);
  }
}

// The computer declares a poker of Kings; the user holds the four Aces, Tens and Nines.
const std::vector<int> kComputerPoker = {card(King, 1),  card(King, 2),  card(King, 3),  card(King, 4),
                                         card(Seven, 1), card(Eight, 1), card(Seven, 2), card(Eight, 2),
                                         card(Seven, 3), card(Eight, 3), card(Seven, 4), card(Eight, 4)};
const std::vector<int> kUserPoker = {card(Ace, 1),  card(Ace, 2),  card(Ace, 3),  card(Ace, 4),
                                     card(Ten, 1),  card(Ten, 2),  card(Ten, 3),  card(Ten, 4),
                                     card(Nine, 1), card(Nine, 2), card(Nine, 3), card(Nine, 4)};

TEST(DeclarationTurns, TheUsersAnswersToTheComputersPoker) {
  auto four = [](int rank) { return std::vector<int>{card(rank, 1), card(rank, 2), card(rank, 3), card(rank, 4)}; };
  struct Case {
    const char* name;
    std::vector<Attempt> attempts;
    Boxes boxes;
  };
  const Case cases[] = {
      {"Ok with a card raised", {{{card(Nine, 1)}, D::Ok}}, {0, 14, "Ok", "", "14 honors", 0}},
      {"Show with a higher poker", {{four(Ace), D::Show}}, {14, 0, "Poker of Aces", "14 honors", "0 honors", 0}},
      {"Show with three Aces, then Ok",
       {{{card(Ace, 1), card(Ace, 2), card(Ace, 3)}, D::Show}, {{}, D::Ok}},
       {0, 14, "Ok", "", "14 honors", 1}},
      {"Show with a poker of the same value and lower rank", {{four(Ten), D::Show}}, {0, 14, "", "", "", 1}},
      {"Show with a poker of lower value", {{four(Nine), D::Show}}, {0, 14, "", "", "", 0}},
  };
  for (const Case& c : cases) {
    const DeclarationRun run(kComputerPoker, kUserPoker, c.attempts, bothTurns);
    run.expectEnded(c.name);
    EXPECT_EQ(run.t.game.TxtPlayer[2].text, "Poker of King") << c.name;
    run.expectBoxes(c.boxes, c.name);
    EXPECT_EQ(shownComputerCards(run.seen), (std::set<int>{card(King, 1), card(King, 2), card(King, 3), card(King, 4)}))
        << c.name;
  }
}

TEST(DeclarationTurns, AShowRefusedAgainstThePokerComesAfterThePauseOf12) {
  TestGame t;
  Game& g = t.game;
  dealHands(g, 1, kComputerPoker, kUserPoker);
  g.declarationCode[2] = D::TrisOrPoker;  // as the computer's turn leaves it
  g.declaredSetCard = static_cast<std::uint8_t>(card(King, 1));
  g.setCount[2] = 4;
  int beepsAtSecondList = -1;
  std::vector<double> tempiAtSecondList;
  Script script;
  script.play(t, {{{card(Ace, 1), card(Ace, 2), card(Ace, 3)}, D::Show}, {{}, D::Ok}});
  auto inner = t.waiter.actor;
  t.waiter.actor = [&] {
    if (*script.listShowings == 1 && script.left->size() == 1 && beepsAtSecondList < 0) {
      beepsAtSecondList = t.table.beeps;
      tempiAtSecondList = pauseTempi(t);
    }
    return inner();
  };
  Task<> task = oneTurn(g, 1);
  t.waiter.run(task);
  ASSERT_TRUE(script.done());
  EXPECT_EQ(beepsAtSecondList, 1);
  EXPECT_EQ(tempiAtSecondList, std::vector<double>{12});
}

// The user, the dealer's adversary, holds no face card; the computer holds the Jacks.
const std::vector<int> kUserWhite = {card(Ace, 1),  card(Ace, 2),  card(Ace, 3),  card(Ace, 4),
                                     card(Ten, 1),  card(Ten, 2),  card(Ten, 3),  card(Ten, 4),
                                     card(Nine, 1), card(Nine, 2), card(Nine, 3), card(Nine, 4)};
const std::vector<int> kComputerJacks = {card(Jack, 1),  card(Jack, 2),  card(Jack, 3),  card(Jack, 4),
                                         card(Seven, 1), card(Eight, 1), card(Seven, 2), card(Eight, 2),
                                         card(Seven, 3), card(Eight, 3), card(Seven, 4), card(Eight, 4)};

TEST(DeclarationTurns, TheUsersWhiteExchangesAndTheComputerHoldingFaceCardsAnswersOk) {
  TestGame t;
  Game& g = t.game;
  dealHands(g, 2, kComputerJacks, kUserWhite);
  Script script;
  script.play(t, {{{}, D::White}});
  // What stood on the table when the user's exchange began.
  std::string userExchangeSaw;
  auto inner = t.waiter.actor;
  t.waiter.actor = [&] {
    if (g.LblOK.visible && userExchangeSaw.empty())
      userExchangeSaw = g.TxtPlayer[1].text + "|" + g.TxtPoint[1].text + "|" + (g.TxtPlayer[2].visible ? "2" : "-");
    return inner();
  };
  SeenCards seen;
  seen.watch(t);
  Task<> task = bothTurns(g);
  t.waiter.run(task);
  ASSERT_TRUE(script.done());

  EXPECT_EQ(userExchangeSaw, "White|10 honors|-");
  EXPECT_EQ(g.honorPoints[1], 10);
  // Its Jacks make no "White": the computer says "Ok", scores nothing and shows nothing.
  EXPECT_EQ(g.declarationCode[2], D::Ok);
  EXPECT_EQ(g.TxtPlayer[2].text, "Ok");
  EXPECT_EQ(g.honorPoints[2], 0);
  EXPECT_EQ(g.TxtPoint[2].text, "");
  EXPECT_TRUE(shownComputerCards(seen).empty());
  std::vector<int> hand(g.hands[2].begin() + 1, g.hands[2].begin() + 13);
  std::sort(hand.begin(), hand.end());
  std::vector<int> dealt = kComputerJacks;
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(hand, dealt);  // no exchange of its own
}

// Two White hands need 24 cards below the Jack and the pack holds 20, so the dealer's
// "White" answer is tried here turn by turn, the adversary's "White" standing declared.
TEST(DeclarationTurns, TheDealersWhiteAnswerNeedsAWhiteHand) {
  auto four = [](int rank) { return std::vector<int>{card(rank, 1), card(rank, 2), card(rank, 3), card(rank, 4)}; };
  auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<int> lowWhite = join({four(Ace), four(Seven), four(Eight)});
  const std::vector<int> middle = join({four(Nine), four(Ten), four(Jack)});
  const std::vector<int> withKing =
      join({four(Ace), four(Seven), {card(Eight, 1), card(Eight, 2), card(Eight, 3), card(King, 1)}});

  {  // The computer deals and holds no face card: "White", its hand shown, ten, its exchange.
    TestGame t;
    Game& g = t.game;
    dealHands(g, 2, lowWhite, middle);
    g.declarationCode[1] = D::White;
    scoreHonors(g, 1, kWhitePoints);
    // Two pack cards the user put there in its exchange stay out of the computer's reach.
    const int kept1 = g.tablePack[1], kept2 = g.tablePack[2];
    g.carta[kept1].mark = g.carta[kept2].mark = "1";
    SeenCards seen;
    seen.watch(t);
    Task<> task = oneTurn(g, 2);
    t.waiter.run(task);
    EXPECT_EQ(g.declarationCode[2], D::White);
    EXPECT_EQ(g.TxtPlayer[2].text, "White");
    EXPECT_EQ(g.TxtPoint[2].text, "10 honors");
    EXPECT_EQ(g.honorPoints[2], 10);
    for (int c : lowWhite) EXPECT_TRUE(shownComputerCards(seen).count(c)) << c;  // the whole hand
    EXPECT_EQ(g.tablePack[1], kept1);
    EXPECT_EQ(g.tablePack[2], kept2);
    int taken = 0;
    for (int s = 1; s <= 12; ++s) taken += ValCarta(g.hands[2][s]) >= 12;
    EXPECT_EQ(taken, 6);  // the Queens and Kings it could reach, for its Sevens and two Eights
  }
  struct Case {
    const char* name;
    std::vector<int> user;
    std::vector<Attempt> attempts;
    int honors, beeps, listShowings;
    std::string text;
    bool exchanged;
  };
  const Case cases[] = {
      {"the user deals with no face card", lowWhite, {{{}, D::White}}, 10, 0, 1, "White", true},
      {"the user deals holding a King: refused, then Ok",
       withKing,
       {{{}, D::White}, {{}, D::Ok}},
       0,
       1,
       2,
       "Ok",
       false},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    dealHands(g, 1, middle, c.user);
    g.declarationCode[2] = D::White;
    scoreHonors(g, 2, kWhitePoints);
    Script script;
    script.play(t, c.attempts);
    bool exchangeOffered = false;
    auto inner = t.waiter.actor;
    t.waiter.actor = [&] {
      exchangeOffered = exchangeOffered || g.LblOK.visible;
      return inner();
    };
    Task<> task = oneTurn(g, 1);
    t.waiter.run(task);
    ASSERT_TRUE(script.done()) << c.name;
    EXPECT_EQ(g.honorPoints[1], c.honors) << c.name;
    EXPECT_EQ(g.TxtPlayer[1].text, c.text) << c.name;
    EXPECT_EQ(g.TxtPoint[1].text, c.honors ? "10 honors" : "") << c.name;
    EXPECT_EQ(t.table.beeps, c.beeps) << c.name;
    EXPECT_EQ(*script.listShowings, c.listShowings) << c.name;
    EXPECT_EQ(exchangeOffered, c.exchanged) << c.name;
  }
}

}  // namespace
}  // namespace rov::test
