// Keyboard play: each key that acts does what the matching click does, through the
// same handler, and is refused the same way; the focus walks only the places that hold
// something to act on; and the keys alone play whole hands, every phase included.
#include "hand/keyboard.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>

#include "base/card_drawing.h"
#include "computer/hint.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "rules/combinations.h"
#include "rules/trick_rules.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

using K = TableKey;
using On = KeyFocus::On;

// The cut's two cards at deck positions 21 (the computer's) and 23 (the user's): a higher
// card for the computer makes it the dealer.
Pack cutPack(int computerCard, int userCard) {
  Pack rest = packStartingWith({computerCard, userCard});
  Pack deck{};
  int next = 3;
  for (int i = 1; i <= 32; ++i) deck[i] = i == 21 ? rest[1] : i == 23 ? rest[2] : rest[next++];
  return deck;
}
const Pack kUserLeads = cutPack(8, 2), kUserDeals = cutPack(2, 8);

// The user's twelve: Hearts and Diamonds Ace to Ten, Ace and Seven of Clubs (a White hand);
// the computer's: the face cards of Hearts and Diamonds, Clubs Eight to King. Spades in the pack.
Pack whiteHand(bool userDeals) {
  const std::vector<int> user = {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 17, 18};
  const std::vector<int> computer = {6, 7, 8, 14, 15, 16, 19, 20, 21, 22, 23, 24};
  Pack deck{};
  int i = 1;
  for (int c : userDeals ? computer : user) deck[i++] = static_cast<std::int16_t>(c);
  for (int c : userDeals ? user : computer) deck[i++] = static_cast<std::int16_t>(c);
  for (; i <= 32; ++i) deck[i] = static_cast<std::int16_t>(i);
  return deck;
}

int slotOf(const Game& g, int card) {
  for (int s = 1; s <= 12; ++s)
    if (g.hands[1][s] == card) return s;
  return 0;
}
int positionOf(const Game& g, int card) {
  for (int k = 1; k <= 8; ++k)
    if (g.tablePack[k] == card) return k;
  return 0;
}

void keys(Game& g, KeyFocus& f, std::initializer_list<K> pressed) {
  for (K k : pressed) f = keyDown(g, f, k);
}
// Right until the focus names the card (it walks the row, then the pack); false if it never does.
bool focusOn(Game& g, KeyFocus& f, int card) {
  f = settled(g, f);
  for (int i = 0; i <= 20; ++i) {
    if (focusedCard(g, f) == card) return true;
    f = keyDown(g, f, K::Right);
  }
  return false;
}
void raiseByKeys(Game& g, KeyFocus& f, std::initializer_list<int> cards) {
  for (int c : cards) {
    ASSERT_TRUE(focusOn(g, f, c)) << c;
    f = keyDown(g, f, K::Space);
  }
}
void chooseRowByKeys(Game& g, KeyFocus& f, int row) {
  f = keyDown(g, f, K::Tab);
  ASSERT_EQ(f.on, On::List);
  for (int i = 0; i < 8; ++i) f = keyDown(g, f, K::Up);
  for (int i = 0; i < 8 && f.row < row; ++i) f = keyDown(g, f, K::Down);  // Down passes the "-----" entries
  f = keyDown(g, f, K::Enter);
}

// Everything a key or a click can change, as text, so a difference reads plainly.
std::string seen(const TestGame& t) {
  const Game& g = t.game;
  std::ostringstream o;
  o << "phase " << g.phase << " locked " << g.inputLocked << " chosen " << int(g.chosenCard) << " rejected "
    << g.clickRejected << " confirm " << g.exchangeConfirmRequested << "\nhand";
  for (int s = 1; s <= 12; ++s) o << ' ' << int(g.hands[1][s]);
  o << "\npack";
  for (int k = 1; k <= 8; ++k) o << ' ' << int(g.tablePack[k]);
  o << "\ncards";
  for (int c = 1; c <= kCards; ++c) o << ' ' << g.carta[c].left << ',' << g.carta[c].top << g.carta[c].mark;
  o << "\nlist " << g.List1.left << ' ' << g.List1.selected << " ok " << g.LblOK.visible << " declared "
    << int(g.declarationCode[1]) << " '" << g.TxtPlayer[1].text << "'\nbeeps " << t.table.beeps << " flashes";
  for (const auto& a : t.table.flashedAreas) o << ' ' << a[0] << ',' << a[1];
  o << " entries";
  for (int e : t.table.flashedEntries) o << ' ' << e;
  o << "\nmessages";
  for (const std::string& m : t.table.messages) o << " '" << m << "'";
  o << "\ndrawn " << t.table.drawing.ops().size() << " texts " << t.table.texts.size();
  return o.str();
}

