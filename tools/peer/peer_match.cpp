// The network match, step by step as both programs run it. Seats are numbered as the
// match state numbers players: 1 the host, 2 the guest. Each program knows its own
// cards and only those of the other that the rules have shown it.
#include "peer/peer_match.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "declarations/computer_decisions.h"
#include "duel/offstage_game.h"
#include "expert/expert.h"
#include "expert/knowledge.h"
#include "net/hand_audit.h"
#include "play/card_choice.h"
#include "rules/combinations.h"
#include "rules/exchange_plan.h"
#include "rules/hand_scoring.h"
#include "rules/hand_sort.h"
#include "rules/network_match_file.h"
#include "rules/trick_rules.h"

namespace rov::peer {

using namespace net;
using D = Declaration;
using Swaps = std::vector<std::pair<CardId, CardId>>;

namespace {

// The match ends: the sentence for the player.
struct MatchEnds {
  std::string why;
};
// The other program came back started again: the match begins again from the names.
struct Restart {};
// The other program made a move the rules refuse; the hand is not scored.
struct Refused {
  HandFault fault;
};

// What this program knows of the hand in play.
struct View {
  int dealer = 0, leader = 0;
  // Slots 1 to 12 hold cards: 0 is an empty slot, 1 to kCards a card in hand, and the card's
  // number plus kPlayed one already played.
  std::array<HandRow, 3> rows{};  // its own whole; the other's: the cards shown to it
  std::array<CardId, 9> pack{};   // (1..8), 0 while face down
  std::array<std::string, 9> packMarks{};
  expert::Seen seen;
  // Both are indexed by seat number, 1 or 2: tricks won, and cards laid.
  std::array<int, 3> tricks{}, played{};
};

std::vector<int> positions(int first, int count) {
  std::vector<int> v;
  for (int j = first; j < first + count; ++j) v.push_back(j);
  return v;
}

// Looks in slots 1 to 12 for an unplayed card. The range check keeps 0 from matching an empty
// slot.
bool holds(const HandRow& row, CardId c) {
  return c >= 1 && c <= kCards && std::find(row.begin() + 1, row.begin() + 13, c) != row.begin() + 13;
}

// A card already in the row is not added twice, and when the row has no free slot nothing changes.
void addCard(HandRow& row, CardId c) {
  if (holds(row, c)) return;
  for (int s = 1; s <= 12; ++s)
    if (row[s] == 0) {
      row[s] = static_cast<std::uint8_t>(c);
      return;
    }
}

// The card keeps its slot but changes its number, so holds() no longer finds it and it cannot be
// played a second time.
void markPlayed(HandRow& row, CardId c) {
  for (int s = 1; s <= 12; ++s)
    if (row[s] == c) row[s] = static_cast<std::uint8_t>(c + kPlayed);
}

std::vector<CardId> cardsOfRank(const HandRow& row, CardId c) {
  std::vector<CardId> v;
  for (int s = 1; s <= 12; ++s)
    if (row[s] >= 1 && row[s] <= kCards && ValCarta(row[s]) == ValCarta(c)) v.push_back(row[s]);
  return v;
}

// One seat's decisions, by the Classic computer's procedures and rules or by the Expert.
class Seat {
 public:
  Seat(SeatKind kind, std::uint64_t seed) : kind_(kind), offstage_(seed), engine_(seed) {}

  // The Expert's choice stands only for a white, a suit, or a four-card set the hand really has.
  // Any other choice falls through to the fixed order below: poker first, then white, then the
  // best suit.
  expert::DeclarationChoice declare(const View& h, int seat, const MatchState& m) {
    const expert::HandFacts f = expert::handFacts(expert::unplayedOf(h.rows[seat]));
    if (kind_ == SeatKind::Expert) {
      expert::DeclarationView v;
      v.seat = seat;
      v.mine = expert::unplayedOf(h.rows[seat]);
      v.match = m;
      // The dealer may take from all eight pack positions, the other player only from the first
      // five.
      v.maxPairs = seat == h.dealer ? 8 : 5;
      const expert::DeclarationChoice d =
          engine_.chooseDeclaration(v, [](expert::CardSet hand) { return expert::handFacts(hand); });
      // This table plays these three: a straight or a tris chosen is declared as the Classic would.
      if (d.code == D::White || d.code == D::SameSuit || (d.code == D::TrisOrPoker && f.poker && d.size != 3)) return d;
    }
    if (f.poker) return {D::TrisOrPoker, 0, 4, f.poker};
    if (f.white) return {D::White};
    return {D::SameSuit, suitToDeclare(f.suitTotal).suit};
  }

  SumAnswer answerSum(const View& h, int seat, int sum) {
    const expert::HandFacts f = expert::handFacts(expert::unplayedOf(h.rows[seat]));
    if (kind_ == SeatKind::Expert) {
      const expert::SumAnswer a = expert::expertAnswerToSum(f.suitTotal, f.suitCount, sum);
      return {a.code, a.suit};
    }
    return answerToSum(f.suitTotal, sum);
  }

