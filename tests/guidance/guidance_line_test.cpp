// The guidance line: the sentence for each state the game can stand in, and over
// whole matches a sentence at every wait for the user and none while the game
// moves by itself, except the deal's.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "guidance/guidance_line.h"
#include "support/declaration_scene.h"

namespace rov::test {
namespace {

// Hearts Ten to King and low cards: the user holds Hearts but no Spades.
const std::vector<int> kUser = {card(Ten, 1),   card(Jack, 1),  card(Queen, 1), card(King, 1),
                                card(Seven, 1), card(Seven, 2), card(Seven, 3), card(Eight, 2),
                                card(Nine, 2),  card(Eight, 3), card(Nine, 3),  card(Ace, 2)};
const std::vector<int> kComputer = {card(Ace, 1),   card(Eight, 1), card(Ten, 2),   card(Jack, 2),
                                    card(Queen, 2), card(King, 2),  card(Seven, 4), card(Eight, 4),
                                    card(Nine, 4),  card(Ten, 4),   card(Jack, 4),  card(Queen, 4)};

void lift(Game& g, int c) { g.carta[c].top -= kLift; }

// The exchange after a "White": the pack lies face up in its rows, "OK" waits.
void exchanging(Game& g) {
  g.phase = kExchangePhase;
  g.LblOK.visible = true;
  for (int k = 1; k <= 8; ++k) {
    g.carta[g.tablePack[k]].left = packX(g, k);
    g.carta[g.tablePack[k]].top = packRowY(g, k);
  }
}

TEST(GuidanceLine, EachStateHasItsSentence) {
  using M = GameMoment;
  struct Case {
    const char* name;
    M moment;
    std::function<void(Game&)> set;
    std::string line;
  };
  const auto phase = [](const char* p) { return [p](Game& g) { g.phase = p; }; };
  const auto choosing = [](int computerCode) {
    return [computerCode](Game& g) {
      g.phase = kSelectionPhase;
      g.List1.left = 688;
      g.inputLocked = 0;
      g.declarationCode[2] = static_cast<std::uint8_t>(computerCode);
    };
  };
  const auto trick = [](int leader, int led) {
    return [leader, led](Game& g) {
      g.phase = kTrickPhase;
      g.inputLocked = 0;
      g.chosenCard = 0;
      g.trickLeader = static_cast<std::uint8_t>(leader);
      g.trickCards = {0, 0, static_cast<std::uint8_t>(led)};
    };
  };
  const Case cases[] = {
      {"a message box", M::MessageOpen, phase(kTrickPhase), "Read the message, then close it to go on."},
      {"the cut", M::AwaitingUser, phase(kDealerChoicePhase),
       "Cut the pack: click on the pack in the middle of the table."},
      {"the computer deals", M::Moving, [](Game& g) { g.phase = kDealPhase, g.dealer = 2; }, "Ugo is dealing."},
      {"the user deals", M::Moving, [](Game& g) { g.phase = kDealPhase, g.dealer = 1; }, "You are dealing."},
      {"the computer declares after the deal", M::Moving,
       [](Game& g) { g.phase = kDealPhase, g.TxtPlayer[2].visible = true; }, ""},
      {"a pause in a trick", M::Moving, trick(1, 0), ""},
      {"the user declares", M::AwaitingUser, choosing(D::None),
       "Raise the cards of your declaration, then choose it in the list."},
      {"an answer to White", M::AwaitingUser, choosing(D::White),
       "Answer Ugo's White: choose Ok, or White if your hand is White too."},
      {"an answer to a suit", M::AwaitingUser, choosing(D::SameSuit),
       "Answer Ugo's declaration: choose Ok, or raise cards of one suit and choose Equal or Not enough."},
      {"an answer to a poker", M::AwaitingUser, choosing(D::TrisOrPoker),
       "Answer Ugo's declaration: choose Ok, or raise your set and choose Show."},
      {"a choice being checked", M::AwaitingUser, [&](Game& g) { choosing(D::None)(g), g.inputLocked = kInputLocked; },
       ""},
      {"an exchange, nothing lifted", M::AwaitingUser, exchanging,
       "Lift as many cards of the pack as of your hand, then click OK (lifted: 0 of your hand, 0 of the pack)."},
      {"an exchange, two and one lifted", M::AwaitingUser,
       [](Game& g) {
         exchanging(g);
         lift(g, g.hands[1][3]), lift(g, g.hands[1][12]), lift(g, g.tablePack[7]);
       },
       "Lift as many cards of the pack as of your hand, then click OK (lifted: 2 of your hand, 1 of the pack)."},
      {"the user leads", M::AwaitingUser, trick(1, 0), "Play a card: click it in your hand."},
      {"a Heart led, Hearts held", M::AwaitingUser, trick(2, card(Ace, 1)),
       "Play a card of Hearts: you must follow the led suit."},
      {"a Spade led, no Spades", M::AwaitingUser, trick(2, card(Queen, 4)), "Play any card: you have no Spades."},
      {"a Heart led, the Hearts played", M::AwaitingUser,
       [&](Game& g) {
         trick(2, card(Ace, 1))(g);
         for (int s = 1; s <= 12; ++s)
           if (Seme(g.hands[1][s]) == Hearts) g.hands[1][s] += kPlayed;
       },
       "Play any card: you have no Hearts."},
      {"the result window", M::AwaitingUser,
       [](Game& g) {
         g.phase = kTrickPhase, g.inputLocked = kInputLocked;
         for (int p = 1; p <= 2; ++p)
           for (int s = 1; s <= 12; ++s) g.hands[p][s] += kPlayed;
       },
       "The hand is over: choose in the result window."},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    dealHands(g, 1, kComputer, kUser);
    g.playerNames[2] = "Ugo";  // the computer renamed: the line names it so
    c.set(g);
    EXPECT_EQ(guidanceLine(g, c.moment), c.line) << c.name;
  }
}

TEST(GuidanceLine, TheMomentComesFromTheWaiter) {
  TestGame t;
  EXPECT_EQ(momentOf(t.waiter), GameMoment::Moving);
  std::vector<GameMoment> seen;
  bool answer = false;
  t.waiter.actor = [&] {
    seen.push_back(momentOf(t.waiter));
    answer = true;
    seen.push_back(momentOf(t.waiter));  // answered, not yet taken: the game is about to move
    return true;
  };
  Task<> task = [](Game& g, bool& a) -> Task<> {
    co_await g.ritardo(1);
    co_await g.waitUntil([&a] { return a; });
  }(t.game, answer);
  t.waiter.onSuspend = [&] { seen.push_back(momentOf(t.waiter)); };
  t.waiter.run(task);
  t.waiter.hold();
  seen.push_back(momentOf(t.waiter));
  using M = GameMoment;
  EXPECT_EQ(seen, (std::vector<M>{M::Moving, M::AwaitingUser, M::AwaitingUser, M::Moving, M::MessageOpen}));
}

// Whole matches: every wait for the user has its sentence, every pause none but the deal's;
// while the computer leads, the suit named is that of the card lying at its trick place.
TEST(GuidanceLine, WholeMatchesSaySomethingAtEveryWaitAndNothingWhileTheGameMoves) {
  std::set<std::string> kinds;
  for (std::uint64_t seed : {3u, 27u, 7u, 11u}) {  // 27 deals the user a White hand
    SCOPED_TRACE(seed);
    TestGame t(seed);
    t.useAutoPlayer();
    Game& g = t.game;
    g.playerNames[2] = "Ugo";
    int failures = 0;
    t.waiter.onSuspend = [&] {
      const GameMoment m = momentOf(t.waiter);
      const std::string line = guidanceLine(g, m);
      std::string kind = line.substr(0, line.find_first_of(":(."));
      if (kind.starts_with("Play a card of ")) kind = "Play a card of a suit";
      if (m == GameMoment::AwaitingUser) {
        kinds.insert(kind);
        if (line.empty()) ++failures, ADD_FAILURE() << "no sentence at a wait in phase " << g.phase;
        if (g.phase == kTrickPhase && g.trickLeader == 2 && g.inputLocked == 0) {
          const int led = t.table.cardAt(trickLeft(g) + 5, computerTrickTop(g) + 5);
          const std::string suit[] = {"", "Hearts", "Diamonds", "Clubs", "Spades"};
          if (led <= 0 || line.find(suit[Seme(led)]) == std::string::npos)
            ++failures, ADD_FAILURE() << "led " << led << ": " << line;
        }
      } else if (!line.empty()) {
        kinds.insert(kind);
        if (g.phase != kDealPhase || (line != "Ugo is dealing." && line != "You are dealing."))
          ++failures, ADD_FAILURE() << "\"" << line << "\" while the game moves in phase " << g.phase;
      }
      if (failures > 5) t.waiter.maxSteps = 0;  // enough said
    };
    EXPECT_EQ(t.run([&] { return g.gameNumber == 2 && g.handNumber == 2; }, 400), VirtualWaiter::Outcome::Stopped)
        << t.waiter.stallReason;
  }
  // Every kind of sentence was met: the cut, both deals, declaring, answering, the exchange,
  // leading, following (or not) and the result.
  EXPECT_EQ(kinds, (std::set<std::string>{"Answer Ugo's declaration", "Cut the pack",
                                          "Lift as many cards of the pack as of your hand, then click OK ",
                                          "Play a card", "Play a card of a suit", "Play any card",
                                          "Raise the cards of your declaration, then choose it in the list",
                                          "Ugo is dealing", "You are dealing", "The hand is over"}));
}

}  // namespace
}  // namespace rov::test