// Until the game waits for the user again (or a message box waits for its OK).
void runToNextWait(TestGame& t) {
  t.waiter.actor = [] { return false; };
  t.run([&t] { return (t.waiter.waitPending() && !t.waiter.answered()) || t.table.messageOpen(); });
}

bool waitsFor(const TestGame& t, bool condition) {
  return condition && t.waiter.waitPending() && !t.waiter.answered() && !t.table.messageOpen();
}

struct Case {
  const char* what;
  Pack cut;
  bool userDeals;
  std::function<bool(const TestGame&)> reached;  // the wait the key is pressed at
  std::function<void(Game&, KeyFocus&)> keys;
  std::function<void(Game&)> clicks;           // the same by mouse
  std::function<void(const TestGame&)> check;  // on the keys' game, once it waits again
};

bool cutAwaited(const TestGame& t) { return waitsFor(t, t.game.phase == kDealerChoicePhase); }
bool listAwaited(const TestGame& t) { return waitsFor(t, t.game.phase == kSelectionPhase && listShown(t.game)); }
bool exchangeAwaited(const TestGame& t) { return waitsFor(t, t.game.phase == kExchangePhase && t.game.LblOK.visible); }
bool cardAwaited(const TestGame& t) {
  return waitsFor(t, t.game.phase == kTrickPhase && t.game.inputLocked == 0 && t.game.chosenCard == 0);
}
bool lifted(const Game& g, int c) { return liesLifted(g, c, userRowY(g)); }