  // Gives pairs of card given and card taken. Both ways of choosing need the pack face up in
  // h.pack, so openPack() must have run.
  Swaps exchange(const View& h, int seat, const MatchState& m) {
    Swaps swaps;
    if (kind_ == SeatKind::Expert) {
      expert::ExchangeView v;
      v.seat = seat;
      v.leads = seat == h.leader;
      v.mine = expert::unplayedOf(h.rows[seat]);
      v.pack = h.pack;
      // Bit k - 1 stands for pack position k. With an untouched pack the dealer gets 255 and the
      // other player 31; a position already swapped carries a player's number as its mark and
      // drops out, so if the first player used positions 2 and 3 the dealer is left with 249.
      for (int k = 1; k <= 8; ++k)
        if (h.packMarks[k] == kPackOfFiveMark || (h.packMarks[k] == kPackOfThreeMark && seat == h.dealer))
          v.takeable |= static_cast<std::uint8_t>(1 << (k - 1));
      v.maxPairs = seat == h.dealer ? 8 : 5;
      expert::CardSet packCards = 0;
      for (int k = 1; k <= 8; ++k) packCards |= expert::bitOf(h.pack[k]);
      // With the pack open, a card that is neither in this hand nor in the pack can only be in the
      // other's hand.
      v.theirs = expert::kAllCards & ~(v.mine | packCards);
      v.match = m;
      const expert::ExchangePlan plan = engine_.chooseExchange(v);
      // The plan gives cards by their number but takes by pack position, so only the second half
      // of the pair goes through h.pack.
      for (std::size_t i = 0; i < plan.give.size(); ++i) swaps.emplace_back(plan.give[i], h.pack[plan.take[i]]);
      return swaps;
    }
    PackRow pack{};
    for (int k = 1; k <= 8; ++k) pack[k] = static_cast<std::uint8_t>(h.pack[k]);
    // As the computer sees it: dealer 1 when the other deals.
    std::array<std::string, 9> marks = h.packMarks;
    if (seat != h.dealer)
      for (int k = 6; k <= 8; ++k) marks[k] = "";  // the pack of three is the dealer's
    const ComputerExchange plan = planComputerExchange(h.rows[seat], pack, marks, seat == h.dealer ? 2 : 1);
    // Here both halves are indexes: a slot of the hand and a position of the pack.
    for (int i = 0; i < plan.count; ++i) swaps.emplace_back(h.rows[seat][plan.lowCards[i]], h.pack[plan.takeable[i]]);
    return swaps;
  }

  // `led` is 0 when this seat opens the trick, else the card it has to answer.
  CardId play(const View& h, int seat, CardId led, const MatchState& m) {
    if (kind_ == SeatKind::Expert) {
      expert::Knowledge k = expert::knowledgeOf(seat, h.leader, h.rows[seat], h.rows[3 - seat], h.seen, led,
                                                h.tricks[seat], h.tricks[3 - seat], m);
      k.theirCount = 12 - h.played[3 - seat];  // their row here holds only the cards shown
      return engine_.chooseCard(k);
    }
    // The Classic procedure plays as player 2 of its own game, whatever the seat here, so the hand
    // goes into row 2 and a card led by the other counts as player 1's.
    Game& g = offstage_.game();
    g.hands[2] = h.rows[seat];
    g.trickLeader = static_cast<std::uint8_t>(led ? 1 : 2);
    g.trickCards[1] = static_cast<std::uint8_t>(led);
    if (!offstage_.run(scelgo_carta_da_giocare(g))) throw MatchEnds{"the card choice waited"};
    return g.chosenCard;
  }

 private:
  SeatKind kind_;
  duel::OffstageGame offstage_;
  expert::Expert engine_;
};

// One match as seen from one seat. Both programs run the same steps, and each message sent here is
// read at the matching step there, so a change in the order of sends and reads must be made for
// both seats alike. Trouble travels as exceptions: play() turns MatchEnds and Refused into a
// result, while Restart goes through it to run().
class NetMatch {
 public:
  NetMatch(PeerLink& link, bool isHost, const PeerOptions& o, const std::function<void(const std::string&)>& line)
      : link_(link),
        options_(o),
        line_(line),
        me_(isHost ? 1 : 2),
        them_(isHost ? 2 : 1),
        seat_(std::make_unique<Seat>(o.seat, seed())) {}

  PeerResult run() {
    // A program started again as often as a person would; each time the match is taken
    // up from what both saved.
    for (int again = 0; again < 20; ++again) {
      try {
        return play();
      } catch (const Restart&) {
        // Said before result_ is cleared, since the name is in it.
        line_(result_.otherName + "'s program was started again");
        match_ = {};
        result_ = {};
        id_ = {};
        now_ = {};
        saved_ = false;
        seat_ = std::make_unique<Seat>(options_.seat, seed());
      }
    }
    result_.problem = "the other program was started again too often";
    line_(result_.problem);
    return result_;
  }

