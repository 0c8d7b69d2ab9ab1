// The network seat, move by move in the order both programs run them: the cut and every
// deal from the joint pack, each card opened only to whom the rules show it, the
// declaration and its answer, the exchange after "White", twelve tricks, then both reveal
// their keys and each checks the whole hand before it is scored.
#include "seat/net_seat.h"

#include <algorithm>
#include <utility>

#include "base/card_drawing.h"
#include "base/shuffle.h"
#include "base/table_words.h"
#include "base/translatable.h"
#include "deal/deal.h"
#include "declarations/declaration_turns.h"
#include "declarations/showing.h"
#include "exchange/exchange.h"
#include "rules/combinations.h"
#include "rules/hand_sort.h"

namespace rov {

using namespace net;
using D = Declaration;

namespace {

constexpr const char* kWaitCut = QT_TRANSLATE_NOOP("rov", "Waiting for %1 to cut");
constexpr const char* kWaitDeal = QT_TRANSLATE_NOOP("rov", "Waiting for %1 to shuffle");
constexpr const char* kWaitDeclare = QT_TRANSLATE_NOOP("rov", "Waiting for %1 to declare");
constexpr const char* kWaitAnswer = QT_TRANSLATE_NOOP("rov", "Waiting for %1 to answer");
constexpr const char* kWaitExchange = QT_TRANSLATE_NOOP("rov", "Waiting for %1 to exchange");
constexpr const char* kWaitPlay = QT_TRANSLATE_NOOP("rov", "Waiting for %1 to play");
constexpr const char* kWaitCheck = QT_TRANSLATE_NOOP("rov", "Waiting for %1 to check the hand");

std::vector<int> positions(int first, int count) {
  std::vector<int> v;
  for (int j = first; j < first + count; ++j) v.push_back(j);
  return v;
}

int slotOf(const HandRow& row, CardId c) {
  for (int s = 1; s <= 12; ++s)
    if (row[s] == c) return s;
  return 0;
}

int packPlaceOf(const Game& g, CardId c) {
  for (int k = 1; k <= 8; ++k)
    if (g.tablePack[k] == c) return k;
  return 0;
}

void paintCard(Game& g, int c, double x, double y) { g.table.drawCard(c, x, y, g.cardWidth, g.cardHeight); }

}  // namespace

NetSeat::NetSeat(MessageLine& line, bool isHost, std::function<void(const std::string&)> ended)
    : line_(line), isHost_(isHost), ended_(std::move(ended)) {}

// --- the line ---

void NetSeat::send(const Message& m) { line_.send(m); }

Task<> NetSeat::end(Game& g, std::string why) {
  if (!over_) {
    over_ = true;
    why_ = why;
    waiting_ = nullptr;
    if (ended_) ended_(why_);
  }
  // The owner ends the match; until then the game waits here, with nothing to do.
  co_await g.waitUntil([] { return false; });
}

Task<> NetSeat::refuse(Game& g, HandFault f) { co_await end(g, g.table.translated(faultText(f).c_str())); }

Task<> NetSeat::next(Game& g, Message& out, const char* waiting) {
  // Only a wait that suspends is told: most messages are there already.
  bool told = false;
  for (;;) {
    std::optional<Message> m = line_.take();
    if (m && m->type == MessageType::Bye) {
      std::string why =
          fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "%1 left the match")), {g.playerNames[2]});
      co_await end(g, why);
    }
    if (m) {
      waiting_ = nullptr;
      if (told && waitingChanged) waitingChanged();
      out = std::move(*m);
      co_return;
    }
    std::string gone = line_.gone();
    if (!gone.empty()) co_await end(g, gone);
    waiting_ = waiting;
    if (!told && waitingChanged) waitingChanged();
    told = true;
    // The line pokes the waiter when a message arrives or the connection changes.
    co_await g.waitUntil([this] { return line_.ready(); });
  }
}

std::string NetSeat::waitingText(const Game& g) const {
  if (over_) return {};
  if (line_.reconnecting()) return g.table.translated(QT_TRANSLATE_NOOP("rov", "Connection lost, reconnecting…"));
  if (!waiting_) return {};
  return fillPattern(g.table.translated(waiting_), {g.playerNames[2]});
}

