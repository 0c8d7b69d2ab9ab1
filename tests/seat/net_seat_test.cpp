// Two tables, each with the other as its network seat, joined by a line in memory: the
// match runs through both games' own procedures, each knowing only what it was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "scoring/result.h"
#include "seat/net_seat.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// One end of the line; `alter` may change what this end sends, as a dishonest program would.
struct PipeEnd : MessageLine {
  std::deque<net::Message>* in = nullptr;
  std::deque<net::Message>* out = nullptr;
  std::function<void(net::Message&)> alter;
  void send(const net::Message& m) override {
    net::Message copy = m;
    if (alter) alter(copy);
    out->push_back(copy);
  }
  std::optional<net::Message> take() override {
    if (in->empty()) return std::nullopt;
    net::Message m = in->front();
    in->pop_front();
    return m;
  }
  std::string gone() const override { return {}; }
  bool ready() const override { return !in->empty(); }
  bool reconnecting() const override { return false; }
};

struct Table {
  explicit Table(std::uint64_t seed, bool host, PipeEnd& end, const char* other)
      : line(end), game(seed), seat(end, host, [this](const std::string& why) { ended = why; }) {
    game.game.seat = &seat;
    game.game.playerNames[2] = other;
    game.waiter.recordPauses = false;
    game.useAutoPlayer();
  }
  PipeEnd& line;
  TestGame game;
  NetSeat seat;
  std::string ended;
  bool atResult() const { return game.sheet.visible && game.waiter.waitPending(); }
};

struct Match {
  std::deque<net::Message> toGuest, toHost;
  PipeEnd hostEnd, guestEnd;
  std::unique_ptr<Table> host, guest;
  Match() {
    hostEnd.in = &toHost;
    hostEnd.out = &toGuest;
    guestEnd.in = &toGuest;
    guestEnd.out = &toHost;
    host = std::make_unique<Table>(11, true, hostEnd, "Bruno");
    guest = std::make_unique<Table>(12, false, guestEnd, "Anna");
  }
  // Runs both tables in turn, each until it waits for the other, to both results
  // (or one's end); false when a table stalls or the turns run out.
  bool toResults() {
    host->game.sheet.visible = guest->game.sheet.visible = false;
    for (int turn = 0; turn < 5000; ++turn) {
      bool done = true, ended = false;
      for (Table* t : {host.get(), guest.get()}) {
        const auto o = t->game.run([t] {
          return t->atResult() || !t->ended.empty() ||
                 (t->seat.waitsForOther() && t->game.waiter.waitPending() && !t->line.ready());
        });
        if (o == VirtualWaiter::Outcome::Stalled) {
          ADD_FAILURE() << t->game.waiter.stallReason << " in " << t->game.game.phase << ", codes "
                        << int(t->game.game.declarationCode[1]) << "/" << int(t->game.game.declarationCode[2])
                        << " dealer " << int(t->game.game.dealer) << " cut " << int(t->game.game.cutPosition)
                        << " locked " << int(t->game.game.inputLocked) << " chosen " << int(t->game.game.chosenCard)
                        << " held " << t->game.waiter.held() << " " << t->seat.waitingText(t->game.game);
          return false;
        }
        done = done && t->atResult();
        ended = ended || !t->ended.empty();
      }
      if (done || ended) return true;
    }
    ADD_FAILURE() << "the tables wait for each other: host " << host->seat.waitingText(host->game.game) << " ("
                  << toHost.size() << " waiting), guest " << guest->seat.waitingText(guest->game.game) << " ("
                  << toGuest.size() << " waiting), phases " << host->game.game.phase << " / " << guest->game.game.phase;
    return false;
  }
};

std::multiset<int> playedCards(const HandRow& row) {
  std::multiset<int> s;
  for (int k = 1; k <= 12; ++k) s.insert(row[k]);
  return s;
}

TEST(NetSeat, TwoTablesPlayHandsThroughTheirOwnProceduresAndAgree) {
  Match m;
  for (int hand = 1; hand <= 12; ++hand) {
    ASSERT_TRUE(m.toResults()) << "hand " << hand;
    ASSERT_EQ(m.host->ended, "") << "hand " << hand;
    ASSERT_EQ(m.guest->ended, "") << "hand " << hand;
    const Game& h = m.host->game.game;
    const Game& g = m.guest->game.game;
    EXPECT_EQ(m.host->seat.audited(), hand);
    EXPECT_EQ(m.guest->seat.audited(), hand);
    // Each table saw the other's cards as they were played, and scored the hand alike.
    EXPECT_EQ(playedCards(h.hands[2]), playedCards(g.hands[1])) << "hand " << hand;
    EXPECT_EQ(playedCards(h.hands[1]), playedCards(g.hands[2])) << "hand " << hand;
    EXPECT_EQ(h.dealer, 3 - g.dealer);
    for (int r = 1; r <= 8; ++r) {
      EXPECT_EQ(h.handScores[1][r], g.handScores[2][r]) << "hand " << hand << " row " << r;
      EXPECT_EQ(h.handScores[2][r], g.handScores[1][r]) << "hand " << hand << " row " << r;
    }
    for (Table* t : {m.host.get(), m.guest.get()}) {
      if (t->game.sheet.enabled(ResultItem::Continue))
        continue_Click(t->game.game);
      else
        return;  // the match is over
    }
  }
}

TEST(NetSeat, AWrongCardIsToldInOneSentenceAndTheHandIsNotScored) {
  Match m;
  // The guest plays, in its second trick, a card it never held: the host's own first card.
  int cards = 0;
  m.guestEnd.alter = [&](net::Message& msg) {
    if (msg.type != net::MessageType::Card || ++cards != 2) return;
    const HandRow& hostRow = m.host->game.game.hands[1];
    for (int s = 1; s <= 12; ++s)
      if (inHand(hostRow[s])) {
        msg = net::cardMessage(static_cast<CardId>(hostRow[s]));
        break;
      }
  };
  ASSERT_TRUE(m.toResults());
  EXPECT_EQ(m.host->ended, "The other program played a card it did not hold; the hand is not scored");
  EXPECT_EQ(m.host->seat.audited(), 0);
  EXPECT_TRUE(m.host->game.game.sheetColumns.empty());
}

}  // namespace
}  // namespace rov::test
