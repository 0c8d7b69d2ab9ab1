// The computer's card: its lead order, its answer in the led suit, and its
// random card when it has none of that suit.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "expert/expert.h"
#include "play/card_choice.h"
#include "rules/trick_rules.h"
#include "support/headless_table.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

void giveComputer(Game& g, std::initializer_list<int> cards) {
  g.hands[2] = {};
  int s = 1;
  for (int c : cards) g.hands[2][s++] = static_cast<std::uint8_t>(c);
}

// Runs the choice `times` times in one game task, preparing the hand before
// each call and looking at the card after it.
Task<> chooseRepeatedly(Game& g, int times, std::function<void(int)> prepare, std::function<void(int)> look) {
  for (int i = 0; i < times; ++i) {
    prepare(i);
    co_await scelgo_carta_da_giocare(g);
    look(g.chosenCard);
  }
}

void run(TestGame& t, int times, std::function<void(int)> prepare, std::function<void(int)> look) {
  Task<> task = chooseRepeatedly(t.game, times, std::move(prepare), std::move(look));
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
}

TEST(CardChoice, LeadsFromTheHighestValueDownInAnOrderBuiltOnce) {
  TestGame t;
  Game& g = t.game;
  g.trickLeader = 2;
  // Sorted by suit, then value: two Aces, one King, one Seven; value 10 is 10H JH KH QC.
  giveComputer(g, {3, 5, 6, 8, 1, 12, 9, 19, 23, 26, 27, 28});
  std::vector<int> led;
  HandRow afterTwelve{};
  auto nextHand = [&](int call) {
    if (call < 12) return;
    // The next hand in which it leads builds a new order from its new hand.
    afterTwelve = g.hands[2];
    g.deck.fill(7);
    giveComputer(g, {2, 4, 13, 16});
  };
  run(t, 13, nextHand, [&](int c) {
    led.push_back(c);
    EXPECT_EQ(Trovo_Carta(g, c), 0) << "marked played";
    const std::size_t n = led.size();
    EXPECT_EQ(g.leadIndex, n == 12 ? 0u : n == 13 ? 2u : n + 1);
  });
  EXPECT_EQ(led, (std::vector<int>{1, 9, 5, 6, 8, 23, 12, 28, 3, 19, 27, 26, 13}));
  for (int s = 1; s <= 12; ++s) EXPECT_GT(afterTwelve[s], kPlayed);
  EXPECT_EQ(t.waiter.pauses, std::vector<double>(13, 1.0));  // pause 2 at "Low"
  EXPECT_EQ(g.deck[3], 4);
  EXPECT_EQ(g.deck[5], 0);  // the rest of the pack was cleared
  EXPECT_EQ(g.deck[20], 0);
}

TEST(CardChoice, FollowsWithItsLastCardOfTheLedSuit) {
  TestGame t;
  Game& g = t.game;
  g.trickLeader = 1;
  g.trickCards[1] = 1;  // the user leads the Ace of Hearts
  giveComputer(g, {2, 3, 8, 9, 10, 17, 25, 26, 27, 28, 29, 30});
  std::vector<int> answers;
  run(
      t, 2, [](int) {}, [&](int c) { answers.push_back(c); });
  // The King, not the Seven, though neither can win; then the Eight, the last Heart left.
  EXPECT_EQ(answers, (std::vector<int>{8, 3}));
  EXPECT_EQ(g.hands[2][3], 108);
  EXPECT_EQ(g.hands[2][2], 103);
}

TEST(CardChoice, WithoutTheLedSuitDrawsAnUnplayedCardSlotOneHalfAsOften) {
  TestGame t;
  Game& g = t.game;
  g.trickLeader = 1;
  g.trickCards[1] = 1;  // Hearts; the computer holds none
  const std::array<int, 12> hand = {9, 10, 11, 12, 17, 18, 19, 20, 25, 26, 27, 28};
  std::array<int, 14> hits{};
  t.waiter.recordPauses = false;
  // 10,000 draws from the full hand, then 200 from a hand with only three cards left.
  auto prepare = [&](int call) {
    if (call < 10000) {
      for (int s = 1; s <= 12; ++s) g.hands[2][s] = static_cast<std::uint8_t>(hand[s - 1]);
    } else {
      giveComputer(g, {109, 10, 111, 112, 117, 18, 119, 120, 125, 126, 27, 128});
    }
  };
  int calls = 0;
  run(t, 10200, prepare, [&](int c) {
    if (++calls > 10000) {  // played cards and the empty slot 13 are drawn again, never played
      EXPECT_TRUE(c == 10 || c == 18 || c == 27) << c;
      return;
    }
    int slot = 0;
    for (int s = 1; s <= 12; ++s)
      if (hand[s - 1] == c) slot = s;
    ASSERT_NE(slot, 0);
    EXPECT_EQ(g.hands[2][slot], c + kPlayed);
    ++hits[slot];
  });
  for (int s = 2; s <= 12; ++s) {
    EXPECT_GT(hits[1], 0.35 * hits[s]) << "slot " << s;
    EXPECT_LT(hits[1], 0.7 * hits[s]) << "slot " << s;
  }
}

// A rule fault stops the choice with a reason instead of drawing for ever: a hand with no
// card left when the computer must answer a suit it lacks, or a random source that only
// ever names the empty thirteenth slot.
TEST(CardChoice, AHandOrARandomSourceThatCannotGiveACardFailsInsteadOfSpinning) {
  struct StuckRandom final : RandomSource {
    void reseed() override {}
    double uniform() override { return 0.99; }  // slot 13, never a card
  };
  const struct {
    const char* what;
    bool stuckRandom;
    std::initializer_list<int> hand;
  } cases[] = {
      {"every card played", false, {117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128}},
      {"an empty hand", false, {}},
      {"a random source stuck on slot 13", true, {17}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessTable table;
    HeadlessSheet sheet;
    VirtualWaiter waiter;
    MemoryStorage storage;
    StuckRandom stuck;
    SeededRandom seeded{1};
    expert::Expert engine{1};
    Game g{Ports{table, sheet, waiter, storage, c.stuckRandom ? static_cast<RandomSource&>(stuck) : seeded, engine}};
    g.report = [](const std::string&) {};
    g.trickLeader = 1;
    g.trickCards[1] = 1;  // the Ace of Hearts led; the computer holds no Heart
    giveComputer(g, c.hand);
    EXPECT_THROW(
        {
          Task<> task = scelgo_carta_da_giocare(g);
          waiter.run(task);
          task.rethrowIfFailed();
        },
        std::logic_error);
  }
}

}  // namespace
}  // namespace rov::test