 private:
  // Plays from the names to the end of the match or of the session. `over` decides about the saved
  // file: it is removed when the match was decided or a move refused, and kept when the connection
  // ended, a player left or the hand limit was reached.
  PeerResult play() {
    bool over = false;
    try {
      send(nameMessage(options_.name));
      // The name must be known before takeUpSaved(), which accepts a saved match only against the
      // same player.
      result_.otherName = read(readName(next()));
      line_("playing against " + result_.otherName);
      if (!takeUpSaved()) {
        id_ = link_.match();
        match_.dealer = static_cast<std::uint8_t>(cut());
        match_.gameNumber = 1;
        match_.handNumber = 1;
        // Saved before the first hand, so that a match cut off during that hand can be taken up
        // with the same dealer.
        save();
      }
      for (int hand = 0; hand < kMaxSavedNetworkHands; ++hand) {
        // result_.hands includes the hands of a match taken up: with a limit of 5 and 3 hands
        // already saved, two more are played.
        if (options_.maxHands > 0 && result_.hands >= options_.maxHands) {
          send({MessageType::Bye, {}});
          break;
        }
        if ((over = playHand())) break;
        // The deal passes on before save(), so the saved state names the dealer of the next hand.
        // When the match is over the loop is left first, and neither happens.
        match_.dealer = static_cast<std::uint8_t>(3 - match_.dealer);
        save();
      }
    } catch (const MatchEnds& e) {
      result_.problem = e.why;
    } catch (const Refused& r) {
      ++result_.refused;
      result_.problem = faultText(r.fault);
      over = true;  // a match the other cheated in is not taken up again
    }
    if (!result_.problem.empty()) line_(result_.problem);
    if (options_.storage && saved_) {
      if (over)
        options_.storage->remove(kFile);
      else
        line_("The match is saved: it is taken up when " + options_.name + " and " + result_.otherName + " meet again");
    }
    return result_;
  }

  static constexpr const char* kFile = "network-match";

  // The match saved with this player, when both programs have it: each tells the other
  // what it holds, and both take up the earlier of the two states (one may have saved a
  // hand the other had no time to). True when the match goes on from there.
  bool takeUpSaved() {
    const std::optional<SavedNetworkMatch> mine = savedMatch();
    SavedOffer offer;
    // Without a saved match the empty offer still goes out, because the other program waits for
    // one.
    if (mine) offer = {mine->id, mine->now.hands, mine->before.has_value()};
    send(savedMessage(offer));
    const SavedOffer theirs = read(readSaved(next()));
    if (!mine || theirs.id != offer.id) return false;
    const NetworkMatchState* from = nullptr;
    // Say this side holds 4 hands and the other 3: this side goes back to its `before`, at 3, and
    // the other goes on from its `now`, also at 3. The side that is ahead must have a `before`,
    // and both sides test that same flag, so they reach the same answer. A gap of two hands or
    // more starts a new match.
    if (theirs.hands == offer.hands) from = &mine->now;
    if (theirs.hands + 1 == offer.hands && offer.before) from = &*mine->before;
    if (theirs.hands == offer.hands + 1 && theirs.before) from = &mine->now;
    if (!from) return false;
    const NetworkMatchState& s = *from;
    id_ = mine->id;
    // With now_ and saved_ set as if just written, the next save() can attach this state as its
    // `before`.
    now_ = s;
    result_.hands = s.hands;
    result_.audited = s.audited;
    result_.pointsMine = s.pointsMine;
    result_.pointsTheirs = s.pointsTheirs;
    result_.takenUpAfter = s.hands;
    match_.dealer = static_cast<std::uint8_t>(s.dealer);
    match_.gameNumber = static_cast<std::uint8_t>(s.gameNumber);
    match_.handNumber = s.handNumber;
    for (int g = 1; g <= 3; ++g) {
      for (int p = 1; p <= 2; ++p) match_.gameScores[g][p] = static_cast<std::int16_t>(s.gameScores[g][p]);
      match_.gameWinners[g] = static_cast<std::uint8_t>(s.gameWinners[g]);
    }
    for (int p = 1; p <= 2; ++p) {
      match_.honorsSoFar[p] = static_cast<std::int16_t>(s.honorsSoFar[p]);
      match_.trickPointsSoFar[p] = static_cast<std::int16_t>(s.trickPointsSoFar[p]);
    }
    saved_ = true;
    line_("taking up the match with " + result_.otherName + " at hand " + std::to_string(s.hands + 1) + ", game " +
          std::to_string(s.gameNumber) + " at " + std::to_string(s.gameScores[s.gameNumber][me_]) + " vs " +
          std::to_string(s.gameScores[s.gameNumber][them_]));
    return true;
  }

