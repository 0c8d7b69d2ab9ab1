// The tests' own referee over whole matches against the Expert: every card it plays
// follows suit when it must, and every declaration and answer it makes is one its hand
// holds, as the rules count them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "rules/combinations.h"
#include "rules/trick_rules.h"
#include "scoring/result.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

int count(const HandRow& row, const std::function<bool(int)>& want) {
  int n = 0;
  for (int s = 1; s <= 12; ++s)
    if (row[s] >= 1 && row[s] <= kCards && want(row[s])) ++n;
  return n;
}

bool holds(const HandRow& row, int c) {
  return count(row, [c](int x) { return x == c; }) == 1;
}

// The computer's declaration or answer this hand, against its hand as it stands at that moment.
std::string declarationFault(const Game& g) {
  const HandRow& hand = g.hands[2];
  const std::string& text = g.TxtPlayer[2].text;
  switch (g.declarationCode[2]) {
    case Declaration::White: return isWhite(hand) ? "" : "a White with a face card";
    case Declaration::SameSuit:
    case Declaration::NotEnough:
    case Declaration::Equal: {
      if (g.declarationCode[2] == Declaration::Equal && g.declarationCode[1] != Declaration::SameSuit) return "";
      const int s = g.computerSuit;
      // Its "Equal" names the user's sum; its declaration and "Not enough" its own.
      const int sum = g.declarationCode[2] == Declaration::Equal ? g.declaredSum[1] : g.declaredSum[2];
      if (s < 1 || s > 4 || suitTotals(hand).total[s] != sum) return "a sum its suit does not make";
      if (g.declarationCode[2] == Declaration::NotEnough && g.declaredSum[2] <= g.declaredSum[1])
        return "Not enough without a higher sum";
      return "";
    }
    case Declaration::Straight: {
      const int length = g.computerRunLength, top = g.computerRunTop;
      if (length < 3 || ValCarta(top) > 13 || ValCarta(top) - length + 1 < 7) return "a straight out of range";
      for (int i = 0; i < length; ++i)
        if (!holds(hand, top - i) || Seme(top - i) != g.computerSuit) return "a straight it does not hold";
      return "";
    }
    case Declaration::TrisOrPoker: {
      const int c = g.declaredSetCard;
      if (g.declarationCode[1] != Declaration::None) break;  // answering: checked by its text below
      const int same = count(hand, [c](int x) { return ValCarta(x) == ValCarta(c); });
      if (Val_Card(c) < 10 || same < g.setCount[2] || g.setCount[2] < 3) return "a set it does not hold";
      return "";
    }
    default: break;
  }
  // A shown set or straight in answer to the user's: its text names what it holds.
  if (text.rfind("Tris of ", 0) == 0 || text.rfind("Poker of ", 0) == 0) {
    const std::string rank = text.substr(text.find(" of ") + 4);
    const int need = text[0] == 'T' ? 3 : 4;
    const int same = count(hand, [&rank](int x) { return std::string(rankNames[ValCarta(x)]) == rank; });
    if (same < need) return "a set shown that it does not hold";
  }
  if (text.rfind(" straight of", 0) == 0) {
    const int length = std::stoi(text.substr(12));
    const Straight best = bestStraight(hand);
    if (best.length < length) return "a straight shown that it does not hold";
  }
  return "";
}

// 200 matches; the suite, run under the sanitizers on a shared machine, plays fewer
// unless ROV_REFEREE_MATCHES asks for more.
int refereeMatches() {
  const char* asked = std::getenv("ROV_REFEREE_MATCHES");
  return asked ? std::max(1, std::atoi(asked)) : 30;
}

TEST(ExpertReferee, WholeMatchesKeepEveryRule) {
  TestGame t(20270103);
  // The search is cut to a few samples so the matches stay quick; the rules are the same.
  expert::Style quick;
  quick.leastSamples = quick.mostSamples = 1;
  quick.declarationSamples = 2;
  quick.exchangeSamples = 2;
  t.engine = expert::Expert(1, quick);
  t.game.computerPlayer = 1;
  t.useAutoPlayer();
  std::set<std::string> faults;
  int declarations = 0, cards = 0;
  std::array<int, 9> kinds{};
  std::string lastText;
  int checkedTrick = -1;
  t.waiter.onSuspend = [&] {
    const Game& g = t.game;
    // Each new text of the computer's box is checked once, against the hand it came from.
    const std::string& text = g.TxtPlayer[2].text;
    if (text.empty()) lastText.clear();
    if (!text.empty() && text != lastText && g.phase != kTrickPhase) {
      lastText = text;
      ++declarations;
      ++kinds[g.declarationCode[2]];
      if (const std::string f = declarationFault(g); !f.empty()) faults.insert(f + " (" + text + ")");
    }
    // The computer answered the user's lead: its card must follow suit when it can.
    const int led = g.trickCards[1], card = g.trickCards[2];
    const int trick = g.handNumber * 100 + g.cardsTaken[1] + g.cardsTaken[2];
    if (g.phase == kTrickPhase && g.trickLeader == 1 && led >= 1 && led <= kCards && card >= 1 && card <= kCards &&
        trick != checkedTrick) {
      checkedTrick = trick;
      ++cards;
      HandRow before = g.hands[2];
      for (int s = 1; s <= 12; ++s)
        if (before[s] == card + kPlayed) before[s] = static_cast<std::uint8_t>(card);
      if (!mayPlay(before, led, card)) faults.insert("a card against the duty to follow suit");
    }
  };
  const int matches = refereeMatches();
  for (int match = 0; match < matches; ++match) {
    for (int results = 0;; ++results) {
      t.sheet.visible = false;
      ASSERT_EQ(t.run([&] { return t.sheet.visible && t.waiter.waitPending(); }, 2000), VirtualWaiter::Outcome::Stopped)
          << "match " << match << ": " << t.waiter.stallReason;
      ASSERT_LT(results, 200) << "match " << match << " never ended";
      if (!t.sheet.enabled(ResultItem::Continue)) break;
      continue_Click(t.game);
    }
    menu_NewGame_Click(t.game);
  }
  EXPECT_TRUE(faults.empty()) << *faults.begin();
  EXPECT_GT(cards, matches * 20);
  // Over so many hands the Expert made every kind of declaration it may make first (a White
  // hand is too rare to count on).
  for (int code : {Declaration::SameSuit, Declaration::Straight, Declaration::TrisOrPoker})
    EXPECT_GT(kinds[code], 0) << code << " of " << declarations;
}

}  // namespace
}  // namespace rov::test