// --- the joint pack ---

std::vector<int> NetSeat::positionsOf(const Game& g, int player) const {
  return positions(player == g.dealer ? 12 : 0, 12);  // the dealer's adversary gets deck(1..12)
}

int NetSeat::positionOf(CardId c) const {
  for (int j = 0; j < kCards; ++j)
    if (known_[j] == c) return j;
  return -1;
}

Task<> NetSeat::jointShuffle(Game& g) {
  keys_ = freshKeys();
  shuffle_ = {};
  revealed_ = {};
  known_ = {};
  Layer* theirs[2] = {&shuffle_.round2, &shuffle_.round4};
  if (!isHost_) {
    theirs[0] = &shuffle_.round1;
    theirs[1] = &shuffle_.round3;
  }
  for (int round = 0; round < 2; ++round) {
    if (isHost_) {
      Layer& mine = round == 0 ? shuffle_.round1 : shuffle_.round3;
      mine = round == 0 ? lockAndShuffle(plainPack(), keys_) : relock(shuffle_.round2, keys_);
      send(layerMessage(mine));
    }
    Message m;
    co_await next(g, m, kWaitDeal);
    const std::optional<Layer> l = readLayer(m);
    if (!l) co_await end(g, problemText(Problem::Malformed));
    if (!isPack(*l)) co_await refuse(g, HandFault::PackOrderFixed);
    *theirs[round] = *l;
    if (!isHost_) {
      Layer& mine = round == 0 ? shuffle_.round2 : shuffle_.round4;
      mine = round == 0 ? lockAndShuffle(shuffle_.round1, keys_) : relock(shuffle_.round3, keys_);
      send(layerMessage(mine));
    }
  }
}

void NetSeat::give(const std::vector<int>& ps) {
  for (int j : ps) {
    if (revealed_[1][j]) continue;
    send(keyMessage(j, keys_.perCard[j]));
    revealed_[1][j] = keys_.perCard[j];
  }
}

Task<> NetSeat::openWith(Game& g, const Message& m, const std::vector<int>& from, CardId& card) {
  const std::optional<std::pair<int, Scalar>> k = readKey(m);
  if (!k || std::find(from.begin(), from.end(), k->first) == from.end() || known_[k->first])
    co_await end(g, problemText(Problem::Malformed));
  const auto& [j, key] = *k;
  revealed_[2][j] = key;
  const CardId c = openCard(shuffle_.round4[j], keys_.perCard[j], key);
  if (c == 0 || std::find(known_.begin(), known_.end(), c) != known_.end())
    co_await refuse(g, HandFault::KeysDoNotOpen);
  known_[j] = c;
  card = c;
}

Task<> NetSeat::open(Game& g, const std::vector<int>& ps, const char* waiting) {
  for (int j : ps) {
    Message m;
    co_await next(g, m, waiting);
    CardId c = 0;
    const std::vector<int> only(1, j);
    co_await openWith(g, m, only, c);
  }
}

// --- the cards of the other's hand on this table ---

void NetSeat::markPack(Game& g) {
  for (int k = 1; k <= 8; ++k) g.carta[g.tablePack[k]].mark = k <= 5 ? kPackOfFiveMark : kPackOfThreeMark;
}

// The card is in the other's hand: it takes the place of a stand-in there, which goes to
// the pack's place it held.
void NetSeat::placeTheirs(Game& g, CardId c) {
  theirsKnown_[c] = true;
  if (slotOf(g.hands[2], c)) return;
  const int k = packPlaceOf(g, c);
  for (int s = 1; s <= 12 && k; ++s) {
    const int standIn = g.hands[2][s];
    if (standIn < 1 || standIn > kCards || theirsKnown_[standIn]) continue;
    std::swap(g.hands[2][s], g.tablePack[k]);
    g.carta[c].mark = kComputerMark;
    markPack(g);
    return;
  }
}

// The pack's place k holds card c.
void NetSeat::placeInPack(Game& g, int k, CardId c) {
  if (g.tablePack[k] == c) return;
  if (const int k2 = packPlaceOf(g, c)) {
    std::swap(g.tablePack[k], g.tablePack[k2]);
  } else if (const int s = slotOf(g.hands[2], c)) {
    std::swap(g.hands[2][s], g.tablePack[k]);
    g.carta[g.hands[2][s]].mark = kComputerMark;
  }
  markPack(g);
}