  // The saved match, when it is one of this seat against this player. A file that cannot
  // be read is kept aside (and said, once: this is read once a match).
  std::optional<SavedNetworkMatch> savedMatch() {
    if (!options_.storage || !options_.storage->exists(kFile)) return std::nullopt;
    std::string error;
    const auto bytes = options_.storage->read(kFile, &error);
    const NetworkMatchReading r = bytes ? parseNetworkMatch(*bytes) : NetworkMatchReading{};
    // A file that could not be read at all and one that does not parse both end here; only the
    // second has a line to name.
    if (!r.match) {
      const auto aside = options_.storage->keepAside(kFile, &error);
      line_("The saved network match could not be read" + (bytes ? " (line " + std::to_string(r.line) + ")" : "") +
            (aside ? "; it is kept as " + *aside : "; " + error));
      return std::nullopt;
    }
    // A readable match of the other seat or against someone else is passed over without a word. It
    // has the same file name as the new match, so the next save() replaces it.
    if (r.match->seat != me_ || r.match->other != result_.otherName) return std::nullopt;
    return r.match;
  }

  // The match as it stands between two hands, written with the state before it.
  void save() {
    // Without storage saved_ stays false, and play() then neither removes a file nor announces
    // one.
    if (!options_.storage) return;
    NetworkMatchState s;
    s.hands = result_.hands;
    s.audited = result_.audited;
    s.pointsMine = result_.pointsMine;
    s.pointsTheirs = result_.pointsTheirs;
    s.dealer = match_.dealer;
    s.gameNumber = match_.gameNumber;
    s.handNumber = match_.handNumber;
    for (int g = 1; g <= 3; ++g) {
      for (int p = 1; p <= 2; ++p) s.gameScores[g][p] = match_.gameScores[g][p];
      s.gameWinners[g] = match_.gameWinners[g];
    }
    for (int p = 1; p <= 2; ++p) {
      s.honorsSoFar[p] = match_.honorsSoFar[p];
      s.trickPointsSoFar[p] = match_.trickPointsSoFar[p];
    }
    SavedNetworkMatch m{id_, me_, result_.otherName, s, std::nullopt};
    // The earlier state goes in only when it is exactly one hand behind. The save after the cut,
    // at 0 hands, has none; the one after the first hand carries the state at 0.
    if (saved_ && now_.hands + 1 == s.hands) m.before = now_;
    std::string error;
    if (options_.storage->write(kFile, formatNetworkMatch(m), &error)) {
      saved_ = true;
      // now_ follows only what was really written. If the write at 4 hands fails, now_ stays at 3,
      // and the save at 5 hands goes out without a `before`, since 3 + 1 is not 5. The match
      // itself goes on.
      now_ = s;
    } else if (!toldWrite_) {
      line_("The match cannot be saved: " + error);
      toldWrite_ = true;
    }
  }

  static std::uint64_t seed() {
    std::uint64_t s;
    randombytes_buf(&s, sizeof s);
    return s;
  }

  Message next() {
    auto m = link_.receive();
    // receive() gives nothing both for a restart and for a lost connection, so the restart is
    // asked for first. Asking also clears the link's flag, without which the link would go on
    // dropping what is sent.
    if (!m && link_.takeRestart()) throw Restart{};
    if (!m) throw MatchEnds{link_.problem()};
    if (m->type == MessageType::Bye) throw MatchEnds{result_.otherName + " left the match"};
    return *m;
  }
  // Unwraps what a message reader returned; an empty value means the message was not of the
  // expected kind or form, and ends the match without removing the saved file.
  template <class T>
  T read(std::optional<T> v) {
    if (!v) throw MatchEnds{problemText(Problem::Malformed)};
    return *v;
  }
  void send(const Message& m) {
    // True from the link does not mean delivered. After a restart it drops the message and still
    // returns true; the following next() is what notices.
    if (!link_.send(m)) throw MatchEnds{link_.problem()};
  }

  // The four rounds of the joint shuffle.
  void shuffle() {
    keys_ = freshKeys();
    if (options_.ownOrder) keys_.order = *options_.ownOrder;
    // Keys and cards belong to one shuffle. Left over from the last one, they would make give()
    // skip keys the other needs and openWith() refuse positions as already open.
    shuffle_ = {};
    revealed_ = {};
    known_ = {};
    // Each layer that arrives must pass isPack() before this program works on it or keeps it for
    // the audit.
    auto take = [this] {
      const Layer l = read(readLayer(next()));
      if (!isPack(l)) throw Refused{HandFault::PackOrderFixed};
      return l;
    };
    // The host makes rounds 1 and 3, the guest 2 and 4, and both end with the same four layers.
    // Round 4 is the pack in play: openWith() opens its positions one by one with a key from each
    // side.
    if (me_ == 1) {
      shuffle_.round1 = lockAndShuffle(plainPack(), keys_);
      send(layerMessage(shuffle_.round1));
      shuffle_.round2 = take();
      shuffle_.round3 = relock(shuffle_.round2, keys_);
      send(layerMessage(shuffle_.round3));
      shuffle_.round4 = take();
    } else {
      shuffle_.round1 = take();
      shuffle_.round2 = lockAndShuffle(shuffle_.round1, keys_);
      send(layerMessage(shuffle_.round2));
      shuffle_.round3 = take();
      shuffle_.round4 = relock(shuffle_.round3, keys_);
      send(layerMessage(shuffle_.round4));
    }
  }

