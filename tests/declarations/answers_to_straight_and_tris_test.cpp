// The user's answers to a straight or a tris the computer declared first (the Expert
// declares them): the list's entries, the check of the cards shown back, and the boxes,
// shown cards and honours of each answer.
#include <gtest/gtest.h>

#include "declarations/computer_decisions.h"
#include "support/declaration_scene.h"

namespace rov::test {
namespace {

// The user deals; the computer has declared with `declare`; the user makes the attempts.
struct Answer {
  Answer(const std::vector<int>& computer, const std::vector<int>& user, const std::function<void(Game&)>& declare,
         const std::vector<Attempt>& attempts)
      : run(
            computer, user, attempts, [](Game& g) { return oneTurn(g, 1); },
            [&](Game& g) {
              Dichiaro(g, 2);
              declare(g);
              computerText = g.TxtPlayer[2].text;
            }) {}
  void expect(const Boxes& b, const std::set<int>& shown, const char* name) const {
    run.expectEnded(name);
    run.expectBoxes(b, name);
    EXPECT_EQ(shownComputerCards(run.seen), shown) << name;
    run.expectCardsBackAfterRefusals(b.beeps, name);
  }

  std::string computerText;  // before the run: it fills it
  DeclarationRun run;
};

std::vector<int> run(int suit, int from, int to) {
  std::vector<int> cards;
  for (int rank = from; rank <= to; ++rank) cards.push_back(card(rank, suit));
  return cards;
}

// The computer holds Nine to King of Hearts; the user Seven to Jack of Spades, Ten to King
// of Diamonds and Eight to Ten of Clubs.
const std::vector<int> kComputerRuns = {card(Nine, 1), card(Ten, 1),  card(Jack, 1),  card(Queen, 1),
                                        card(King, 1), card(Ace, 1),  card(Seven, 2), card(Eight, 2),
                                        card(Ace, 3),  card(Jack, 3), card(Queen, 4), card(King, 4)};
const std::vector<int> kUserRuns = {card(Seven, 4), card(Eight, 4), card(Nine, 4), card(Ten, 4),
                                    card(Jack, 4),  card(Ten, 2),   card(Jack, 2), card(Queen, 2),
                                    card(King, 2),  card(Eight, 3), card(Nine, 3), card(Ten, 3)};

TEST(AnswersToTheComputersStraight, OkEqualAndShowWithTheBoxesOfTheComputersOwnAnswers) {
  struct Case {
    const char* name;
    int top;  // the computer's straight of four Hearts up to this rank
    std::vector<Attempt> attempts;
    Boxes boxes;
  };
  const Case cases[] = {
      {"Ok", Queen, {{{card(Eight, 3)}, D::Ok}}, {0, 4, "Ok", "", "4 honors", 0}},
      {"Show a longer straight",
       Queen,
       {{run(4, Seven, Jack), D::Show}},
       {5, 0, "straight of  5 to Jack", "5 honors", "", 0}},
      {"Show one as long to a higher card",
       Queen,
       {{run(2, Ten, King), D::Show}},
       {4, 0, "straight of  4 to King", "4 honors", "", 0}},
      {"Equal with one as long to the same rank", King, {{run(2, Ten, King), D::Equal}}, {0, 0, "Equal", "", "", 0}},
      {"Show a shorter one, refused, then Ok",
       Queen,
       {{run(3, Eight, Ten), D::Show}, {{}, D::Ok}},
       {0, 4, "Ok", "", "4 honors", 1}},
      {"Show one as long to a lower card, refused, then Ok",
       Queen,
       {{run(4, Eight, Jack), D::Show}, {{}, D::Ok}},
       {0, 4, "Ok", "", "4 honors", 1}},
      {"Equal with a better straight, refused, then Show it",
       Queen,
       {{run(2, Ten, King), D::Equal}, {run(2, Ten, King), D::Show}},
       {4, 0, "straight of  4 to King", "4 honors", "", 1}},
      {"Show cards that are no straight: Select, then Ok",
       Queen,
       {{{card(Seven, 4), card(Nine, 4), card(Ten, 4)}, D::Show}, {{}, D::Ok}},
       {0, 4, "Ok", "", "4 honors", 1}},
  };
  for (const Case& c : cases) {
    const Answer a(
        kComputerRuns, kUserRuns, [&c](Game& g) { declareStraight(g, 1, 4, card(c.top, 1)); }, c.attempts);
    EXPECT_EQ(a.computerText, std::string(" straight of 4 to ") + (c.top == Queen ? "Queen" : "King")) << c.name;
    std::vector<int> heldRun = run(1, c.top - 3, c.top);
    a.expect(c.boxes, std::set<int>(heldRun.begin(), heldRun.end()), c.name);
  }
}

// The computer holds three Queens; the user four Sevens, three Kings and three Jacks.
const std::vector<int> kComputerTris = {card(Queen, 1), card(Queen, 2), card(Queen, 3), card(Ace, 1),
                                        card(Ace, 2),   card(Nine, 1),  card(Nine, 2),  card(Nine, 3),
                                        card(Nine, 4),  card(Ten, 1),   card(Ten, 2),   card(Ten, 3)};
const std::vector<int> kUserSets = {card(Seven, 1), card(Seven, 2), card(Seven, 3), card(Seven, 4),
                                    card(King, 1),  card(King, 2),  card(King, 3),  card(Jack, 1),
                                    card(Jack, 2),  card(Jack, 3),  card(Eight, 1), card(Eight, 2)};

TEST(AnswersToTheComputersTris, OkAndShowWithTheBoxesOfTheComputersOwnAnswers) {
  auto of = [](int rank, int n) {
    std::vector<int> cards;
    for (int suit = 1; suit <= n; ++suit) cards.push_back(card(rank, suit));
    return cards;
  };
  struct Case {
    const char* name;
    std::vector<Attempt> attempts;
    Boxes boxes;
  };
  const Case cases[] = {
      {"Ok", {{{}, D::Ok}}, {0, 3, "Ok", "", "3 honors", 0}},
      {"Show a set of more cards", {{of(Seven, 4), D::Show}}, {14, 0, "Poker of Seven", "14 honors", "", 0}},
      {"Show as many of a higher rank", {{of(King, 3), D::Show}}, {3, 0, "Tris of King", "3 honors", "", 0}},
      {"Show as many of a lower rank, refused, then Ok",
       {{of(Jack, 3), D::Show}, {{}, D::Ok}},
       {0, 3, "Ok", "", "3 honors", 1}},
      {"Show two Kings, refused, then Ok", {{of(King, 2), D::Show}, {{}, D::Ok}}, {0, 3, "Ok", "", "3 honors", 1}},
  };
  for (const Case& c : cases) {
    const Answer a(
        kComputerTris, kUserSets, [](Game& g) { declareTris(g, card(Queen, 1)); }, c.attempts);
    EXPECT_EQ(a.computerText, "Tris of Queen") << c.name;
    EXPECT_EQ(a.run.t.game.honorPoints[2] + a.run.t.game.honorPoints[1], c.boxes.honors1 + c.boxes.honors2) << c.name;
    a.expect(c.boxes, {card(Queen, 1), card(Queen, 2), card(Queen, 3)}, c.name);
  }
}

TEST(AnswersToTheComputersStraightAndTris, TheListOffersOnlyTheAnswersThatFit) {
  for (const bool straight : {true, false}) {
    TestGame t;
    Game& g = t.game;
    dealHands(g, 1, straight ? kComputerRuns : kComputerTris, straight ? kUserRuns : kUserSets);
    if (straight)
      declareStraight(g, 1, 4, card(Queen, 1));
    else
      declareTris(g, card(Queen, 1));
    std::vector<std::string> seenEntries;
    t.waiter.actor = [&] {
      if (!listShown(g)) return false;
      seenEntries.assign(g.List1.entries.begin(), g.List1.entries.end());
      return raiseThenChoose(g, {}, D::Ok);
    };
    Task<> task = oneTurn(g, 1);
    t.waiter.run(task);
    const std::string blank = kBlankEntry;
    const std::vector<std::string> want =
        straight ? std::vector<std::string>{blank, blank, blank, blank, "Ok", "Equal", blank, "Show"}
                 : std::vector<std::string>{blank, blank, blank, blank, "Ok", blank, blank, "Show"};
    EXPECT_EQ(seenEntries, want) << straight;
  }
}

}  // namespace
}  // namespace rov::test

