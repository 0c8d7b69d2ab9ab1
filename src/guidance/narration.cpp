// The narrator: the state compared from look to look, and the sentences for what changed.
#include "guidance/narration.h"

#include <algorithm>

#include "base/card_drawing.h"
#include "base/table_words.h"
#include "base/translatable.h"
#include "declarations/user_input.h"
#include "rules/hand_scoring.h"
#include "scoring/sheet_reading.h"

namespace rov {

namespace {

std::string tr(const Game& g, const char* pattern) { return g.table.translated(pattern); }

std::string said(const Game& g, const char* pattern, std::initializer_list<std::string> parts) {
  return fillPattern(g.table.translated(pattern), parts);
}

const std::string& name(const Game& g, int p) { return g.playerNames[static_cast<std::size_t>(p)]; }

bool onTable(const Game& g, int c) { return c >= 1 && c <= kCards && g.carta[c].left != kAway; }

// A list of cards: "Ace of Hearts, Seven of Hearts".
std::string cardList(const Game& g, const std::vector<int>& cards) {
  std::string s;
  for (int c : cards) s += (s.empty() ? "" : ", ") + cardName(g.table, c);
  return s;
}

// The declaration box in words: the design's "1^ same suit 47" reads as what it means.
std::string spokenDeclaration(const Game& g, const std::string& box) {
  static const std::pair<const char*, const char*> words[] = {
      {"1^ same suit", QT_TRANSLATE_NOOP("rov", "first of honours, same suit,")},
      {"2^ straight", QT_TRANSLATE_NOOP("rov", "second of honours, straight")},
      {"3^ tris or poker", QT_TRANSLATE_NOOP("rov", "third of honours, tris or poker")}};
  std::string text = box;
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  for (const auto& [design, spoken] : words)
    if (text.rfind(design, 0) == 0) return tr(g, spoken) + text.substr(std::string(design).size());
  return text;
}

int tricksOf(const NarratedState& s, int p) { return s.taken[static_cast<std::size_t>(p)] / 2; }

}  // namespace

NarratedState narratedState(const Game& g) {
  NarratedState s;
  s.phase = g.phase;
  s.dealer = g.dealer;
  if (g.phase == kDealerChoicePhase)
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= kCards; ++c)
        if (g.carta[c].left == g.playerPosX[p] && g.carta[c].top == g.playerPosY[p] && onTable(g, c)) s.cut[p] = c;
  for (int p = 1; p <= 2; ++p) {
    // The box as it reads; a choice the box does not show (the answer to a set) by its word.
    if (g.TxtPlayer[p].visible) s.declaration[p] = g.TxtPlayer[p].text;
    if (g.TxtPlayer[p].visible && s.declaration[p].empty() && g.declarationCode[p] != 0)
      s.declaration[p] = std::string(declarationWords[g.declarationCode[p]]);
    if (g.TxtPoint[p].visible && g.phase != kTrickPhase) s.points[p] = g.TxtPoint[p].text;
    s.shown[p] = g.shownCards[p];
    s.trick[p] = g.phase == kTrickPhase ? g.trickCards[p] : 0;
    s.taken[p] = g.cardsTaken[p];
  }
  s.packFaceUp = g.phase == kExchangePhase;
  // The deal is done once both hands lie on the table, before the first declaration.
  s.dealt = g.phase != kDealerChoicePhase && !g.phase.empty();
  if (g.phase == kDealPhase)
    for (int p = 1; p <= 2; ++p)
      for (int slot = 1; slot <= 12; ++slot) s.dealt = s.dealt && onTable(g, g.hands[p][slot]);
  s.columns = g.sheetColumns.size();
  return s;
}