  // Gives the other this program's keys of the positions, so it can open them.
  void give(const std::vector<int>& ps) {
    for (int j : ps) {
      // A key goes out once per shuffle, because the other side refuses a position it has already
      // opened. A card shown in the declarations is therefore played later without a key.
      if (revealed_[me_][j]) continue;
      send(keyMessage(j, keys_.perCard[j]));
      revealed_[me_][j] = keys_.perCard[j];
    }
  }
  // Opens a position with the other's key of it; `from` names the positions it may be.
  CardId openWith(const Message& m, const std::vector<int>& from) {
    const auto [j, key] = read(readKey(m));
    // The list is searched first, so known_ is indexed only with a position that is in it.
    if (std::find(from.begin(), from.end(), j) == from.end() || known_[j])
      throw MatchEnds{problemText(Problem::Malformed)};
    revealed_[them_][j] = key;
    const CardId c = openCard(shuffle_.round4[j], keys_.perCard[j], key);
    // The two keys must give a card, and one not yet seen at another position. Unlike a malformed
    // message this counts as a refused move, which also removes the saved match.
    if (c == 0 || std::find(known_.begin(), known_.end(), c) != known_.end()) throw Refused{HandFault::KeysDoNotOpen};
    known_[j] = c;
    return c;
  }
  void open(const std::vector<int>& ps) {
    // The keys are expected in exactly the order of the list, which is the order in which give()
    // sends them.
    for (int j : ps) openWith(next(), {j});
  }

  // The non-dealer's hand lies at positions 0 to 11, the dealer's at 12 to 23, and the pack at 24
  // to 31.
  std::vector<int> handPositions(int p) const { return positions(p == view_.dealer ? 12 : 0, 12); }
  int positionOf(CardId c) const {
    for (int j = 0; j < kCards; ++j)
      if (known_[j] == c) return j;
    // Not opened by this program.
    return -1;
  }

  // Shows cards of this program's hand to the other: those dealt to it, by their keys.
  void show(const std::vector<CardId>& cards) {
    std::vector<int> ps;
    for (CardId c : cards) {
      const int j = positionOf(c);
      // Positions from 24 on are the pack, whose keys both sides gave in openPack().
      if (j >= 0 && j < 24) ps.push_back(j);
    }
    give(ps);
    for (CardId c : cards) view_.seen.shown[me_] |= expert::bitOf(c);
  }
  // Takes the keys of `count` cards the other shows from its hand.
  void seeShown(int count) {
    // The keys may come in any order, as long as each is for a position in the other's dealt hand
    // that is still closed.
    for (int i = 0; i < count; ++i) {
      const CardId c = openWith(next(), handPositions(them_));
      addCard(view_.rows[them_], c);
      view_.seen.shown[them_] |= expert::bitOf(c);
    }
  }
  int shownFromDeal(const std::vector<CardId>& cards) const {
    int n = 0;
    for (CardId c : cards) n += positionOf(c) >= 0 ? 0 : 1;
    return n;
  }

  // Position 0 is the host's cut and position 1 the guest's; the higher rank deals, and equal
  // ranks call for a new shuffle. All keys are then exchanged and the shuffle audited at once,
  // which costs nothing because this pack is not played.
  int cut() {
    for (int tries = 0; tries < 20; ++tries) {
      shuffle();
      give({0, 1});
      open({0, 1});
      send(keysMessage(keys_));
      const PackKeys theirs = read(readKeys(next()));
      const PackKeys& host = me_ == 1 ? keys_ : theirs;
      const PackKeys& guest = me_ == 1 ? theirs : keys_;
      const ShuffleAudit a = auditShuffle(shuffle_, host, guest);
      if (a.fault == ShuffleFault::HostRound1 || a.fault == ShuffleFault::GuestRound2)
        throw Refused{HandFault::PackOrderFixed};
      // The two keys given for the cut must also be the ones in the full set, or the cards shown
      // were not those of the audited shuffle.
      if (a.fault != ShuffleFault::None || *revealed_[them_][0] != theirs.perCard[0] ||
          *revealed_[them_][1] != theirs.perCard[1])
        throw Refused{HandFault::KeysDoNotOpen};
      const int hostCut = ValCarta(known_[0]), guestCut = ValCarta(known_[1]);
      if (hostCut != guestCut) return hostCut > guestCut ? 1 : 2;
    }
    throw MatchEnds{"twenty cuts of the same rank"};
  }

