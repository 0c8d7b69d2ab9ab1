// The duel's declarations held to the game's own turns: on seeded deals the game
// runs its declaration turns with the automatic player in the user's seat, and
// the duel's sequence, on the same deal with the user's choices, must come to
// the same declaration, the same answer and the same honours.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/card_drawing.h"
#include "duel/declarations.h"
#include "duel/duel.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

using D = Declaration;
using duel::Hand;

// The user's last choice at the declaration list, and the cards raised for it.
struct UserChoice {
  int code = D::None;
  std::vector<CardId> raised;  // lowest rank first
};

std::vector<CardId> raisedCards(const Game& g) {
  std::vector<CardId> cards;
  for (int rank = 1; rank <= 13; ++rank)
    for (int s = 1; s <= 12; ++s)
      if (inHand(g.hands[1][s]) && ValCarta(g.hands[1][s]) == rank && liesLifted(g, g.hands[1][s], userRowY(g)))
        cards.push_back(g.hands[1][s]);
  return cards;
}

// The user's seat in the duel: what the user chose in the game.
class UserSeat final : public duel::DeclarationSeat {
 public:
  explicit UserSeat(const UserChoice& c) : c_(c) {}
  expert::DeclarationChoice declare(const Hand&, int) override {
    switch (c_.code) {
      case D::White: return {D::White, 0, 0, 0};
      case D::Straight: return {D::Straight, Seme(top()), size(), top()};
      case D::TrisOrPoker: return {D::TrisOrPoker, 0, size(), top()};
      default: return {D::SameSuit, Seme(top()), 0, 0};
    }
  }
  expert::SumAnswer answerSum(const Hand&, int, int) override {
    return {static_cast<D::Code>(c_.code), c_.code == D::Ok ? 0 : Seme(top())};
  }
  Straight straightToShow(const Hand&, int) override {
    if (c_.code == D::Ok) return {};
    return {Seme(top()), size(), top()};
  }
  BestSet setToShow(const Hand&, int) override {
    if (c_.code != D::Show) return {};
    return {top(), size()};
  }
  duel::Pairs exchange(const Hand&, int) override { return {}; }  // the honours do not depend on it

 private:
  CardId top() const { return c_.raised.empty() ? 0 : c_.raised.back(); }
  int size() const { return static_cast<int>(c_.raised.size()); }
  const UserChoice& c_;
};

// The Expert's declaration samples the other hand from the game's own random draws: the duel
// takes the declaration the game's Expert made and answers with its own Expert.
class GameDeclares final : public duel::DeclarationSeat {
 public:
  GameDeclares(duel::DeclarationSeat& answers, const Game& g) : answers_(answers), g_(g) {}
  expert::DeclarationChoice declare(const Hand&, int) override {
    switch (g_.declarationCode[2]) {
      case D::White: return {D::White, 0, 0, 0};
      case D::Straight: return {D::Straight, g_.computerSuit, g_.computerRunLength, g_.computerRunTop};
      case D::TrisOrPoker: return {D::TrisOrPoker, 0, g_.setCount[2], g_.declaredSetCard};
      default: return {D::SameSuit, g_.computerSuit, 0, 0};
    }
  }
  expert::SumAnswer answerSum(const Hand& h, int seat, int sum) override { return answers_.answerSum(h, seat, sum); }
  Straight straightToShow(const Hand& h, int seat) override { return answers_.straightToShow(h, seat); }
  BestSet setToShow(const Hand& h, int seat) override { return answers_.setToShow(h, seat); }
  duel::Pairs exchange(const Hand& h, int seat) override { return answers_.exchange(h, seat); }

 private:
  duel::DeclarationSeat& answers_;
  const Game& g_;
};