// The other declared a suit without showing it: no stand-in of that suit lies in its row,
// so the table shows none of that suit as its cards.
void NetSeat::keepSuitHidden(Game& g, int suit) {
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[2][s];
    if (c < 1 || c > kCards || theirsKnown_[c] || Seme(c) != suit) continue;
    for (int k = 1; k <= 8; ++k)
      if (Seme(g.tablePack[k]) != suit) {
        std::swap(g.hands[2][s], g.tablePack[k]);
        g.carta[g.hands[2][s]].mark = kComputerMark;
        break;
      }
  }
  markPack(g);
}

// --- the cut and the deal ---

Task<> NetSeat::cut(Game& g) {
  co_await jointShuffle(g);
  const std::vector<int> cutPositions = positions(0, 2);
  give(cutPositions);
  co_await open(g, cutPositions, kWaitCut);
  send(keysMessage(keys_));
  Message m;
  co_await next(g, m, kWaitCut);
  const std::optional<PackKeys> theirs = readKeys(m);
  if (!theirs) co_await end(g, problemText(Problem::Malformed));
  const PackKeys& host = isHost_ ? keys_ : *theirs;
  const PackKeys& guest = isHost_ ? *theirs : keys_;
  const ShuffleAudit a = auditShuffle(shuffle_, host, guest);
  if (a.fault == ShuffleFault::HostRound1 || a.fault == ShuffleFault::GuestRound2)
    co_await refuse(g, HandFault::PackOrderFixed);
  if (a.fault != ShuffleFault::None || *revealed_[2][0] != theirs->perCard[0] || *revealed_[2][1] != theirs->perCard[1])
    co_await refuse(g, HandFault::KeysDoNotOpen);
  // The host cuts the first card, the guest the second; the user's comes from the click.
  const CardId mine = known_[isHost_ ? 0 : 1], other = known_[isHost_ ? 1 : 0];
  if (!isPack(g.deck)) g.deck = packStartingWith({});  // the places of the cards not cut are of no weight
  const auto put = [&g](int at, CardId c) {
    for (int i = 1; i <= kCards; ++i)
      if (g.deck[i] == c) std::swap(g.deck[i], g.deck[at]);
  };
  put(g.cutPosition, other);
  put(g.cutPosition + 2, mine);
  g.chosenCard = static_cast<std::uint8_t>(other);
  cutDone_ = ValCarta(mine) != ValCarta(other);
}

Task<> NetSeat::userCut(Game&, int) { co_return; }

Task<> NetSeat::shuffle(Game& g) {
  if (!cutDone_) co_return;  // a cut's pack is shuffled by the cut itself
  co_await jointShuffle(g);
  give(positionsOf(g, 2));
  co_await open(g, positionsOf(g, 1), kWaitDeal);
  // The user's cards where the deal takes them; stand-ins everywhere else.
  std::vector<CardId> standIns;
  for (int c = 1; c <= kCards; ++c)
    if (positionOf(c) < 0) standIns.push_back(c);
  std::size_t next = 0;
  for (int j = 0; j < kCards; ++j) g.deck[j + 1] = static_cast<std::int16_t>(known_[j] ? known_[j] : standIns[next++]);
  theirsKnown_ = {};
  packOpen_ = false;
  lead_ = 0;
  for (int k = 1; k <= 8; ++k) packMarks_[k] = k <= 5 ? kPackOfFiveMark : kPackOfThreeMark;
  record_ = {};
  record_.dealer = g.dealer;
  record_.hostPlayer = isHost_ ? 1 : 2;
}

// --- declarations ---

void NetSeat::show(const std::vector<CardId>& cards) {
  std::vector<int> ps;
  for (CardId c : cards)
    if (const int j = positionOf(c); j >= 0 && j < 24) ps.push_back(j);
  give(ps);
}