TEST(Keyboard, EachKeyDoesWhatItsClickDoesAndIsRefusedTheSameWay) {
  const Case cases[] = {
      {"Enter cuts the pack", kUserLeads, false, cutAwaited, [](Game& g, KeyFocus& f) { keys(g, f, {K::Enter}); },
       [](Game& g) { clickAt(g, g.centerX, g.centerY); },
       [](const TestGame& t) { EXPECT_EQ(t.game.turnPlayer, 1) << "the computer's card is cut, the user's awaited"; }},
      {"Space cuts the pack", kUserLeads, false, cutAwaited, [](Game& g, KeyFocus& f) { keys(g, f, {K::Space}); },
       [](Game& g) { clickAt(g, g.centerX, g.centerY); }, [](const TestGame& t) { EXPECT_EQ(t.game.turnPlayer, 1); }},
      {"Space raises the focused card, Space again lowers it", kUserLeads, false, listAwaited,
       [](Game& g, KeyFocus& f) {
         raiseByKeys(g, f, {3, 4});
         keys(g, f, {K::Space});
       },
       [](Game& g) {
         clickUserSlot(g, slotOf(g, 3));
         clickUserSlot(g, slotOf(g, 4));
         clickUserSlot(g, slotOf(g, 4));
       },
       [](const TestGame& t) {
         EXPECT_TRUE(lifted(t.game, 3));
         EXPECT_FALSE(lifted(t.game, 4));
       }},
      {"raised cards, then Tab, Down and Enter declare", kUserLeads, false, listAwaited,
       [](Game& g, KeyFocus& f) {
         raiseByKeys(g, f, {2, 3, 4});  // Seven, Eight, Nine of Hearts: 24
         chooseRowByKeys(g, f, listPosition(Declaration::SameSuit));
       },
       [](Game& g) {
         for (int c : {2, 3, 4}) clickUserSlot(g, slotOf(g, c));
         List1_MouseDown(g, listPosition(Declaration::SameSuit));
       },
       [](const TestGame& t) { EXPECT_EQ(t.game.TxtPlayer[1].text, "1^ same suit 24"); }},
      {"a straight with nothing raised: beeps, \"Select\" and the list again", kUserLeads, false, listAwaited,
       [](Game& g, KeyFocus& f) { chooseRowByKeys(g, f, listPosition(Declaration::Straight)); },
       [](Game& g) { List1_MouseDown(g, listPosition(Declaration::Straight)); },
       [](const TestGame& t) {
         EXPECT_EQ(t.table.beeps, 2);
         EXPECT_TRUE(t.table.printed("Select"));
         EXPECT_TRUE(listShown(t.game));
       }},
      {"Down stops at the last entry offered before the \"-----\" ones: Enter chooses it", kUserLeads, false,
       listAwaited, [](Game& g, KeyFocus& f) { chooseRowByKeys(g, f, listPosition(Declaration::Show)); },
       [](Game& g) { List1_MouseDown(g, listPosition(Declaration::TrisOrPoker)); },
       [](const TestGame& t) {
         EXPECT_GT(t.table.beeps, 0) << "a set needs its cards raised";
         EXPECT_TRUE(listShown(t.game));
       }},
      {"Enter on a card while declaring does nothing, as O does", kUserLeads, false, listAwaited,
       [](Game& g, KeyFocus& f) {
         keys(g, f, {K::Right, K::Enter, K::Confirm});
       },
       [](Game&) {}, [](const TestGame& t) { EXPECT_TRUE(listShown(t.game)); }},
      {"an exchange: a hand card, Up to the pack, a pack card, O", kUserLeads, false, exchangeAwaited,
       [](Game& g, KeyFocus& f) {
         raiseByKeys(g, f, {1});
         keys(g, f, {K::Up, K::Right, K::Space, K::Confirm});  // the pack's second card
       },
       [](Game& g) {
         clickUserSlot(g, slotOf(g, 1));
         clickPackCell(g, 2);
         LblOK_Click(g);
       },
       [](const TestGame& t) {
         EXPECT_FALSE(t.game.LblOK.visible);
         EXPECT_EQ(slotOf(t.game, 1), 0) << "the Ace of Hearts went into the pack";
       }},
      {"O with one pack card and no hand card raised: the beep and OK's flash", kUserLeads, false, exchangeAwaited,
       [](Game& g, KeyFocus& f) {
         keys(g, f, {K::Tab, K::Space, K::Confirm});
       },
       [](Game& g) {
         clickPackCell(g, 1);
         LblOK_Click(g);
       },
       [](const TestGame& t) {
         EXPECT_EQ(t.table.beeps, 1);
         EXPECT_EQ(t.table.flashedAreas.size(), 1u);
         EXPECT_TRUE(t.game.LblOK.visible);
       }},
      {"Enter plays the focused card", kUserLeads, false, cardAwaited,
       [](Game& g, KeyFocus& f) {
         keys(g, f, {K::Right, K::Enter});
       },
       [](Game& g) { clickUserSlot(g, 2); }, [](const TestGame& t) { EXPECT_GT(t.game.hands[1][2], kPlayed); }},
      {"Space in trick play plays nothing", kUserLeads, false, cardAwaited,
       [](Game& g, KeyFocus& f) {
         keys(g, f, {K::Space, K::Tab, K::Up});
       },
       [](Game&) {}, [](const TestGame& t) { EXPECT_EQ(t.game.chosenCard, 0); }},
      {"a card that breaks the duty to follow suit: the same message", kUserDeals, true, cardAwaited,
       [](Game& g, KeyFocus& f) {
         const int led = g.trickCards[2];
         for (int s = 1; s <= 12; ++s)
           if (g.hands[1][s] <= kCards && !mayPlay(g.hands[1], led, g.hands[1][s])) {
             ASSERT_TRUE(focusOn(g, f, g.hands[1][s]));
             break;
           }
         ASSERT_NE(focusedCard(g, f), 0);
         keys(g, f, {K::Enter});
       },
       [](Game& g) {
         const int led = g.trickCards[2];
         for (int s = 1; s <= 12; ++s)
           if (g.hands[1][s] <= kCards && !mayPlay(g.hands[1], led, g.hands[1][s])) {
             clickUserSlot(g, s);
             break;
           }
       },
       [](const TestGame& t) {
         ASSERT_EQ(t.table.messages.size(), 1u);
         EXPECT_EQ(t.table.messages[0].rfind("You have ", 0), 0u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame byKeys, byClicks;
    for (TestGame* t : {&byKeys, &byClicks}) {
      t->table.modal = &t->waiter;
      t->random.packs = {c.cut, whiteHand(c.userDeals)};
      // The user declares "White" when the hand is one, so that its exchange follows.
      t->waiter.actor = [t] {
        Game& g = t->game;
        if (t->table.messageOpen()) {
          t->table.closeMessage();
          return true;
        }
        if (listShown(g) && g.declarationCode[2] == 0 && isWhite(g.hands[1])) {
          chooseListEntry(g, Declaration::White);
          return true;
        }
        return autoPlay(g, t->sheet);
      };
      ASSERT_EQ(t->run([&c, t] { return c.reached(*t); }, 400), VirtualWaiter::Outcome::Stopped);
    }
    ASSERT_EQ(seen(byKeys), seen(byClicks));
    KeyFocus focus;
    c.keys(byKeys.game, focus);
    c.clicks(byClicks.game);
    runToNextWait(byKeys);
    runToNextWait(byClicks);
    EXPECT_EQ(seen(byKeys), seen(byClicks));
    c.check(byKeys);
  }
}

// A table laid out by hand: the user's row with two cards played, the pack face up.
TEST(Keyboard, TheFocusWalksOnlyThePlacesThatHoldSomethingToActOn) {
  TestGame t;
  Game& g = t.game;
  g.cardWidth = 50;
  g.cardHeight = 80;
  g.testo.left = 650;
  for (int s = 1; s <= 12; ++s) {
    g.hands[1][s] = static_cast<std::uint8_t>(s);
    g.carta[s].left = slotX(g, s);
    g.carta[s].top = userRowY(g);
  }
  g.hands[1][1] += kPlayed;  // played: its slot is passed over
  g.hands[1][12] += kPlayed;
  for (int k = 1; k <= 8; ++k) {
    g.tablePack[k] = static_cast<std::uint8_t>(24 + k);
    g.carta[24 + k].left = packX(g, k);
    g.carta[24 + k].top = packRowY(g, k);
  }
  struct Step {
    const char* phase;
    int dealer;
    bool okShown, listShown;
    KeyFocus from;
    K key;
    On on;
    int at;  // slot, pack position or list row
  };
  const KeyFocus hand3{On::Hand, 3, 1, 0}, hand11{On::Hand, 11, 1, 0}, hand1{On::Hand, 1, 1, 0};
  const KeyFocus pack5{On::Pack, 11, 5, 0}, pack8{On::Pack, 11, 8, 0}, row7{On::List, 3, 1, 7};
  const Step steps[] = {
      {kTrickPhase, 1, false, false, hand1, K::Left, On::Hand, 11},  // slot 1 is played: from 2, round to 11
      {kTrickPhase, 1, false, false, hand11, K::Right, On::Hand, 2},
      {kTrickPhase, 1, false, false, hand3, K::Up, On::Hand, 3},
      {kTrickPhase, 1, false, false, pack5, K::Left, On::Hand, 10},  // no pack outside the exchange
      {kExchangePhase, 1, true, false, hand11, K::Right, On::Pack, 1},
      {kExchangePhase, 1, true, false, pack8, K::Right, On::Hand, 2},
      {kExchangePhase, 2, true, false, pack5, K::Right, On::Hand, 2},  // the pack of three is the dealer's
      {kExchangePhase, 2, true, false, pack8, K::Left, On::Pack, 4},   // settles on the pack of five first
      {kExchangePhase, 1, true, false, hand3, K::Tab, On::Pack, 1},
      {kExchangePhase, 1, true, false, pack5, K::Down, On::Hand, 11},
      {kExchangePhase, 1, false, false, pack5, K::Right, On::Hand, 2},  // "OK" gone: the pack is no more
      {kSelectionPhase, 1, false, true, hand3, K::Tab, On::List, 0},
      {kSelectionPhase, 1, false, true, row7, K::Down, On::List, 7},
      {kSelectionPhase, 1, false, true, row7, K::BackTab, On::Hand, 3},
      {kSelectionPhase, 1, false, false, row7, K::Up, On::Hand, 3},  // the list went off the table
      {kDealerChoicePhase, 1, false, false, hand3, K::Left, On::CentralPack, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.phase << " dealer " << s.dealer << " key " << int(s.key));
    g.phase = s.phase;
    g.dealer = static_cast<std::uint8_t>(s.dealer);
    g.LblOK.visible = s.okShown;
    g.List1.left = s.listShown ? 600 : kAway;
    g.inputLocked = kInputLocked;  // only the focus may move: nothing is pressed
    const KeyFocus f = keyDown(g, s.from, s.key);
    EXPECT_EQ(f.on, s.on);
    const int at = f.on == On::Hand ? f.slot : f.on == On::Pack ? f.pack : f.on == On::List ? f.row : 0;
    EXPECT_EQ(at, s.at);
  }
  // The focus names and outlines the card where it is drawn, raised or not.
  g.phase = kSelectionPhase;
  g.carta[4].top = userRowY(g) - kLift;
  const KeyFocus f = settled(g, hand3);
  EXPECT_EQ(focusedCard(g, f), 3);
  const std::optional<UnitRect> r = focusPlace(g, keyDown(g, f, K::Right));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->x, slotX(g, 4));
  EXPECT_EQ(r->y, userRowY(g) - kLift);
  EXPECT_FALSE(focusPlace(g, row7));
}

// The keys alone play whole hands: at every wait the hint says what to do and the keys do it.
bool playByKeys(TestGame& t, KeyFocus& f) {
  Game& g = t.game;
  if (t.table.messageOpen()) {
    t.table.closeMessage();
    return true;
  }
  if (g.phase == kDealerChoicePhase) {
    f = keyDown(g, f, K::Enter);
    return true;
  }
  if (t.sheet.visible) {
    continue_Click(g);  // the result window's Enter (its own keys are the window's)
    return true;
  }
  const Hint h = hintFor(g);
  if (h == Hint{}) return false;
  for (int c = 1; c <= kCards; ++c) {
    const bool wanted = h.cards >> (c - 1) & 1u;
    const int k = g.phase == kExchangePhase ? positionOf(g, c) : 0;
    if (!slotOf(g, c) && !k) continue;  // neither in the user's row nor in the face-up pack
    const bool up = k ? liesLifted(g, c, packRowY(g, k)) : lifted(g, c);
    if (g.phase == kTrickPhase ? wanted : wanted != up) {
      if (!focusOn(g, f, c)) return false;
      f = keyDown(g, f, g.phase == kTrickPhase ? K::Enter : K::Space);
      return true;
    }
  }
  if (g.phase == kExchangePhase) {
    f = keyDown(g, f, K::Confirm);
  } else {
    chooseRowByKeys(g, f, h.listEntry);
  }
  return true;
}

TEST(Keyboard, TheKeysAlonePlayWholeHands) {
  for (const bool userDeals : {false, true}) {
    SCOPED_TRACE(userDeals ? "the user deals" : "the user leads");
    TestGame t;
    t.table.modal = &t.waiter;
    t.random.packs = {userDeals ? kUserDeals : kUserLeads, whiteHand(userDeals)};
    KeyFocus f;
    int hands = 0;
    bool exchanged = false;
    t.waiter.actor = [&] {
      if (t.sheet.visible) ++hands;
      exchanged = exchanged || (t.game.phase == kExchangePhase && t.game.LblOK.visible);
      return playByKeys(t, f);
    };
    EXPECT_EQ(t.run([&] { return hands == 3; }, 400), VirtualWaiter::Outcome::Stopped)
        << t.waiter.stallReason << " phase " << t.game.phase << " locked " << t.game.inputLocked << " list "
        << t.game.List1.left << " ok " << t.game.LblOK.visible << " hint " << hintFor(t.game).cards << " entry "
        << hintFor(t.game).listEntry << " hands " << hands;
    // Only the first player can exchange: a dealer's "White" answers a "White", and two White
    // hands cannot be dealt.
    EXPECT_EQ(exchanged, !userDeals);
  }
}

// The answers the user may not give stand as "-----": Up, Down and Tab pass them by, so
// Enter never lands on one.
TEST(Keyboard, TheListsBlankEntriesArePassedBy) {
  TestGame t;
  Game& g = t.game;
  g.phase = kSelectionPhase;
  g.List1.left = 600;
  g.hands[1][1] = 1;
  g.carta[1].left = slotX(g, 1);
  g.carta[1].top = userRowY(g);
  // The computer declared "1^ same suit": only Ok, Equal and Not enough (rows 4..6) are offered.
  for (int row = 0; row < 8; ++row) g.List1.entries[row] = row >= 4 && row <= 6 ? "offered" : kBlankEntry;
  g.List1.selected = 0;
  KeyFocus f = keyDown(g, KeyFocus{On::Hand, 1, 1, 0}, K::Tab);
  EXPECT_EQ(f.on, On::List);
  EXPECT_EQ(f.row, 4) << "Tab onto a blank selection goes on to the first offered entry";
  const struct {
    K key;
    int row;
  } walk[] = {{K::Up, 4}, {K::Down, 5}, {K::Down, 6}, {K::Down, 6}, {K::Up, 5}, {K::Up, 4}};
  for (const auto& w : walk) {
    f = keyDown(g, f, w.key);
    EXPECT_EQ(f.row, w.row);
  }
  g.List1.entries[7] = "offered";
  for (int i = 0; i < 3; ++i) f = keyDown(g, f, K::Down);
  EXPECT_EQ(f.row, 7) << "over the offered 5, 6 and on to 7";
  g.List1.entries[6] = kBlankEntry;
  f = keyDown(g, f, K::Up);
  EXPECT_EQ(f.row, 5) << "over the blank 6";
}

// The hint moves the keys' focus to what it suggests, so Enter does what the outline shows:
// the card to play in a trick; in a declaration the first card to raise, and once they
// are raised the entry to choose.
TEST(Keyboard, TheHintMovesTheFocusToWhatItSuggests) {
  TestGame trick(31);
  trick.useAutoPlayer();
  ASSERT_EQ(trick.run([&] { return cardAwaited(trick); }, 4000), VirtualWaiter::Outcome::Stopped);
  Game& g = trick.game;
  menu_hint_Click(g);
  ASSERT_NE(g.hintCards, 0u);
  const int hint = std::countr_zero(g.hintCards) + 1;
  KeyFocus f = settled(g, KeyFocus{On::Hand, slotOf(g, hint) == 1 ? 2 : 1, 1, 0});
  ASSERT_NE(focusedCard(g, f), hint) << "the focus starts elsewhere";
  f = hinted(g, f);
  EXPECT_EQ(focusedCard(g, f), hint);
  keyDown(g, f, K::Enter);
  EXPECT_EQ(g.chosenCard, hint) << "Enter plays the hinted card";

  int withCards = 0;
  for (std::uint64_t seed : {3u, 5u, 8u, 13u}) {
    SCOPED_TRACE(seed);
    TestGame t(seed);
    t.useAutoPlayer();
    ASSERT_EQ(t.run([&] { return listAwaited(t); }, 4000), VirtualWaiter::Outcome::Stopped);
    Game& d = t.game;
    menu_hint_Click(d);
    ASSERT_GE(d.List1.selected, 0);
    const std::uint32_t toRaise = d.hintCards;
    KeyFocus k = hinted(d, settled(d, KeyFocus{}));
    if (toRaise != 0) {
      ++withCards;
      ASSERT_EQ(k.on, On::Hand);
      EXPECT_TRUE(toRaise >> (focusedCard(d, k) - 1) & 1u) << "a card the hint names";
      for (int c = 1; c <= kCards; ++c)
        if (toRaise >> (c - 1) & 1u) d.carta[c].top = userRowY(d) - kLift;
      k = hinted(d, k);
    }
    EXPECT_EQ(k.on, On::List) << "nothing (more) to raise: the entry";
    EXPECT_EQ(k.row, d.List1.selected);
  }
  EXPECT_GT(withCards, 0) << "a seed whose hint raises cards";
}

}  // namespace
}  // namespace rov::test
