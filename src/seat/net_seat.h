// Player 2 played by a person at another program: every decision of that seat comes
// over the line, every move of the user goes there, and the pack of every cut and deal
// is the joint pack, so this program learns the other's cards only as the rules show
// them. The cards of the other's hand not shown yet are stand-ins: cards this program
// does not hold, drawn face down, each replaced by the real one once it is opened.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game.h"
#include "net/hand_audit.h"
#include "seat/message_line.h"

namespace rov {

class NetSeat : public SeatPort {
 public:
  // `ended` is told, once, why the match cannot go on (the line gone, the other left,
  // a move or a hand refused; "" when the user chose a new match); the owner then ends
  // the match.
  NetSeat(MessageLine& line, bool isHost, std::function<void(const std::string&)> ended);

  Task<> shuffle(Game& g) override;
  Task<> cut(Game& g) override;
  Task<> declarationTurn(Game& g) override;
  Task<> exchange(Game& g) override;
  Task<> card(Game& g) override;
  Task<> handPlayed(Game& g) override;
  Task<> agreeReplay(Game& g, bool& agreed) override;
  Task<> userCut(Game& g, int card) override;
  Task<> userDeclared(Game& g) override;
  Task<> userExchanged(Game& g) override;
  Task<> userPlayed(Game& g, int card) override;
  Task<> userContinues(Game& g, bool continues) override;
  bool carriesDeclaration(int code, int cards) const override;
  std::string waitingText(const Game& g) const override;

  // Called when the game starts or stops waiting for the other, so the guidance line follows.
  std::function<void()> waitingChanged;
  // Whether the game waits for a message of the other now.
  bool waitsForOther() const { return waiting_ != nullptr; }
  // Hands played and audited so far, and why the match ended ("" while it goes on).
  int audited() const { return audited_; }
  const std::string& endedWhy() const { return why_; }

 private:
  Task<> next(Game& g, net::Message& out, const char* waiting);
  Task<> end(Game& g, std::string why);
  Task<> refuse(Game& g, net::HandFault f);
  Task<> jointShuffle(Game& g);
  void give(const std::vector<int>& positions);
  Task<> openWith(Game& g, const net::Message& m, const std::vector<int>& from, CardId& card);
  Task<> open(Game& g, const std::vector<int>& positions, const char* waiting);
  Task<> openPack(Game& g);
  Task<> readClaim(Game& g, int answering, net::Claim& c);
  Task<> theirWhite(Game& g, bool answering);
  void send(const net::Message& m);
  void show(const std::vector<CardId>& cards);

  std::vector<int> positionsOf(const Game& g, int player) const;
  int positionOf(CardId c) const;
  void placeTheirs(Game& g, CardId c);
  void placeInPack(Game& g, int k, CardId c);
  void keepSuitHidden(Game& g, int suit);
  void markPack(Game& g);
  void recordCard(CardId c);

  MessageLine& line_;
  bool isHost_;
  std::function<void(const std::string&)> ended_;
  std::string why_;
  bool over_ = false;
  const char* waiting_ = nullptr;  // what the game waits for from the other, a pattern
  bool cutDone_ = false, packOpen_ = false;
  int audited_ = 0;

  net::PackKeys keys_;
  net::ShuffleRecord shuffle_;
  // The key of each position each player gave up (1 this program, 2 the other).
  std::array<std::array<std::optional<net::Scalar>, kCards>, 3> revealed_{};
  std::array<CardId, kCards> known_{};          // the card at each position, once opened here
  std::array<bool, kCards + 1> theirsKnown_{};  // cards known to lie in the other's hand
  std::array<std::string, 9> packMarks_{};      // what each pack place may be taken by
  HandRow before_{};                            // the user's row before the exchange
  CardId lead_ = 0;                             // the trick's first card, until the second
  net::HandRecord record_;
};

}  // namespace rov