Task<> NetSeat::openPack(Game& g) {
  if (packOpen_) co_return;
  packOpen_ = true;
  give(positions(24, 8));
  co_await open(g, positions(24, 8), kWaitDeclare);
  for (int k = 1; k <= 8; ++k) placeInPack(g, k, known_[23 + k]);
}

// A claim of the other, read with the keys of the cards it shows.
Task<> NetSeat::readClaim(Game& g, int answering, Claim& c) {
  Message m;
  co_await next(g, m, answering == D::None ? kWaitDeclare : kWaitAnswer);
  const std::optional<Claim> read = net::readClaim(m);
  if (!read) co_await end(g, problemText(Problem::Malformed));
  c = *read;
  if (!mayAnswer(answering, c.code) || c.code == D::Straight || c.code == D::Show ||
      (c.code == D::Equal && answering != D::SameSuit) || (c.code == D::TrisOrPoker && c.cards.empty()))
    co_await refuse(g, HandFault::DeclarationUnsupported);
  const int shown = c.code == D::White ? 12 : c.code == D::TrisOrPoker ? static_cast<int>(c.cards.size()) : 0;
  for (int i = 0; i < shown; ++i) {
    Message k;
    co_await next(g, k, kWaitAnswer);
    CardId card = 0;
    co_await openWith(g, k, positionsOf(g, 2), card);
    placeTheirs(g, card);
  }
  for (CardId card : c.cards)
    if (card < 1 || card > kCards || !theirsKnown_[card]) co_await refuse(g, HandFault::DeclarationUnsupported);
  if (c.code == D::TrisOrPoker && c.cards.size() != 4 && answering == D::None)
    co_await refuse(g, HandFault::DeclarationUnsupported);
  sortHand(g.hands[2]);
}

// The other's "White": its hand face up, ten honours, the pack face up and its exchange.
Task<> NetSeat::theirWhite(Game& g, bool answering) {
  g.declarationCode[2] = D::White;
  co_await Scopro_Tutte(g);
  if (answering) co_await g.ritardo(12);
  scoreHonors(g, 2, kWhitePoints);
  g.TxtPlayer[2].text = declarationWord(g.table, D::White);
  if (!answering) co_await g.ritardo(12);
  co_await openPack(g);
  co_await Scopro_Mazzo(g);
  co_await Scambio_Carte(g, 2);
  OrdMieCarte(g, 2);
  g.shownCards[2] = 0;
  for (int s = 1; s <= 12; ++s)
    if (inHand(g.hands[2][s])) g.shownCards[2] |= std::uint32_t{1} << (g.hands[2][s] - 1);
}

Task<> NetSeat::declarationTurn(Game& g) {
  const int mine = g.declarationCode[1];
  Claim c;
  co_await readClaim(g, mine, c);
  if (mine == D::None) {
    record_.declared = c;
    switch (c.code) {
      case D::White: co_await theirWhite(g, false); break;
      case D::SameSuit:
        g.declarationCode[2] = D::SameSuit;
        g.computerSuit = c.suit;
        g.declaredSum[2] = c.sum;
        g.computerSuitCount = c.count;
        g.TxtPlayer[2].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "1^ same suit %1"), c.sum);
        keepSuitHidden(g, c.suit);
        break;
      default:  // a poker
        g.declaredSetCard = static_cast<std::uint8_t>(c.cards.front());
        g.setCount[2] = 4;
        g.declarationCode[2] = D::TrisOrPoker;
        g.TxtPlayer[2].text = setText(g.table, 4, g.declaredSetCard);
        g.honorPoints[2] = trisPoints[4];
        break;
    }
    co_return;
  }
  record_.answered = c;
  switch (mine) {
    case D::White:
      if (c.code == D::White) {
        co_await theirWhite(g, true);
      } else {
        g.declarationCode[2] = D::Ok;
        g.TxtPlayer[2].text = declarationWord(g.table, D::Ok);
      }
      break;
    case D::SameSuit:
      if (c.code == D::NotEnough) {
        if (c.sum <= g.declaredSum[1]) co_await refuse(g, HandFault::DeclarationUnsupported);
        g.computerSuit = c.suit;
        co_await g.ritardo(12);
        g.declaredSum[2] = c.sum;
        g.declarationCode[2] = D::NotEnough;
        g.TxtPlayer[2].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "Not enough %1"), c.sum);
        g.TxtPoint[1].text = honorsText(g.table, 0);
        scoreHonors(g, 2, c.count);
      } else if (c.code == D::Equal) {
        if (c.sum != g.declaredSum[1]) co_await refuse(g, HandFault::DeclarationUnsupported);
        g.computerSuit = c.suit;
        g.declarationCode[2] = D::Equal;
        g.TxtPlayer[2].text = withNumber(g.table, QT_TRANSLATE_NOOP("rov", "Equal %1"), c.sum);
        co_await g.ritardo(12);
      } else {
        g.declarationCode[2] = D::Ok;
        g.TxtPlayer[2].text = declarationWord(g.table, D::Ok);
        scoreHonors(g, 1, g.selectedCount);
      }
      break;
    default: {  // the user's poker
      const int size = static_cast<int>(c.cards.size());
      if (c.code == D::TrisOrPoker) {
        const Outcome o = setOutcome(g.setCount[1], g.declaredSetCard, size, c.cards.front());
        if (o.winner != 2) co_await refuse(g, HandFault::DeclarationUnsupported);
        g.TxtPlayer[2].text = setText(g.table, size, c.cards.front());
        scoreHonors(g, 2, o.points);
        co_await Scopro_Tris(g, c.cards.front());
        co_await g.ritardo(12);
      } else {
        scoreHonors(g, 1, trisPoints[4]);
        g.declarationCode[2] = D::Ok;
        g.TxtPlayer[2].text = declarationWord(g.table, D::Ok);
      }
      break;
    }
  }
}

