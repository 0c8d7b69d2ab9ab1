// The user's declaration input: the list, the raised cards and the checks that
// answer a choice the user may not make with a beep and the list again.
#include "declarations/user_input.h"

#include "base/card_drawing.h"
#include "base/translatable.h"
#include "rules/combinations.h"

namespace rov {

namespace {

using D = Declaration;

// Whether the user may answer what the computer declared (None: the user declares) with code.
bool fits(int computerCode, int code) {
  switch (computerCode) {
    case D::None: return code >= D::White && code <= D::TrisOrPoker;
    case D::White: return code == D::White || code == D::Ok;
    case D::SameSuit: return code == D::Ok || code == D::Equal || code == D::NotEnough;
    case D::Straight: return code == D::Ok || code == D::Equal || code == D::Show;
    case D::TrisOrPoker: return code == D::Ok || code == D::Show;
    default: return true;
  }
}

void blankUnfitting(Game& g) {
  for (int code = D::White; code <= D::Show; ++code)
    if (!fits(g.declarationCode[2], code)) g.List1.entries[listPosition(code)] = kBlankEntry;
}

// Just right of the user's row, which spans six card widths either side of the centre.
void showList(Game& g) {
  g.List1.left = g.centerX + 6.2 * g.cardWidth;
  g.List1.top = 600 - g.cardHeight - 80;
  g.List1.visible = true;
}

// What Controllo_Selezione finds for a choice: the raised cards of the user's row in slot
// order (sorted by rank for a straight), how many form the combination (0: they do not), and
// the suit sum when the choice is summed. Reads the state only.
struct Selection {
  Pack cards{};
  int count = 0;
  int sum = -1;       // declaredSum(1) to write; -1 when the choice is not summed
  bool none = false;  // nothing raised for a choice that needs cards: a beep
};

// cards(1..n) are all of one suit; their point sum goes to sum.
bool suitAndSum(const Pack& cards, int n, int& sum) {
  const int s = Seme(cards[1]);
  sum = 0;
  bool oneSuit = true;
  for (int i = 1; i <= n; ++i) {
    if (Seme(cards[i]) != s) oneSuit = false;
    sum += Val_Card(cards[i]);
  }
  return oneSuit;
}

// cards(1..n) make a straight of one suit.
bool straight(const Pack& cards, int n) { return formsStraight({cards.begin() + 1, cards.begin() + 1 + n}); }

// Every selected card has the rank of the one before.
bool sameRank(const Pack& cards, int n) {
  for (int i = 2; i <= n; ++i)
    if (ValCarta(cards[i]) != ValCarta(cards[i - 1])) return false;
  return true;
}

Selection selectionFor(const Game& g, int code) {
  Selection sel;
  int n = 0;
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (liesLifted(g, c, userRowY(g))) sel.cards[++n] = static_cast<std::int16_t>(c);
  }
  sel.count = n;
  if (code == D::Ok || code == D::White) return sel;
  if (n == 0) {
    sel.none = true;
    return sel;
  }
  bool valid = true;
  if (g.declarationCode[2] == D::None) {
    if (code == D::SameSuit) valid = suitAndSum(sel.cards, n, sel.sum);
    if (code == D::Straight) {
      ord_scale(sel.cards, n);
      valid = straight(sel.cards, n);
    }
  } else if (g.declarationCode[2] == D::SameSuit && (code == D::Equal || code == D::NotEnough)) {
    valid = suitAndSum(sel.cards, n, sel.sum);
  } else if (g.declarationCode[2] == D::Straight && (code == D::Equal || code == D::Show)) {
    // A straight shown back is raised and checked as a declared one is.
    ord_scale(sel.cards, n);
    valid = straight(sel.cards, n);
  }
  if (!valid) sel.count = 0;
  return sel;
}

// The check of the chosen entry against what the computer declared, on the selection found
// (its sum in place of declaredSum(1), its count in place of selectedCount).
enum class Verdict { Holds, Refused, RefusedRedrawn };

Verdict verdictOf(const Game& g, int code, const Selection& sel) {
  const int sum = sel.sum >= 0 ? sel.sum : g.declaredSum[1];
  switch (g.declarationCode[2]) {
    case D::None:
      if (g.seat && !g.seat->carriesDeclaration(code, sel.count)) return Verdict::Refused;
      if (code == D::White && !isWhite(g.hands[1])) return Verdict::Refused;
      if (code == D::Straight && sel.count < 3) return Verdict::Refused;
      if (code == D::TrisOrPoker && (sel.count < 3 || !sameRank(sel.cards, sel.count))) return Verdict::Refused;
      return Verdict::Holds;
    case D::White:
      if (code == D::White && !isWhite(g.hands[1])) return Verdict::Refused;  // a "White" needs a White hand
      return Verdict::Holds;
    case D::SameSuit:
      if (code == D::Equal && sum != g.declaredSum[2]) return Verdict::RefusedRedrawn;
      if (code == D::NotEnough && sum <= g.declaredSum[2]) return Verdict::RefusedRedrawn;
      return Verdict::Holds;
    case D::Straight: {
      if (code == D::Ok) return Verdict::Holds;
      if (sel.count < 3) return Verdict::RefusedRedrawn;
      // "Show" needs a better straight than the computer's, "Equal" one exactly as good.
      const int winner = straightOutcome(sel.count, sel.cards[sel.count], g.computerRunLength, g.computerRunTop).winner;
      return winner == (code == D::Show ? 1 : 0) ? Verdict::Holds : Verdict::RefusedRedrawn;
    }
    case D::TrisOrPoker:
      if (code != D::Show) return Verdict::Holds;
      if (!sameRank(sel.cards, sel.count)) return Verdict::RefusedRedrawn;
      if (sel.count < g.setCount[2] || sel.count < 3) return Verdict::RefusedRedrawn;
      // Against a tris the set shown must beat it; against a poker the comparison comes after.
      if (g.setCount[2] == 3 && setOutcome(sel.count, sel.cards[sel.count], 3, g.declaredSetCard).winner != 1)
        return Verdict::RefusedRedrawn;
      return Verdict::Holds;
    default: return Verdict::Holds;
  }
}

std::uint32_t liftedUserCards(const Game& g) {
  std::uint32_t lifted = 0;
  for (int s = 1; s <= 12; ++s)
    if (liesLifted(g, g.hands[1][s], userRowY(g))) lifted |= cardBit(g.hands[1][s]);
  return lifted;
}

bool needsCards(int code) { return code != D::White && code != D::Ok; }

// Stores what Controllo_Selezione found, as the declaration's results read it.
void keepSelection(Game& g, const Selection& sel) {
  g.workCards = sel.cards;
  g.selectedCount = static_cast<std::uint8_t>(sel.count);
  if (sel.sum >= 0) g.declaredSum[1] = static_cast<std::uint8_t>(sel.sum);
  if (sel.none) g.table.beep();
}

// The chosen entry flashes beside the beep: with no sound the refusal is still seen.
bool choiceHolds(Game& g, int code, const Selection& sel) {
  // Showing a set against a poker: the size shown is kept once its cards are all of one rank.
  if (g.declarationCode[2] == D::TrisOrPoker && code == D::Show && sameRank(sel.cards, sel.count))
    g.setCount[1] = static_cast<std::uint8_t>(sel.count);
  const Verdict v = verdictOf(g, code, sel);
  if (v == Verdict::Holds) return true;
  g.table.beep();
  g.table.flashListEntry(g.List1.selected);
  if (v == Verdict::RefusedRedrawn) Ridisegno_Carte(g);
  return false;
}

}  // namespace

