// The user's declaration input: where the list stands and what it offers, and
// which raised cards and entries are refused with a beep before the list comes again.
#include <gtest/gtest.h>

#include "support/declaration_scene.h"

namespace rov::test {
namespace {

// Hearts Ten to King, the four Sevens, and low Diamonds, Clubs and Spades.
const std::vector<int> kUser = {card(Ten, 1),   card(Jack, 1),  card(Queen, 1), card(King, 1),
                                card(Seven, 1), card(Seven, 2), card(Seven, 3), card(Seven, 4),
                                card(Eight, 2), card(Nine, 2),  card(Eight, 3), card(Eight, 4)};
const std::vector<int> kComputer = {card(Ace, 1),   card(Ace, 2),   card(Ten, 2),  card(Jack, 2),
                                    card(Queen, 2), card(King, 2),  card(Nine, 3), card(Ten, 3),
                                    card(Jack, 3),  card(Queen, 3), card(King, 3), card(Ace, 3)};

TEST(UserInput, TheListStandsBesideTheRowAndOffersWhatFitsTheComputersDeclaration) {
  struct Case {
    int computerCode;
    std::vector<std::string> entries;
  };
  const std::string b = kBlankEntry;
  const Case cases[] = {
      {0, {"White", "1^ same suit", "2^ straight", "3^ tris or poker", b, b, b, b}},
      {1, {"White", b, b, b, "Ok", b, b, b}},
      {2, {b, b, b, b, "Ok", "Equal", "Not enough", b}},
      {4, {b, b, b, b, "Ok", b, b, "Show"}},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    dealHands(g, 1, kComputer, kUser);
    g.declarationCode[2] = static_cast<std::uint8_t>(c.computerCode);
    std::vector<std::string> offered;
    double left = 0, top = 0;
    std::string phase;
    int locked = -1;
    t.waiter.actor = [&] {
      offered.assign(g.List1.entries.begin(), g.List1.entries.end());
      left = g.List1.left, top = g.List1.top, phase = g.phase, locked = g.inputLocked;
      return false;  // seen what the list offers
    };
    Task<> task = Scelgo_Dichiarazione(g);
    t.waiter.run(task);
    EXPECT_EQ(offered, c.entries) << c.computerCode;
    EXPECT_DOUBLE_EQ(left, g.centerX + 6.2 * g.cardWidth);
    EXPECT_DOUBLE_EQ(top, 600 - g.cardHeight - 80);
    EXPECT_EQ(phase, kSelectionPhase);
    EXPECT_EQ(locked, 0);
  }
}

TEST(UserInput, ChoicesRefusedAndAcceptedWhenTheUserDeclares) {
  const std::vector<int> sevens = {card(Seven, 1), card(Seven, 2), card(Seven, 3)};
  const Attempt last = {{card(King, 1)}, D::SameSuit};  // always accepted: "1^ same suit 10"
  struct Case {
    const char* name;
    std::vector<Attempt> attempts;
    std::string text;
    int beeps;
    bool select;
  };
  const Case cases[] = {
      {"Queen, Ten and Jack of Hearts as a straight",
       {{{card(Queen, 1), card(Ten, 1), card(Jack, 1)}, D::Straight}},
       "straight of  3 to Queen",
       0,
       false},
      {"Ten and Jack alone as a straight",
       {{{card(Ten, 1), card(Jack, 1)}, D::Straight}, last},
       "1^ same suit 10",
       1,
       false},
      {"White with a King in hand", {{{}, D::White}, last}, "1^ same suit 10", 1, false},
      {"three Sevens as a tris", {{sevens, D::TrisOrPoker}}, "Tris of Seven", 0, false},
      {"four Sevens as a poker",
       {{{card(Seven, 1), card(Seven, 2), card(Seven, 3), card(Seven, 4)}, D::TrisOrPoker}},
       "Poker of Seven",
       0,
       false},
      {"two Sevens as a tris", {{{card(Seven, 1), card(Seven, 2)}, D::TrisOrPoker}, last}, "1^ same suit 10", 1, false},
      {"Sevens and an Eight as a tris",
       {{{card(Seven, 2), card(Eight, 2), card(Seven, 3)}, D::TrisOrPoker}, last},
       "1^ same suit 10",
       1,
       false},
      {"an entry reading -----", {{{}, D::Equal}, last}, "1^ same suit 10", 0, false},
      {"no entry selected", {{{}, D::None}, last}, "1^ same suit 10", 1, false},
      {"a suit sum with nothing raised", {{{}, D::SameSuit}, last}, "1^ same suit 10", 2, true},
      {"a suit sum of two suits", {{{card(King, 1), card(Eight, 2)}, D::SameSuit}, last}, "1^ same suit 10", 1, true},
      {"a suit sum of part of a suit",
       {{{card(Ten, 1), card(King, 1), card(Seven, 1)}, D::SameSuit}},
       "1^ same suit 27",
       0,
       false},
      {"Ten, Queen and King: not a straight",
       {{{card(Ten, 1), card(Queen, 1), card(King, 1)}, D::Straight}, last},
       "1^ same suit 10",
       1,
       true},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    dealHands(g, 1, kComputer, kUser);
    Script script;
    script.play(t, c.attempts);
    Task<> task = oneTurn(g, 1);
    t.waiter.run(task);
    EXPECT_TRUE(script.done()) << c.name;
    EXPECT_EQ(*script.listShowings, static_cast<int>(c.attempts.size())) << c.name;
    EXPECT_EQ(g.TxtPlayer[1].text, c.text) << c.name;
    EXPECT_EQ(t.table.beeps, c.beeps) << c.name;
    // A refused choice is seen too: the entry chosen flashes (the whole list when none was).
    const int first = c.attempts[0].code;
    const std::vector<int> flashed =
        c.beeps ? std::vector<int>{first == D::None ? -1 : listPosition(first)} : std::vector<int>{};
    EXPECT_EQ(t.table.flashedEntries, flashed) << c.name;
    bool selectAt = false;
    for (const PrintedText& p : t.table.texts)
      if (p.text == "Select" && p.x == 20 && p.y == 530) selectAt = true;
    EXPECT_EQ(selectAt, c.select) << c.name;
    EXPECT_EQ(g.honorPoints[1], 0) << c.name;
  }
}

}  // namespace
}  // namespace rov::test