  // Turns a decision into what is sent: the cards themselves for a poker, only the suit with its
  // total and number of cards for a sum.
  Claim claimOf(const expert::DeclarationChoice& d) {
    const HandRow& row = view_.rows[me_];
    if (d.code == D::TrisOrPoker) {
      const expert::HandFacts f = expert::handFacts(expert::unplayedOf(row));
      return {D::TrisOrPoker, 0, 0, 0, cardsOfRank(row, f.poker)};
    }
    if (d.code == D::White) return {D::White, 0, 0, 0, {}};
    const SuitTotals t = suitTotals(row);
    return {D::SameSuit, static_cast<std::uint8_t>(d.suit), t.total[d.suit], t.count[d.suit], {}};
  }

  void openPack() {
    give(positions(24, 8));
    open(positions(24, 8));
    for (int k = 1; k <= 8; ++k) {
      // Pack positions count from 1 and shuffle positions from 0: position 1 is known_[24],
      // position 8 is known_[31].
      view_.pack[k] = known_[23 + k];
      view_.seen.pack |= expert::bitOf(view_.pack[k]);
    }
    view_.seen.packSeen = true;
  }

  // Player x's exchange after its "White": the pack lies face up and x's hand was shown.
  void exchangeBy(int x) {
    Swaps swaps;
    if (x == me_) {
      line_("exchange by " + options_.name);
      swaps = seat_->exchange(view_, me_, match_);
      std::this_thread::sleep_for(options_.exchangePause);
      send(exchangeMessage(swaps));
    } else {
      swaps = read(readExchange(next()));
    }
    // The pairs are checked and carried out one after another, by the same test for either seat. A
    // swapped position gets the player's number as its mark, so it cannot be used again, not even
    // by the dealer to pick up what the first player put down.
    for (const auto& [given, taken] : swaps) {
      int k = 0;
      for (int i = 1; i <= 8; ++i)
        if (view_.pack[i] == taken) k = i;
      const bool mayTake = k != 0 && (view_.packMarks[k] == kPackOfFiveMark ||
                                      (view_.packMarks[k] == kPackOfThreeMark && x == view_.dealer));
      HandRow& row = view_.rows[x];
      // The hand is tested before the card is looked up below, so the lookup always ends on a real
      // slot.
      if (!mayTake || !holds(row, given)) throw Refused{HandFault::ExchangeNotAllowed};
      *std::find(row.begin() + 1, row.begin() + 13, given) = static_cast<std::uint8_t>(taken);
      view_.pack[k] = given;
      view_.packMarks[k] = std::to_string(x);
    }
    sortHand(view_.rows[x]);
    record_.exchanges[x] = swaps;
    // A white hand was shown in full and the cards taken lay face up, so the whole new hand is
    // known to both.
    view_.seen.shown[x] = expert::unplayedOf(view_.rows[x]);
    view_.seen.pack = 0;
    for (int k = 1; k <= 8; ++k) view_.seen.pack |= expert::bitOf(view_.pack[k]);
  }

  // A claim made here is sent; one made there is read and its shown cards opened.
  Claim claim(int by, const Claim& mine, int answering) {
    Claim c = mine;
    if (by == me_) {
      // The claim goes before the keys, because the reader learns from it how many keys to expect.
      send(claimMessage(c));
      if (c.code == D::White) show(std::vector<CardId>(view_.rows[me_].begin() + 1, view_.rows[me_].begin() + 13));
      if (c.code == D::TrisOrPoker) show(c.cards);
      return c;
    }
    c = read(readClaim(next()));
    // A straight and a show are not played at this table, and Equal only makes sense as the answer
    // to a suit's sum.
    if (!mayAnswer(answering, c.code) || c.code == D::Straight || c.code == D::Show ||
        (c.code == D::Equal && answering != D::SameSuit))
      throw Refused{HandFault::DeclarationUnsupported};
    // Twelve keys follow because the hand is still as dealt: the first player claims before any
    // exchange, and the dealer answers before its own.
    if (c.code == D::White) seeShown(12);
    if (c.code == D::TrisOrPoker) {
      seeShown(static_cast<int>(c.cards.size()));
      // The keys prove which cards were shown; this checks that they are the ones the claim names.
      for (CardId card : c.cards)
        if (!holds(view_.rows[them_], card)) throw Refused{HandFault::DeclarationUnsupported};
    }
    return c;
  }