bool NetSeat::carriesDeclaration(int code, int cards) const {
  // Declared first across the network: "White", a suit sum or a poker.
  return code == D::White || code == D::SameSuit || (code == D::TrisOrPoker && cards == 4);
}

Task<> NetSeat::userDeclared(Game& g) {
  const int code = g.declarationCode[1], theirs = g.declarationCode[2];
  Claim c{static_cast<std::uint8_t>(code), 0, 0, 0, {}};
  std::vector<CardId> raised(g.workCards.begin() + 1, g.workCards.begin() + 1 + g.selectedCount);
  if (code == D::SameSuit || code == D::Equal || code == D::NotEnough) {
    c.suit = Seme(g.workCards[1]);
    c.sum = g.declaredSum[1];
    c.count = g.selectedCount;
  } else if (code == D::TrisOrPoker || code == D::Show) {
    c.code = D::TrisOrPoker;
    c.cards = raised;
    // Shown against a poker only when it beats it; else the poker stands.
    if (theirs == D::TrisOrPoker &&
        setOutcome(4, g.declaredSetCard, static_cast<int>(raised.size()), raised.front()).winner != 2)
      c = {D::Ok, 0, 0, 0, {}};
  }
  if (theirs == D::None)
    record_.declared = c;
  else
    record_.answered = c;
  send(claimMessage(c));
  if (c.code == D::White) {
    before_ = g.hands[1];
    show(std::vector<CardId>(g.hands[1].begin() + 1, g.hands[1].begin() + 13));
    co_await openPack(g);
  }
  if (c.code == D::TrisOrPoker) show(c.cards);
}

// --- the exchange ---

Task<> NetSeat::exchange(Game& g) {
  Message m;
  co_await next(g, m, kWaitExchange);
  const auto swaps = readExchange(m);
  if (!swaps) co_await end(g, problemText(Problem::Malformed));
  for (const auto& [given, taken] : *swaps) {
    const int k = packPlaceOf(g, taken), s = slotOf(g.hands[2], given);
    const bool mayTake =
        k != 0 && (packMarks_[k] == kPackOfFiveMark || (packMarks_[k] == kPackOfThreeMark && g.dealer == 2));
    if (!mayTake || s == 0) co_await refuse(g, HandFault::ExchangeNotAllowed);
    packMarks_[k] = "2";
  }
  record_.exchanges[2] = *swaps;
  // As the computer's exchange is seen: the cards it gives lifted, then each swapped.
  const double w = g.cardWidth, h = g.cardHeight;
  co_await g.ritardo(6);
  for (const auto& [given, taken] : *swaps) {
    const double x = slotX(g, slotOf(g.hands[2], given));
    eraseRect(g, x, kComputerRowY, x + w, kComputerRowY + h);
    paintCard(g, given, x, kComputerRowY + 10);
  }
  co_await g.ritardo(10);
  for (const auto& [given, taken] : *swaps) {
    const int s = slotOf(g.hands[2], given), k = packPlaceOf(g, taken);
    const double x = slotX(g, s);
    eraseRect(g, x, kComputerRowY + 10, x + w, kComputerRowY + 10 + h);
    paintCard(g, taken, x, kComputerRowY);
    paintCard(g, given, packX(g, k), packRowY(g, k));
    std::swap(g.hands[2][s], g.tablePack[k]);
    theirsKnown_[taken] = true;
    theirsKnown_[given] = false;
    co_await g.ritardo(10);
  }
}