namespace rov::test {
namespace {

// What the Expert declares first from hands where one declaration plainly stands out.
TEST(ExpertDeclaresFirst, AStraightOrASetWhereItIsWorthMost) {
  struct Case {
    const char* name;
    std::vector<int> computer;
    std::string text;
    int code;
  };
  const Case cases[] = {
      // Seven to King of Spades: 17 honours if no longer straight answers it, none can.
      {"a straight of seven",
       {card(Seven, 4), card(Eight, 4), card(Nine, 4), card(Ten, 4), card(Jack, 4), card(Queen, 4), card(King, 4),
        card(Seven, 1), card(Eight, 1), card(Seven, 2), card(Eight, 2), card(Seven, 3)},
       " straight of 7 to King",
       D::Straight},
      // Four Aces in a White hand: no poker beats it, so no "White" for 10 instead of 14.
      {"a poker that cannot lose over White",
       {card(Ace, 1), card(Ace, 2), card(Ace, 3), card(Ace, 4), card(Seven, 1), card(Eight, 1), card(Nine, 1),
        card(Seven, 2), card(Eight, 2), card(Nine, 2), card(Seven, 3), card(Eight, 3)},
       "Poker of Aces",
       D::TrisOrPoker},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    g.computerPlayer = 1;
    std::vector<int> user;
    for (int x = 1; x <= kCards && user.size() < 12; ++x)
      if (std::find(c.computer.begin(), c.computer.end(), x) == c.computer.end()) user.push_back(x);
    dealHands(g, 1, c.computer, user);
    Task<> task = oneTurn(g, 2);
    t.waiter.run(task);
    EXPECT_EQ(g.TxtPlayer[2].text, c.text) << c.name;
    EXPECT_EQ(g.declarationCode[2], c.code) << c.name;
  }
}

}  // namespace
}  // namespace rov::test