  // The leader a declares and the dealer d answers. Each program decides only for its own seat;
  // for the other, claim() ignores the value passed in and reads the real one.
  void declarations() {
    const int a = view_.leader, d = view_.dealer;
    MatchState& m = match_;
    Claim mine;
    if (a == me_) mine = claimOf(seat_->declare(view_, me_, m));
    const Claim decl = claim(a, mine, D::None);
    record_.declared = decl;
    Claim answer{D::Ok, 0, 0, 0, {}};
    if (decl.code == D::White) {
      m.honorPoints[a] = static_cast<std::uint8_t>(whiteOutcome(a).points);
      openPack();
      // The first player exchanges before the dealer answers, and the dealer exchanges only if it
      // claims a white too.
      exchangeBy(a);
      if (d == me_ && isWhite(view_.rows[me_])) answer = {D::White, 0, 0, 0, {}};
      answer = claim(d, answer, D::White);
      if (answer.code == D::White) {
        m.honorPoints[d] = static_cast<std::uint8_t>(whiteOutcome(d).points);
        exchangeBy(d);
      }
    } else if (decl.code == D::TrisOrPoker) {
      const CardId poker = decl.cards.front();
      if (d == me_) {
        // The answer's set search: a poker, else a tris, as the computer looks for one.
        SetFound f = findSet(view_.rows[me_], 4, 0);
        if (f.count != 4) f = findSet(view_.rows[me_], 3, 0);
        const CardId set = f.slot ? view_.rows[me_][f.slot] : 0;
        // The dealer shows a set only when it beats the poker. A weaker one stays hidden behind a
        // plain Ok, which gives the points to the leader.
        if (set && setOutcome(4, poker, f.count, set).winner == 2)
          answer = {D::TrisOrPoker, 0, 0, 0, cardsOfRank(view_.rows[me_], set)};
      }
      answer = claim(d, answer, D::TrisOrPoker);
      const int size = static_cast<int>(answer.cards.size());
      if (answer.code == D::TrisOrPoker) {
        // An answer from the other side is held to the same rule: a set that does not win is
        // refused.
        if (setOutcome(4, poker, size, answer.cards.front()).winner != 2)
          throw Refused{HandFault::DeclarationUnsupported};
        m.honorPoints[d] = trisPoints[size == 4 ? 4 : 3];
      } else {
        m.honorPoints[a] = trisPoints[4];
      }
    } else {
      if (d == me_) {
        const SumAnswer s = seat_->answerSum(view_, me_, decl.sum);
        const SuitTotals t = suitTotals(view_.rows[me_]);
        if (s.code != D::Ok)
          answer = {static_cast<std::uint8_t>(s.code),
                    static_cast<std::uint8_t>(s.suit),
                    t.total[s.suit],
                    t.count[s.suit],
                    {}};
      }
      answer = claim(d, answer, D::SameSuit);
      // Equal must repeat the declared sum and NotEnough must exceed it: against 30, Equal has to
      // say 30 and NotEnough at least 31.
      if (answer.code == D::Equal && answer.sum != decl.sum) throw Refused{HandFault::DeclarationUnsupported};
      if (answer.code == D::NotEnough && answer.sum <= decl.sum) throw Refused{HandFault::DeclarationUnsupported};
      // Winner 1 is the declaring leader and 2 the answering dealer, not seats 1 and 2. With any
      // other result nobody gets honor points.
      const Outcome o = sumOutcome(decl.sum, decl.count, answer.sum, answer.count);
      if (o.winner == 1) m.honorPoints[a] = static_cast<std::uint8_t>(o.points);
      if (o.winner == 2) m.honorPoints[d] = static_cast<std::uint8_t>(o.points);
    }
    record_.answered = answer;
  }

  // A card of player p in this trick: chosen here, or read with the key that shows it.
  CardId card(int p, CardId led) {
    if (p == me_) {
      const CardId c = seat_->play(view_, me_, led, match_);
      std::this_thread::sleep_for(options_.pause);
      // The key goes ahead of the card, so that the other side has the card in its row when it
      // checks that it is held. Cards taken from the pack need none.
      if (const int j = positionOf(c); j >= 0 && j < 24) give({j});
      send(cardMessage(c));
      return c;
    }
    for (;;) {
      const Message msg = next();
      // Keys that come before the card fill the other's row; the first message of another type has
      // to be the card.
      if (msg.type == MessageType::Key) {
        addCard(view_.rows[them_], openWith(msg, handPositions(them_)));
        continue;
      }
      const CardId c = read(readCard(msg));
      if (!holds(view_.rows[them_], c)) throw Refused{HandFault::CardNotHeld};
      return c;
    }
  }

  // The non-dealer leads all twelve tricks, whoever wins them.
  void tricks() {
    const int L = view_.leader, F = view_.dealer;
    for (int t = 0; t < 12; ++t) {
      const CardId lead = card(L, 0);
      markPlayed(view_.rows[L], lead);
      ++view_.played[L];
      const CardId answer = card(F, lead);
      // Checked before the answer is marked as played, and only for this program's own card: the
      // other's hand may still be partly hidden here, and its tricks go into the record for the
      // audit.
      if (F == me_ && !mayPlay(view_.rows[F], lead, answer))
        throw MatchEnds{"this program broke the duty to follow suit"};
      markPlayed(view_.rows[F], answer);
      ++view_.played[F];
      // Not following suit shows that the dealer has none left of the suit led. Bit suit - 1
      // records it: suit 3 sets the value 4.
      if (Seme(answer) != Seme(lead)) view_.seen.voids[F] |= static_cast<std::uint8_t>(1 << (Seme(lead) - 1));
      ++view_.tricks[trickWinnerOf(L, lead, answer)];
      record_.tricks.emplace_back(lead, answer);
    }
  }