Task<> NetSeat::userExchanged(Game& g) {
  std::vector<CardId> given, taken;
  for (int s = 1; s <= 12; ++s) {
    if (!slotOf(g.hands[1], before_[s])) given.push_back(before_[s]);
    if (!slotOf(before_, g.hands[1][s])) taken.push_back(g.hands[1][s]);
  }
  std::vector<std::pair<CardId, CardId>> swaps;
  for (std::size_t i = 0; i < given.size() && i < taken.size(); ++i) swaps.emplace_back(given[i], taken[i]);
  for (const auto& [out, in] : swaps) packMarks_[packPlaceOf(g, out)] = "1";
  record_.exchanges[1] = swaps;
  send(exchangeMessage(swaps));
  co_return;
}

// --- the tricks ---

void NetSeat::recordCard(CardId c) {
  if (lead_ == 0) {
    lead_ = c;
    return;
  }
  record_.tricks.emplace_back(lead_, c);
  lead_ = 0;
}

Task<> NetSeat::card(Game& g) {
  CardId c = 0;
  for (;;) {
    Message m;
    co_await next(g, m, kWaitPlay);
    if (m.type == MessageType::Key) {
      CardId opened = 0;
      co_await openWith(g, m, positionsOf(g, 2), opened);
      placeTheirs(g, opened);
      continue;
    }
    const std::optional<CardId> read = readCard(m);
    if (!read) co_await end(g, problemText(Problem::Malformed));
    c = *read;
    break;
  }
  const int s = c >= 1 && c <= kCards && theirsKnown_[c] ? slotOf(g.hands[2], c) : 0;
  if (s == 0) co_await refuse(g, HandFault::CardNotHeld);
  g.hands[2][s] = static_cast<std::uint8_t>(c + kPlayed);
  g.chosenCard = static_cast<std::uint8_t>(c);
  recordCard(c);
}

Task<> NetSeat::userPlayed(Game&, int card) {
  if (const int j = positionOf(static_cast<CardId>(card)); j >= 0 && j < 24) give({j});
  send(cardMessage(static_cast<CardId>(card)));
  recordCard(static_cast<CardId>(card));
  co_return;
}

// --- the hand's check and the result ---

Task<> NetSeat::handPlayed(Game& g) {
  send(keysMessage(keys_));
  Message m;
  co_await next(g, m, kWaitCheck);
  const std::optional<PackKeys> theirs = readKeys(m);
  if (!theirs) co_await end(g, problemText(Problem::Malformed));
  std::array<PackKeys, 3> keys;
  keys[1] = keys_;
  keys[2] = *theirs;
  record_.shuffle = shuffle_;
  record_.revealed = revealed_;
  const HandAudit audit = auditHand(record_, keys);
  if (audit.fault != HandFault::None) co_await refuse(g, audit.fault);
  ++audited_;
}

Task<> NetSeat::agreeReplay(Game& g, bool& agreed) {
  agreed = false;
  co_await g.messageBox(
      g.table.translated(QT_TRANSLATE_NOOP("rov", "A hand is not replayed in a match against a person.")));
}

Task<> NetSeat::userContinues(Game& g, bool continues) {
  if (continues) co_return;
  send({MessageType::Bye, {}});  // a new match: this one ends for both
  co_await end(g, {});
}

}  // namespace rov