std::vector<std::string> narrationBetween(const Game& g, const NarratedState& was, const NarratedState& now) {
  std::vector<std::string> out;
  for (int p : {2, 1})  // the computer cuts first
    if (now.cut[p] && now.cut[p] != was.cut[p])
      out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "%1 cuts the %2"), {name(g, p), cardName(g.table, now.cut[p])}));
  if (now.dealer && now.dealer != was.dealer && now.phase == kDealerChoicePhase)
    out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "%1 deals"), {name(g, now.dealer)}));
  if (now.dealt && !was.dealt)
    out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "The cards are dealt. %1"), {spokenHand(g)}));
  for (int p : {g.dealer == 1 ? 2 : 1, g.dealer == 1 ? 1 : 2}) {  // the one who declares first, first
    if (!now.declaration[p].empty() && now.declaration[p] != was.declaration[p]) {
      const char* pattern =
          p == g.dealer ? QT_TRANSLATE_NOOP("rov", "%1 answers %2") : QT_TRANSLATE_NOOP("rov", "%1 declares %2");
      out.push_back(said(g, pattern, {name(g, p), spokenDeclaration(g, now.declaration[p])}));
    }
  }
  for (int p = 1; p <= 2; ++p)
    if (!now.points[p].empty() && now.points[p] != was.points[p])
      out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "%1: %2"), {name(g, p), now.points[p]}));
  for (int p = 1; p <= 2; ++p) {
    const std::uint32_t fresh = now.shown[p] & ~was.shown[p];
    if (!fresh) continue;
    std::vector<int> cards;
    for (int c = 1; c <= kCards; ++c)
      if (fresh >> (c - 1) & 1u) cards.push_back(c);
    out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "%1 shows %2"), {name(g, p), cardList(g, cards)}));
  }
  if (now.packFaceUp && !was.packFaceUp) {
    std::vector<int> cards;
    for (int k = 1; k <= 8; ++k)
      if (onTable(g, g.tablePack[k])) cards.push_back(g.tablePack[k]);
    out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "The pack is face up: %1"), {cardList(g, cards)}));
  }
  // The cards of the trick, the leader's first.
  for (int p : {int(g.trickLeader), 3 - int(g.trickLeader)}) {
    if (p < 1 || p > 2 || !now.trick[p] || now.trick[p] == was.trick[p]) continue;
    if (p == g.trickLeader)
      out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "%1 leads %2"), {name(g, p), cardName(g.table, now.trick[p])}));
    else
      out.push_back(said(g, QT_TRANSLATE_NOOP("rov", "%1 plays %2"), {name(g, p), cardName(g.table, now.trick[p])}));
  }
  for (int p = 1; p <= 2; ++p) {
    if (now.taken[p] <= was.taken[p]) continue;
    const bool last = tricksOf(now, 1) + tricksOf(now, 2) == 12;
    const char* pattern = last ? QT_TRANSLATE_NOOP("rov", "%1 takes the last trick. Tricks: %2 %3, %4 %5")
                               : QT_TRANSLATE_NOOP("rov", "%1 takes the trick. Tricks: %2 %3, %4 %5");
    out.push_back(
        said(g, pattern,
             {name(g, p), name(g, 1), std::to_string(tricksOf(now, 1)), name(g, 2), std::to_string(tricksOf(now, 2))}));
  }
  if (now.columns > was.columns && !g.sheetColumns.empty()) {
    const SheetColumn& c = g.sheetColumns.back();
    out.push_back(said(
        g, QT_TRANSLATE_NOOP("rov", "The hand is over. TOTAL: %1 %2, %3 %4. %5"),
        {c.names[1], std::to_string(c.rows[1][TOTAL]), c.names[2], std::to_string(c.rows[2][TOTAL]), spokenScores(g)}));
  }
  return out;
}

std::string refusalReason(const Game& g, Refused what, int entry) {
  int raised = 0;
  for (int s = 1; s <= 12; ++s)
    if (onTable(g, g.hands[1][s]) && liesLifted(g, g.hands[1][s], userRowY(g))) ++raised;
  switch (what) {
    case Refused::Ok: return tr(g, QT_TRANSLATE_NOOP("rov", "Refused: lift as many pack cards as hand cards first"));
    case Refused::Card:
      if (g.phase == kTrickPhase && g.ledTo(1))
        return said(g, QT_TRANSLATE_NOOP("rov", "Refused: you must follow %1"), {suitName(g.table, Seme(g.ledTo(1)))});
      return tr(g, QT_TRANSLATE_NOOP("rov", "Refused: not that card now"));
    case Refused::ListEntry:
      if (entry == listPosition(Declaration::White))
        return tr(g, QT_TRANSLATE_NOOP("rov", "Refused: White needs a hand without face cards"));
      if (raised == 0) return tr(g, QT_TRANSLATE_NOOP("rov", "Refused: raise the cards of your declaration first"));
      return tr(g, QT_TRANSLATE_NOOP("rov", "Refused: the raised cards do not make that choice"));
  }
  return {};
}