void List1_MouseDown(Game& g, int row) {
  if (!g.takesInput()) return;
  if (row >= 0) g.List1.selected = row;
  g.List1.left = kAway;
}

void Controllo_Selezione(Game& g) { keepSelection(g, selectionFor(g, g.declarationCode[1])); }

bool choiceWouldHold(const Game& g, int code) {
  const Selection sel = selectionFor(g, code);
  if (needsCards(code) && sel.count == 0) return false;
  return verdictOf(g, code, sel) == Verdict::Holds;
}

Task<> Scelgo_Dichiarazione(Game& g) {
  for (;;) {
    g.phase = kSelectionPhase;
    g.inputLocked = 0;
    blankUnfitting(g);
    showList(g);
    co_await g.waitUntil([&g] { return g.List1.left == kAway; });
    // The choice and the raised cards are read now, some checks pausing on the way:
    // a click meanwhile must not change what is being checked.
    g.inputLocked = kInputLocked;

    const int code = codeAtListPosition(g.List1.selected);
    const HandMove move{HandMove::Declare, g.List1.selected, liftedUserCards(g)};
    g.declarationCode[1] = static_cast<std::uint8_t>(code);
    if (code < D::White || code > D::Show) {
      g.table.beep();
      g.table.flashListEntry(-1);
      continue;
    }
    if (g.List1.entries[listPosition(code)] == kBlankEntry) continue;

    const Selection sel = selectionFor(g, code);
    keepSelection(g, sel);  // Controllo_Selezione
    if (needsCards(code) && sel.count == 0) {
      g.table.beep();
      g.table.flashListEntry(g.List1.selected);
      g.printAt(kSelectLeft, kSelectTop, g.table.translated(QT_TRANSLATE_NOOP("rov", "Select")));
      Ridisegno_Carte(g);
      continue;
    }
    // Showing a set against the computer's poker is weighed for a while first.
    if (g.declarationCode[2] == D::TrisOrPoker && code == D::Show) co_await g.ritardo(12);
    if (choiceHolds(g, code, sel)) {
      g.handLog.accepted(move);
      co_return;
    }
  }
}

}  // namespace rov
