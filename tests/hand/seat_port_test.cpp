// The seat port: with a seat that decides for player 2 by this program's computer, the
// match goes exactly as without one, and the seat is asked and told at every move.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/shuffle.h"
#include "declarations/computer_decisions.h"
#include "exchange/exchange.h"
#include "play/card_choice.h"
#include "scoring/result.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// Player 2 decided by the computer's own procedures, each call counted.
class ComputerBehindASeat : public SeatPort {
 public:
  std::map<std::string, int> calls;

  Task<> shuffle(Game& g) override {
    ++calls["shuffle"];
    Mescola(g.deck, g.workCards, g.random);
    co_return;
  }
  Task<> cut(Game& g) override {
    ++calls["cut"];
    g.chosenCard = static_cast<std::uint8_t>(g.deck[g.cutPosition]);
    co_return;
  }
  Task<> declarationTurn(Game& g) override {
    ++calls["declarationTurn"];
    co_await computerTurn(g);
  }
  Task<> exchange(Game& g) override {
    ++calls["exchange"];
    co_await computerExchange(g);
  }
  Task<> card(Game& g) override {
    ++calls["card"];
    co_await scelgo_carta_da_giocare(g);
  }
  Task<> agreeReplay(Game&, bool& agreed) override {
    ++calls["agreeReplay"];
    agreed = true;
    co_return;
  }
  Task<> handPlayed(Game&) override { co_await count("handPlayed"); }
  Task<> userCut(Game&, int) override { co_await count("userCut"); }
  Task<> userDeclared(Game&) override { co_await count("userDeclared"); }
  Task<> userExchanged(Game&) override { co_await count("userExchanged"); }
  Task<> userPlayed(Game&, int) override { co_await count("userPlayed"); }
  Task<> userContinues(Game&, bool) override { co_await count("userContinues"); }

 private:
  Task<> count(std::string what) {
    ++calls[what];
    co_return;
  }
};

struct HandSeen {
  std::array<HandRow, 3> dealt;
  decltype(MatchState::handScores) scores;
  std::array<int, 3> codes;
};

// Plays `hands` hands with the automatic player, a replay after the third.
std::vector<HandSeen> play(TestGame& t, int hands) {
  std::vector<HandSeen> seen;
  t.waiter.recordPauses = false;
  t.useAutoPlayer();
  for (int hand = 1; hand <= hands; ++hand) {
    t.sheet.visible = false;
    if (t.run([&] { return t.sheet.visible && t.waiter.waitPending(); }) != VirtualWaiter::Outcome::Stopped) break;
    const Game& g = t.game;
    seen.push_back({{}, g.handScores, {0, g.declarationCode[1], g.declarationCode[2]}});
    for (int p = 1; p <= 2; ++p) seen.back().dealt[p] = g.hands[p];
    if (hand == 3)
      ripeti_mano_Click(t.game);
    else if (t.sheet.enabled(ResultItem::Continue))
      continue_Click(t.game);
    else
      menu_NewGame_Click(t.game);
  }
  return seen;
}

// The user cuts a King to the computer's Seven and deals; the computer, first to declare,
// holds no face card, so it declares "White" and exchanges. Random packs follow.
void queueComputerWhite(TestGame& t) {
  Pack cut = packStartingWith({});
  std::swap(cut[23], cut[cardOf(King, Hearts)]);
  std::swap(cut[21], cut[std::find(cut.begin() + 1, cut.end(), cardOf(Seven, Hearts)) - cut.begin()]);
  std::vector<int> faces, others;
  for (int c = 1; c <= kCards; ++c) (ValCarta(c) > 10 ? faces : others).push_back(c);
  Pack hand{};
  for (int i = 0; i < 20; ++i) hand[1 + i] = static_cast<std::int16_t>(others[i]);
  for (int i = 0; i < 12; ++i) hand[21 + i] = static_cast<std::int16_t>(faces[i]);
  ASSERT_TRUE(isPack(cut) && isPack(hand));
  t.random.packs = {cut, hand};
}

TEST(SeatPort, TheComputerBehindASeatPlaysTheMatchAsWithoutOne) {
  constexpr int kHands = 60;
  TestGame plain(2024), seated(2024);
  queueComputerWhite(plain);
  queueComputerWhite(seated);
  ComputerBehindASeat seat;
  seated.game.seat = &seat;
  const auto expected = play(plain, kHands);
  const auto got = play(seated, kHands);
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kHands));
  ASSERT_EQ(got.size(), expected.size());
  int whites = 0, userWhites = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].dealt, expected[i].dealt) << "hand " << i + 1;
    EXPECT_EQ(got[i].scores, expected[i].scores) << "hand " << i + 1;
    EXPECT_EQ(got[i].codes, expected[i].codes) << "hand " << i + 1;
    whites += got[i].codes[2] == Declaration::White;
    userWhites += got[i].codes[1] == Declaration::White;
  }
  ASSERT_GT(whites, 0) << "the packs hold no White of the computer: the exchange goes untried";
  auto& c = seat.calls;
  EXPECT_EQ(c["declarationTurn"], kHands);
  EXPECT_EQ(c["userDeclared"], kHands);
  EXPECT_EQ(c["card"], 12 * kHands);
  EXPECT_EQ(c["userPlayed"], 12 * kHands);
  EXPECT_EQ(c["exchange"], whites);
  EXPECT_EQ(c["userExchanged"], userWhites);
  EXPECT_EQ(c["handPlayed"], kHands);
  EXPECT_EQ(c["agreeReplay"], 1);             // the replay after the third hand
  EXPECT_EQ(c["userContinues"], kHands - 2);  // every result but the replayed and the last
  EXPECT_EQ(c["cut"], c["userCut"]);
  EXPECT_GE(c["cut"], 1);
  EXPECT_GE(c["shuffle"], kHands);  // the cut's and every hand's but the replay's
}

}  // namespace
}  // namespace rov::test
