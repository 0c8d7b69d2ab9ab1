// Bursts of input that arrive together: at every kind of wait for the user, several
// clicks (and a message box's OK) reach the handlers in one batch, before the game
// resumes. The first answer counts; what follows it in the batch is ignored, so no
// card is taken twice and the duty to follow suit holds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "exchange/fixed_table.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/game_on.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// The cut's two cards at deck positions 21 (the computer's) and 23 (the user's).
Pack cutPack(int computerCard, int userCard) {
  Pack rest = packStartingWith({computerCard, userCard});
  Pack deck{};
  int next = 3;
  for (int i = 1; i <= 32; ++i) deck[i] = i == 21 ? rest[1] : i == 23 ? rest[2] : rest[next++];
  return deck;
}

// The user's twelve: no face card (Hearts and Diamonds Ace to Ten, Ace and Seven of Clubs);
// the computer's twelve: the face cards of Hearts and Diamonds, Clubs Eight to King.
// The Spades lie in the pack.
Pack handPack(bool userDeals) {
  const std::initializer_list<int> user = {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 17, 18};
  const std::initializer_list<int> computer = {6, 7, 8, 14, 15, 16, 19, 20, 21, 22, 23, 24};
  std::vector<int> order;  // the dealer's adversary gets deck(1..12), the dealer deck(13..24)
  for (int c : userDeals ? computer : user) order.push_back(c);
  for (int c : userDeals ? user : computer) order.push_back(c);
  Pack deck{};
  for (int i = 1; i <= 24; ++i) deck[i] = static_cast<std::int16_t>(order[i - 1]);
  for (int i = 25; i <= 32; ++i) deck[i] = static_cast<std::int16_t>(i);
  return deck;
}

int playedCount(const Game& g) {
  int n = 0;
  for (int s = 1; s <= 12; ++s) n += g.hands[1][s] > kPlayed;
  return n;
}

// The first slot holding an unplayed card for which want(card) holds, or 0.
int slotWhere(const Game& g, const std::function<bool(int)>& want) {
  for (int s = 1; s <= 12; ++s)
    if (g.hands[1][s] >= 1 && g.hands[1][s] <= kCards && want(g.hands[1][s])) return s;
  return 0;
}

void clickPack(Game& g) { clickAt(g, g.centerX, g.centerY); }

bool userToPlay(const TestGame& t) {
  return t.game.phase == kTrickPhase && t.game.inputLocked == 0 && t.waiter.waitPending() && !t.table.messageOpen();
}

// What a burst noted for the check: cards clicked, by their number.
struct Noted {
  int first = 0, second = 0, third = 0;
};

struct Case {
  const char* wait;
  Pack cut, hand;
  std::function<bool(TestGame&)> reached;  // the wait the burst is delivered at
  std::function<bool(TestGame&)> before;   // the user's moves until then (the automatic player if empty)
  std::function<void(TestGame&, Noted&)> burst;
  std::function<void(TestGame&, const Noted&)> check;  // once the game has taken the burst
};