  // Plays and audits one hand; true when the match is over.
  bool playHand() {
    MatchState& m = match_;
    m.handScores = {};
    m.honorPoints = {};
    m.cardsTaken = {};
    m.trickPoints.clear();
    view_ = {};
    view_.dealer = m.dealer;
    view_.leader = 3 - m.dealer;
    record_ = {};
    record_.dealer = m.dealer;
    record_.hostPlayer = 1;

    shuffle();
    // Each side gives its keys for the other's hand and keeps back those for its own, so a hand
    // can be opened by its holder alone until cards are shown or played.
    give(handPositions(them_));
    open(handPositions(me_));
    for (int s = 1; s <= 12; ++s) view_.rows[me_][s] = static_cast<std::uint8_t>(known_[handPositions(me_)[s - 1]]);
    sortHand(view_.rows[me_]);
    // Pack positions 1 to 5 are open to both players, 6 to 8 to the dealer only.
    for (int k = 1; k <= 8; ++k) view_.packMarks[k] = k <= 5 ? kPackOfFiveMark : kPackOfThreeMark;

    declarations();
    tricks();

    // The full keys open every card, so they are sent only after the last trick.
    send(keysMessage(keys_));
    std::array<PackKeys, 3> keys;
    keys[me_] = keys_;
    keys[them_] = read(readKeys(next()));
    record_.shuffle = shuffle_;
    record_.revealed = revealed_;
    const HandAudit audit = auditHand(record_, keys);
    // Counted before the verdict, so a refused hand raises `hands` but not `audited`, and the
    // throw leaves it without a score.
    ++result_.hands;
    if (audit.fault != HandFault::None) throw Refused{audit.fault};
    ++result_.audited;

    for (int p = 1; p <= 2; ++p) {
      // A trick is two cards: 7 tricks against 5 make 14 cards against 10.
      m.cardsTaken[p] = static_cast<std::uint8_t>(2 * view_.tricks[p]);
      m.trickPoints(p, m.handNumber) = static_cast<float>(view_.tricks[p]);
    }
    m.turnPlayer = m.dealer;
    scoreHand(m);
    const int g = m.gameNumber;
    for (int p = 1; p <= 2; ++p)
      m.gameScores[g][p] = static_cast<std::int16_t>(m.gameScores[g][p] + m.handScores[p][TOTAL]);
    result_.pointsMine += m.handScores[me_][TOTAL];
    result_.pointsTheirs += m.handScores[them_][TOTAL];
    char buf[200];
    // A line that long names would stretch beyond the buffer is cut at 199 characters.
    std::snprintf(buf, sizeof buf, "hand %d: %s deals, audited, %d vs %d, game %d at %d vs %d", result_.hands,
                  m.dealer == me_ ? options_.name.c_str() : result_.otherName.c_str(), m.handScores[me_][TOTAL],
                  m.handScores[them_][TOTAL], g, m.gameScores[g][me_], m.gameScores[g][them_]);
    line_(buf);

    const int w = gameWinner(g, m.gameScores[g][1], m.gameScores[g][2]);
    // Nobody has won the game yet, so the next hand belongs to the same one.
    if (w == 0) {
      ++m.handNumber;
      return false;
    }
    m.gameWinners[g] = static_cast<std::uint8_t>(w);
    if (matchOutcome(g, m.gameWinners) == MatchOutcome::MatchOver) return true;
    ++m.gameNumber;
    m.handNumber = 1;
    return false;
  }

  PeerLink& link_;
  PeerOptions options_;
  // Held by reference: the caller's function must outlive this object.
  const std::function<void(const std::string&)>& line_;
  int me_, them_;
  std::unique_ptr<Seat> seat_;  // made afresh when the match begins again, without the cut-off hand
  MatchState match_;
  View view_;
  HandRecord record_;
  PackKeys keys_;
  ShuffleRecord shuffle_;
  // By seat, then position: the keys this program gave away under me_, those it received under
  // them_. The audit compares them with the full keys.
  std::array<std::array<std::optional<Scalar>, kCards>, 3> revealed_{};
  std::array<CardId, kCards> known_{};  // the card at each position, once opened here
  PeerResult result_;
  MatchId id_{};
  NetworkMatchState now_;  // as last saved
  bool saved_ = false, toldWrite_ = false;
};

}  // namespace

PeerResult playNetworkMatch(PeerLink& link, bool isHost, const PeerOptions& options,
                            const std::function<void(const std::string&)>& line) {
  return NetMatch(link, isHost, options, line).run();
}

}  // namespace rov::peer