// Plays `hands` hands of a match from `seed` with the computer of `kind` and compares each
// hand's declarations with the duel's; counts the paths compared by declarer and code.
void compareHands(duel::Kind kind, std::uint64_t seed, int hands, std::map<std::string, int>& paths) {
  TestGame t(seed);
  Game& g = t.game;
  g.computerPlayer = kind == duel::Kind::Expert ? 1 : 0;
  UserChoice choice;
  t.waiter.actor = [&] {
    const bool listUp = listShown(g);
    const std::vector<CardId> raised = raisedCards(g);
    const bool acted = autoPlay(g, t.sheet);
    if (listUp && !listShown(g)) choice = {codeAtListPosition(g.List1.selected), raised};
    return acted;
  };
  duel::OffstageGame deals(seed);
  const std::unique_ptr<duel::DeclarationSeat> computer = duel::declarationSeat(kind, seed);
  for (int hand = 1; hand <= hands; ++hand) {
    const int handNumber = g.handNumber, gameNumber = g.gameNumber;
    choice = {};
    ASSERT_EQ(t.run([&] { return g.phase == kTrickPhase; }), VirtualWaiter::Outcome::Stopped) << t.waiter.stallReason;

    MatchState match;
    Hand h = duel::dealtHand(deals, g.dealtPack, g.dealer, match);
    if (g.declarationCode[1] != D::White && g.declarationCode[2] != D::White) {  // no exchange changed them
      ASSERT_EQ(h.rows[1], g.hands[1]);
      ASSERT_EQ(h.rows[2], g.hands[2]);
    }
    UserSeat user(choice);
    GameDeclares expertDeclares(*computer, g);
    duel::DeclarationSeat* computerSeat = computer.get();
    if (kind == duel::Kind::Expert && h.leader == 2) computerSeat = &expertDeclares;
    const duel::DeclarationsPlayed played = duel::playDeclarations(h, {nullptr, &user, computerSeat});

    const std::string where = "seed " + std::to_string(seed) + ", game " + std::to_string(gameNumber) + " hand " +
                              std::to_string(handNumber) + ": " + (h.leader == 1 ? "the user" : "the computer") +
                              " declares " + std::to_string(played.declared.code);
    ++paths[std::string(h.leader == 1 ? "user " : "computer ") + std::to_string(played.declared.code)];
    EXPECT_EQ(played.declared.code, g.declarationCode[h.leader]) << where;
    if (h.leader == 2 && played.declared.code == D::SameSuit) {
      EXPECT_EQ(played.declared.suit, g.computerSuit) << where;
    }
    if (h.leader == 1 && played.sumAnswer) {
      EXPECT_EQ(played.sumAnswer->code, g.declarationCode[2]) << where;
      if (played.sumAnswer->code != D::Ok) {
        EXPECT_EQ(played.sumAnswer->suit, g.computerSuit) << where;
      }
    }
    EXPECT_EQ(match.honorPoints[1], g.honorPoints[1]) << where;
    EXPECT_EQ(match.honorPoints[2], g.honorPoints[2]) << where;
    if (hand < hands) {  // on to the next hand's declarations
      ASSERT_EQ(t.run([&] { return g.phase != kTrickPhase; }), VirtualWaiter::Outcome::Stopped) << t.waiter.stallReason;
    }
  }
}

TEST(DuelDeclarations, TheDuelsSequenceScoresAsTheGamesTurnsOnSeededDeals) {
  const struct {
    duel::Kind kind;
    int seeds, hands;
  } cases[] = {{duel::Kind::Classic, 12, 10}, {duel::Kind::Expert, 4, 3}};
  for (const auto& c : cases) {
    std::map<std::string, int> paths;
    for (int seed = 1; seed <= c.seeds; ++seed) compareHands(c.kind, static_cast<std::uint64_t>(seed), c.hands, paths);
    std::string seen;
    for (const auto& [path, count] : paths) seen += path + " x" + std::to_string(count) + "; ";
    // Both seats declare first, and more than suit sums are compared.
    EXPECT_GE(paths.size(), 3u) << duel::nameOf(c.kind) << ": " << seen;
    RecordProperty(std::string(duel::nameOf(c.kind)), seen);
  }
}

}  // namespace
}  // namespace rov::test