TEST(InputBurst, EveryWaitTakesTheFirstAnswerOfABurstAndIgnoresTheRest) {
  const Pack userAdversary = cutPack(8, 2), userDealer = cutPack(2, 8), tie = cutPack(8, 16);
  const Case cases[] = {
      {"the computer's cut card",
       userAdversary,
       handPack(false),
       [](TestGame& t) { return t.game.phase == kDealerChoicePhase && t.game.turnPlayer == 2; },
       {},
       [](TestGame& t, Noted&) {
         for (int i = 0; i < 3; ++i) clickPack(t.game);
       },
       [](TestGame& t, const Noted&) {
         EXPECT_EQ(t.game.turnPlayer, 1);  // one card cut; the user's is awaited
         EXPECT_EQ(t.game.cutPosition, 23);
         EXPECT_EQ(t.game.chosenCard, 0);
       }},
      {"the user's cut card",
       userAdversary,
       handPack(false),
       [](TestGame& t) { return t.game.phase == kDealerChoicePhase && t.game.turnPlayer == 1; },
       {},
       [](TestGame& t, Noted&) {
         for (int i = 0; i < 3; ++i) clickPack(t.game);
       },
       [](TestGame& t, const Noted&) {
         EXPECT_EQ(t.game.dealer, 2);
         EXPECT_TRUE(listShown(t.game));
       }},
      {"the OK of a tie's message box",
       tie,
       handPack(false),
       [](TestGame& t) { return t.table.messageOpen(); },
       {},
       [](TestGame& t, Noted&) {
         t.table.closeMessage();
         clickPack(t.game);
         clickPack(t.game);
       },
       [](TestGame& t, const Noted&) {
         EXPECT_EQ(t.table.messages, std::vector<std::string>{"Repeat, please"});
         EXPECT_EQ(t.game.turnPlayer, 2);  // the next round waits for the computer's card
         EXPECT_EQ(t.game.cutPosition, 24);
         EXPECT_EQ(t.game.chosenCard, 0);
       }},
      {"the declaration list, with cards raised",
       userAdversary,
       handPack(false),
       [](TestGame& t) { return listShown(t.game); },
       {},
       [](TestGame& t, Noted&) {
         for (int s : {1, 2, 3}) clickUserSlot(t.game, s);  // Seven, Eight, Nine of Hearts: 24
         List1_MouseDown(t.game, listPosition(Declaration::SameSuit));
         clickUserSlot(t.game, 6);  // a Diamond, and another entry
         List1_MouseDown(t.game, listPosition(Declaration::White));
       },
       [](TestGame& t, const Noted&) {
         EXPECT_EQ(t.game.declarationCode[1], Declaration::SameSuit);
         EXPECT_EQ(t.game.TxtPlayer[1].text, "1^ same suit 24");
         EXPECT_EQ(t.table.beeps, 0);
       }},
      {"the exchange's OK", userAdversary, handPack(false), [](TestGame& t) { return t.game.LblOK.visible; },
       [](TestGame& t) {
         if (!listShown(t.game)) return autoPlay(t.game, t.sheet);
         chooseListEntry(t.game, Declaration::White);
         return true;
       },
       [](TestGame& t, Noted& n) {
         Game& g = t.game;
         n.first = g.hands[1][1];
         n.second = g.tablePack[1];
         n.third = g.hands[1][2];
         clickUserSlot(g, 1);
         clickPackCell(g, 1);
         LblOK_Click(g);
         clickUserSlot(g, 2);  // one more hand card lifted after the OK
         LblOK_Click(g);
       },
       [](TestGame& t, const Noted& n) {
         const Game& g = t.game;
         EXPECT_FALSE(g.LblOK.visible);
         EXPECT_EQ(t.table.beeps, 0);
         EXPECT_NE(slotWhere(g, [&](int c) { return c == n.second; }), 0);  // the pack card taken
         EXPECT_EQ(slotWhere(g, [&](int c) { return c == n.first; }), 0);   // the hand card given
         EXPECT_NE(slotWhere(g, [&](int c) { return c == n.third; }), 0);   // the late one kept
       }},
      {"the user's lead",
       userAdversary,
       handPack(false),
       userToPlay,
       {},
       [](TestGame& t, Noted& n) {
         n.first = t.game.hands[1][1];
         n.second = t.game.hands[1][2];
         clickUserSlot(t.game, 1);
         clickUserSlot(t.game, 2);
       },
       [](TestGame& t, const Noted& n) {
         EXPECT_EQ(playedCount(t.game), 1);
         EXPECT_EQ(t.game.trickCards[1], n.first);
         EXPECT_EQ(t.game.hands[1][2], n.second);
       }},
      {"the user's answer to a lead",
       userDealer,
       handPack(true),
       userToPlay,
       {},
       [](TestGame& t, Noted& n) {
         Game& g = t.game;
         const int led = Seme(g.trickCards[2]);
         const int follow = slotWhere(g, [&](int c) { return Seme(c) == led; });
         const int other = slotWhere(g, [&](int c) { return Seme(c) != led; });
         ASSERT_TRUE(follow && other);
         n.first = g.hands[1][follow];
         n.second = g.hands[1][other];
         clickUserSlot(g, follow);
         clickUserSlot(g, other);  // once the led suit is in, this one would be refused or break the rule
       },
       [](TestGame& t, const Noted& n) {
         EXPECT_EQ(playedCount(t.game), 1);
         EXPECT_EQ(t.game.trickCards[1], n.first);
         EXPECT_NE(slotWhere(t.game, [&](int c) { return c == n.second; }), 0);
         EXPECT_TRUE(t.table.messages.empty());
       }},
      {"a refused card's message box",
       userDealer,
       handPack(true),
       userToPlay,
       {},
       [](TestGame& t, Noted& n) {
         Game& g = t.game;
         const int led = Seme(g.trickCards[2]);
         const int follow = slotWhere(g, [&](int c) { return Seme(c) == led; });
         const int other = slotWhere(g, [&](int c) { return Seme(c) != led; });
         ASSERT_TRUE(follow && other);
         n.first = g.hands[1][follow];
         n.second = g.hands[1][other];
         clickUserSlot(g, other);   // refused: the box opens
         clickUserSlot(g, follow);  // while the box waits for its OK
         t.table.closeMessage();
         clickUserSlot(g, follow);
         clickUserSlot(g, other);
       },
       [](TestGame& t, const Noted& n) {
         EXPECT_EQ(t.table.messages.size(), 1u);
         EXPECT_EQ(playedCount(t.game), 1);
         EXPECT_EQ(t.game.trickCards[1], n.first);
         EXPECT_NE(slotWhere(t.game, [&](int c) { return c == n.second; }), 0);
       }},
      {"the result window's menu: Continua first",
       userAdversary,
       handPack(false),
       [](TestGame& t) { return t.sheet.visible; },
       {},
       [](TestGame& t, Noted&) {
         continue_Click(t.game);
         menu_NewGame_Click(t.game);
         ripeti_mano_Click(t.game);
       },
       [](TestGame& t, const Noted&) {
         EXPECT_EQ(t.game.handNumber, 2);  // the next hand, not a new match nor a replay
         EXPECT_NE(t.game.phase, kDealerChoicePhase);
         EXPECT_EQ(t.game.dealer, 1);
       }},
      {"the result window's menu: the replay first",
       userAdversary,
       handPack(false),
       [](TestGame& t) { return t.sheet.visible; },
       {},
       [](TestGame& t, Noted&) {
         ripeti_mano_Click(t.game);
         menu_NewGame_Click(t.game);
         continue_Click(t.game);
       },
       [](TestGame& t, const Noted&) {
         EXPECT_EQ(t.game.handNumber, 1);  // the same hand again, same dealer
         EXPECT_NE(t.game.phase, kDealerChoicePhase);
         EXPECT_EQ(t.game.dealer, 2);
         EXPECT_EQ(t.game.dealtPack, handPack(false));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    TestGame t;
    t.table.modal = &t.waiter;
    t.random.packs = {c.cut, c.hand};
    bool delivered = false;
    Noted noted;
    t.waiter.actor = [&] {
      if (delivered) return false;  // the game has taken the burst and waits again: look
      if (c.reached(t)) {
        c.burst(t, noted);
        delivered = true;
        return true;
      }
      if (t.table.messageOpen()) {
        t.table.closeMessage();
        return true;
      }
      return c.before ? c.before(t) : autoPlay(t.game, t.sheet);
    };
    EXPECT_EQ(t.run({}, 400), VirtualWaiter::Outcome::Stalled);
    ASSERT_TRUE(delivered);
    c.check(t, noted);
  }
}

// The same on the real waiter and the table window: two presses posted together reach
// the window before the game resumes from its zero timer; one card leaves the hand.
Task<> takeOneCard(Game& g, int& taken) {
  g.chosenCard = 0;
  co_await g.waitUntil([&g] { return g.chosenCard != 0; });
  taken = g.chosenCard;
  g.inputLocked = kInputLocked;
}

TEST(InputBurst, TwoPressesPostedTogetherToTheWindowPlayOneCard) {
  QtWaiter waiter;
  TableWindow window{waiter};
  GameOn on(window, waiter);
  Game& g = on.game;
  window.attach(g);
  window.resize(1000, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  layOutTable(g);
  for (int s = 1; s <= 12; ++s) g.hands[1][s] = static_cast<std::uint8_t>(s);
  Ridisegno_Carte(g);
  g.phase = kTrickPhase;
  g.trickLeader = 1;
  g.inputLocked = 0;
  int taken = 0;
  Task<> task = takeOneCard(g, taken);
  task.start();
  ASSERT_FALSE(task.done());

  TableView& view = window.view();
  for (int s : {1, 2}) {
    const QPointF at((slotX(g, s) + g.cardWidth / 2) * view.width() / 800.0,
                     (userRowY(g) + g.cardHeight / 2) * view.height() / 600.0);
    QCoreApplication::postEvent(&view, new QMouseEvent(QEvent::MouseButtonPress, at, view.mapToGlobal(at),
                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return task.done(); }, 5000));
  EXPECT_EQ(taken, g.hands[1][1] - kPlayed);
  EXPECT_EQ(g.hands[1][2], 2);  // the second press found the answer given and was ignored
}

}  // namespace
}  // namespace rov::test