std::string spokenHand(const Game& g) {
  std::string suits;
  for (int suit = 1; suit <= 4; ++suit) {
    std::string ranks;
    for (int s = 1; s <= 12; ++s) {
      const int c = g.hands[1][s];
      if (!onTable(g, c) || Seme(c) != suit) continue;
      ranks += (ranks.empty() ? "" : ", ") + rankName(g.table, c);
      if (liesLifted(g, c, userRowY(g))) ranks += " " + tr(g, QT_TRANSLATE_NOOP("rov", "(raised)"));
    }
    if (!ranks.empty()) suits += (suits.empty() ? "" : "; ") + suitName(g.table, suit) + ": " + ranks;
  }
  if (suits.empty()) return tr(g, QT_TRANSLATE_NOOP("rov", "Your hand is empty"));
  return said(g, QT_TRANSLATE_NOOP("rov", "Your hand: %1"), {suits});
}

std::string spokenTrick(const Game& g) {
  const int leader = g.trickLeader;
  if (g.phase != kTrickPhase || leader < 1 || leader > 2)
    return tr(g, QT_TRANSLATE_NOOP("rov", "No trick is being played"));
  std::string s;
  // The trick's cards are those played and not yet taken: cards played minus cards taken.
  int played = 0;
  for (int p = 1; p <= 2; ++p)
    for (int slot = 1; slot <= 12; ++slot) played += g.hands[static_cast<std::size_t>(p)][slot] > kPlayed;
  const int onTheTable = played - g.cardsTaken[1] - g.cardsTaken[2];
  if (onTheTable <= 0) return tr(g, QT_TRANSLATE_NOOP("rov", "The table is empty: the trick is to be led"));
  s = said(g, QT_TRANSLATE_NOOP("rov", "%1 led %2: %3 to follow"),
           {name(g, leader), cardName(g.table, g.trickCards[leader]), suitName(g.table, Seme(g.trickCards[leader]))});
  if (onTheTable >= 2)
    s += ". " + said(g, QT_TRANSLATE_NOOP("rov", "%1 played %2"),
                     {name(g, 3 - leader), cardName(g.table, g.trickCards[3 - leader])});
  return s;
}

std::string spokenScores(const Game& g) {
  const SheetReading r = readSheet(g);
  if (r.columns.empty()) return tr(g, QT_TRANSLATE_NOOP("rov", "No hand has been scored yet"));
  std::string s = said(g, QT_TRANSLATE_NOOP("rov", "%1: %2 %3, %4 %5"),
                       {std::string(gameNames[r.game]), r.names[1], std::to_string(r.scores[1]), r.names[2],
                        std::to_string(r.scores[2])});
  if (r.winner) return s + ". " + said(g, QT_TRANSLATE_NOOP("rov", "%1 wins it"), {r.names[r.winner]});
  if (r.scores[1] != r.scores[2])
    return s + ". " + said(g, QT_TRANSLATE_NOOP("rov", "%1 leads"), {r.names[r.scores[1] > r.scores[2] ? 1 : 2]});
  return s;
}

void Narrator::follow(const Game& g) {
  NarratedState now = narratedState(g);
  if (now == seen_) return;
  if (now.taken[1] + now.taken[2] < seen_.taken[1] + seen_.taken[2]) lastTrick_ = {};  // a new hand
  for (int p = 1; p <= 2; ++p)
    if (now.taken[p] > seen_.taken[p]) lastTrick_ = {now.trick[1], now.trick[2], p};
  // One look's sentences go as one announcement: a reader that takes the status's name when
  // it hears of the change would otherwise lose all but the last.
  std::string said;
  for (const std::string& s : narrationBetween(g, seen_, now)) said += (said.empty() ? "" : ". ") + s;
  if (!said.empty()) out_.announce(said, false);
  seen_ = std::move(now);
}

void Narrator::refused(const Game& g, Refused what, int listPosition) {
  out_.announce(refusalReason(g, what, listPosition), true);
}

std::string Narrator::lastTrick(const Game& g) const {
  if (!lastTrick_[2]) return tr(g, QT_TRANSLATE_NOOP("rov", "No trick has been taken yet in this hand"));
  return said(g, QT_TRANSLATE_NOOP("rov", "Last trick, taken by %1: %2 %3, %4 %5"),
              {name(g, lastTrick_[2]), name(g, 1), cardName(g.table, lastTrick_[0]), name(g, 2),
               cardName(g.table, lastTrick_[1])});
}

}  // namespace rov
