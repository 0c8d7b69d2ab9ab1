// The game in words for a screen reader: through whole hands the narrator says the cut
// and the dealer, the deal, both declarations, every card of both players, each trick's
// taker and the result, in the order they happen; a refusal gets its reason; the ask
// keys' answers read the hand by suit, the trick, the scores and the last trick.
#include "guidance/narration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/card_drawing.h"
#include "rules/hand_scoring.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

struct Recorded final : AnnouncerPort {
  std::vector<std::string> said, alerts;
  void announce(const std::string& s, bool alert) override { (alert ? alerts : said).push_back(s); }
};

// How often the words are said (one announcement may hold several sentences).
int countContaining(const std::vector<std::string>& v, const std::string& part) {
  int n = 0;
  for (const std::string& s : v)
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size())) ++n;
  return n;
}
std::size_t firstContaining(const std::vector<std::string>& v, const std::string& part) {
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].find(part) != std::string::npos) return i;
  return v.size();
}

TEST(Narration, AWholeHandIsToldFromTheCutToTheResult) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    TestGame t(seed);
    t.useAutoPlayer();
    Recorded out;
    Narrator narrator(out);
    t.waiter.onSuspend = [&] { narrator.follow(t.game); };
    ASSERT_EQ(t.run([&] { return t.sheet.visible; }, 400), VirtualWaiter::Outcome::Stopped);
    narrator.follow(t.game);
    const auto& s = out.said;
    const Game& g = t.game;
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(countContaining(s, "Computer cuts the "), 1);
    EXPECT_EQ(countContaining(s, "Player cuts the "), 1);
    EXPECT_EQ(countContaining(s, " deals"), 1);
    EXPECT_EQ(countContaining(s, "The cards are dealt. Your hand: "), 1);
    EXPECT_EQ(countContaining(s, " declares ") + countContaining(s, " answers "), 2) << "a declaration and its answer";
    const std::string first = g.dealer == 1 ? "Computer declares " : "Player declares ";
    EXPECT_LT(firstContaining(s, first), firstContaining(s, " answers ")) << "the declaration before its answer";
    EXPECT_EQ(countContaining(s, " leads ") + countContaining(s, " plays "), 24) << "every card of both";
    EXPECT_EQ(countContaining(s, " leads "), 12);
    EXPECT_EQ(countContaining(s, " takes the trick. Tricks: "), 11);
    EXPECT_EQ(countContaining(s, " takes the last trick. Tricks: "), 1);
    EXPECT_EQ(countContaining(s, "The hand is over. TOTAL: Player " + std::to_string(g.handScores[1][TOTAL]) +
                                     ", Computer " + std::to_string(g.handScores[2][TOTAL])),
              1);
    EXPECT_NE(s.back().find("The hand is over."), std::string::npos) << "the result comes last";
    // The trick's taker follows the trick's two cards.
    const std::size_t taken = firstContaining(s, " takes the trick");
    EXPECT_EQ(countContaining({s.begin(), s.begin() + static_cast<long>(taken)}, " plays ") +
                  countContaining({s.begin(), s.begin() + static_cast<long>(taken)}, " leads "),
              2);
    EXPECT_NE(narrator.lastTrick(g).find("Last trick, taken by "), std::string::npos);
  }
}

TEST(Narration, TheDesignsDeclarationWordsAreSpokenAsTheyMean) {
  TestGame t;
  Game& g = t.game;
  g.dealer = 1;
  NarratedState before = narratedState(g);
  g.TxtPlayer[2].text = "1^ same suit 47";
  g.TxtPlayer[2].visible = true;
  g.TxtPoint[1].text = "0 honors";
  g.TxtPoint[1].visible = true;
  const std::vector<std::string> said = narrationBetween(g, before, narratedState(g));
  EXPECT_EQ(said, (std::vector<std::string>{"Computer declares first of honours, same suit, 47", "Player: 0 honors"}));
}

// The keys that ask: the hand grouped by suit with its raised cards, the trick with the led
// suit, and the scores as the sheet holds them.
TEST(Narration, TheAskKeysReadTheHandTheTrickAndTheScores) {
  TestGame t;
  Game& g = t.game;
  g.cardWidth = 50;
  g.cardHeight = 80;
  const int cards[] = {1, 8, 2, 19, 32};  // Ace, King and Seven of Hearts, Eight of Clubs, King of Spades
  for (int s = 1; s <= 5; ++s) {
    g.hands[1][s] = static_cast<std::uint8_t>(cards[s - 1]);
    placeCard(g, cards[s - 1], slotX(g, s), userRowY(g));
  }
  g.carta[19].top -= kLift;
  EXPECT_EQ(spokenHand(g), "Your hand: Hearts: Ace, King, Seven; Clubs: Eight (raised); Spades: King");
  EXPECT_EQ(spokenTrick(g), "No trick is being played");
  g.phase = kTrickPhase;
  g.trickLeader = 2;
  g.trickCards[2] = 13;  // the Ten of Diamonds
  g.hands[2][1] = 13 + kPlayed;
  EXPECT_EQ(spokenTrick(g), "Computer led Ten of Diamonds: Diamonds to follow");
  EXPECT_EQ(spokenScores(g), "No hand has been scored yet");
  SheetColumn c{1, 1, false, {}, {"", "Player", "Computer"}};
  c.rows[1][TOTAL] = 40;
  c.rows[2][TOTAL] = 25;
  g.sheetColumns = {c};
  EXPECT_EQ(spokenScores(g), "Game: Player 40, Computer 25. Player leads");
}

// A refusal's reason, by what was refused and where the game stands.
TEST(Narration, ARefusalIsGivenItsReason) {
  TestGame t;
  Game& g = t.game;
  g.cardWidth = 50;
  g.cardHeight = 80;
  g.hands[1][1] = 1;
  placeCard(g, 1, slotX(g, 1), userRowY(g));
  g.phase = kSelectionPhase;
  EXPECT_EQ(refusalReason(g, Refused::ListEntry, listPosition(Declaration::White)),
            "Refused: White needs a hand without face cards");
  EXPECT_EQ(refusalReason(g, Refused::ListEntry, listPosition(Declaration::SameSuit)),
            "Refused: raise the cards of your declaration first");
  g.carta[1].top -= kLift;
  EXPECT_EQ(refusalReason(g, Refused::ListEntry, listPosition(Declaration::SameSuit)),
            "Refused: the raised cards do not make that choice");
  EXPECT_EQ(refusalReason(g, Refused::Ok, -1), "Refused: lift as many pack cards as hand cards first");
  g.phase = kTrickPhase;
  g.trickLeader = 2;
  g.trickCards[2] = 20;
  EXPECT_EQ(refusalReason(g, Refused::Card, -1), "Refused: you must follow Clubs");
}

}  // namespace
}  // namespace rov::test
