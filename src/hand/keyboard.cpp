// Keyboard play: the focus follows the table, and the keys that act press the
// focused card, the list entry or "OK" through the handlers a click reaches.
#include "hand/keyboard.h"

#include <algorithm>
#include <vector>

#include "base/card_drawing.h"
#include "clicks/table_click.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"

namespace rov {

namespace {

using On = KeyFocus::On;

bool onTable(const Game& g, int c) { return c >= 1 && c <= kCards && g.carta[c].left != kAway; }

bool listOnTable(const Game& g) { return g.phase == kSelectionPhase && g.List1.left != kAway; }
bool packFaceUp(const Game& g) { return g.phase == kExchangePhase && g.LblOK.visible; }

// The "-----" entries stand for answers the user may not give: the keys pass them by.
bool entryOffered(const Game& g, int row) {
  return row >= 0 && row <= 7 && g.List1.entries[static_cast<std::size_t>(row)] != kBlankEntry;
}

// The offered entry from row on in the direction by (+1 or -1), or row itself when none is.
int offeredFrom(const Game& g, int row, int by) {
  for (int r = row; r >= 0 && r <= 7; r += by)
    if (entryOffered(g, r)) return r;
  return row;
}

bool slotHolds(const Game& g, int s) { return s >= 1 && s <= 12 && onTable(g, g.hands[1][s]); }
// The pack of three is not the user's when the computer deals: a click there does nothing.
bool packHolds(const Game& g, int k) {
  return k >= 1 && k <= 8 && (k <= 5 || g.dealer != 2) && onTable(g, g.tablePack[k]);
}

// The nearest index from..last (then from-1 down to 1) that holds something, or 0.
template <typename Holds>
int nearest(int from, int last, Holds holds) {
  for (int i = std::max(from, 1); i <= last; ++i)
    if (holds(i)) return i;
  for (int i = std::min(from - 1, last); i >= 1; --i)
    if (holds(i)) return i;
  return 0;
}

// The places Left and Right walk through, in order: the row, then the face-up pack.
std::vector<KeyFocus> walk(const Game& g, const KeyFocus& f) {
  std::vector<KeyFocus> places;
  for (int s = 1; s <= 12; ++s)
    if (slotHolds(g, s)) {
      KeyFocus p = f;
      p.on = On::Hand;
      p.slot = s;
      places.push_back(p);
    }
  if (packFaceUp(g))
    for (int k = 1; k <= 8; ++k)
      if (packHolds(g, k)) {
        KeyFocus p = f;
        p.on = On::Pack;
        p.pack = k;
        places.push_back(p);
      }
  return places;
}

KeyFocus step(const Game& g, const KeyFocus& f, int by) {
  const std::vector<KeyFocus> places = walk(g, f);
  if (places.empty()) return f;
  const auto at = std::find(places.begin(), places.end(), f);
  if (at == places.end()) return places.front();
  const int n = static_cast<int>(places.size());
  return places[static_cast<std::size_t>(((at - places.begin()) + by + n) % n)];
}

KeyFocus onto(KeyFocus f, On on) {
  f.on = on;
  return f;
}

void press(Game& g, const KeyFocus& f) {
  if (f.on == On::Hand) pressCard(g, g.hands[1][f.slot], slotX(g, f.slot), userRowY(g));
  if (f.on == On::Pack) pressCard(g, g.tablePack[f.pack], packX(g, f.pack), packRowY(g, f.pack));
  if (f.on == On::CentralPack)
    Form_MouseDown(g, centralPackLeft(g) + g.cardWidth / 2, centralPackTop(g) + g.cardHeight / 2);
}

}  // namespace

KeyFocus settled(const Game& g, KeyFocus f) {
  if (g.phase == kDealerChoicePhase) return onto(f, On::CentralPack);
  if (f.on == On::List && !listOnTable(g)) f.on = On::Hand;
  if (f.on == On::List && !entryOffered(g, f.row)) {
    const int down = offeredFrom(g, f.row, 1);
    f.row = down != f.row ? down : offeredFrom(g, f.row, -1);
  }
  if (f.on == On::Pack && !packFaceUp(g)) f.on = On::Hand;
  if (f.on == On::CentralPack || f.on == On::Nothing) f.on = On::Hand;
  if (f.on == On::Pack) {
    if (const int k = nearest(f.pack, 8, [&g](int i) { return packHolds(g, i); })) {
      f.pack = k;
      return f;
    }
    f.on = On::Hand;
  }
  if (f.on == On::Hand) {
    if (const int s = nearest(f.slot, 12, [&g](int i) { return slotHolds(g, i); })) {
      f.slot = s;
      return f;
    }
    f.on = On::Nothing;
  }
  return f;
}

KeyFocus keyDown(Game& g, KeyFocus f, TableKey key) {
  f = settled(g, f);
  switch (key) {
    case TableKey::Left:
    case TableKey::Right:
      if (f.on == On::Hand || f.on == On::Pack) f = step(g, f, key == TableKey::Right ? 1 : -1);
      break;
    case TableKey::Up:
    case TableKey::Down:
      if (f.on == On::List) {
        const int by = key == TableKey::Down ? 1 : -1;
        const int next = offeredFrom(g, f.row + by, by);
        if (entryOffered(g, next)) f.row = next;
      } else if (packFaceUp(g))
        f.on = key == TableKey::Up ? On::Pack : On::Hand;
      break;
    case TableKey::Tab:
    case TableKey::BackTab:
      if (f.on == On::Hand && listOnTable(g)) {
        f.on = On::List;
        f.row = g.List1.selected >= 0 ? g.List1.selected : 0;  // where the list's selection stands
        // settled() then passes a "-----" entry on to an offered one
      } else if (f.on == On::List) {
        f.on = On::Hand;
      } else if (packFaceUp(g)) {
        f.on = f.on == On::Pack ? On::Hand : On::Pack;
      }
      break;
    case TableKey::Space:
      // As any press on the table, a key that acts puts the hint's outline away.
      if (f.on == On::CentralPack || ((f.on == On::Hand || f.on == On::Pack) && g.phase != kTrickPhase)) {
        g.hintCards = 0;
        g.hintReason.clear();
        press(g, f);
      }
      break;
    case TableKey::Enter:
      if (f.on == On::List) {
        g.hintCards = 0;
        g.hintReason.clear();
        List1_MouseDown(g, f.row);
      } else if (f.on == On::CentralPack || (f.on == On::Hand && g.phase == kTrickPhase)) {
        g.hintCards = 0;
        g.hintReason.clear();
        press(g, f);
      }
      break;
    case TableKey::Confirm:
      if (g.LblOK.visible) {
        g.hintCards = 0;
        g.hintReason.clear();
        LblOK_Click(g);
      }
      break;
  }
  return settled(g, f);
}

KeyFocus hinted(const Game& g, KeyFocus f) {
  if (g.hintCards != 0) {
    for (const KeyFocus& p : walk(g, f)) {
      const int c = focusedCard(g, p);
      const double rowTop = p.on == On::Hand ? userRowY(g) : packRowY(g, p.pack);
      const bool toPlay = g.phase == kTrickPhase;
      if ((g.hintCards >> (c - 1) & 1u) && (toPlay || !liesLifted(g, c, rowTop))) return p;
    }
  }
  if (listOnTable(g) && entryOffered(g, g.List1.selected)) {
    f.on = On::List;
    f.row = g.List1.selected;
  }
  return settled(g, f);
}

int focusedCard(const Game& g, const KeyFocus& f) {
  if (f.on == On::Hand && slotHolds(g, f.slot)) return g.hands[1][f.slot];
  if (f.on == On::Pack && packHolds(g, f.pack)) return g.tablePack[f.pack];
  return 0;
}

std::optional<UnitRect> focusPlace(const Game& g, const KeyFocus& f) {
  if (f.on == On::CentralPack) return UnitRect{centralPackLeft(g), centralPackTop(g), g.cardWidth, g.cardHeight};
  if (const int c = focusedCard(g, f)) return UnitRect{g.carta[c].left, g.carta[c].top, g.cardWidth, g.cardHeight};
  return std::nullopt;
}

}  // namespace rov
