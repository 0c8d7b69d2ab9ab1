// Keyboard play: the keys of the table and the place they act on (the focus).
// A key that acts does exactly what the matching click does, through the same
// handler at the focused card's own place, so it is refused the same way.
#pragma once

#include <optional>

#include "base/game.h"

namespace rov {

enum class TableKey { Left, Right, Up, Down, Tab, BackTab, Space, Enter, Confirm };

// What the keys act on. The front end keeps one and shows it once a key has been used.
struct KeyFocus {
  enum class On { Nothing, CentralPack, Hand, Pack, List };
  On on = On::Nothing;
  int slot = 1;  // the user's row, 1..12
  int pack = 1;  // the face-up pack of an exchange, 1..8
  int row = 0;   // the declaration list, 0..7
  bool operator==(const KeyFocus&) const = default;
};

// The focus moved to a place that holds something to act on in the present phase:
// the central pack during the dealer choice, a card still in the user's row (the nearest
// one to the right, else to the left), a face-up pack card during the user's exchange,
// the list while it is on the table.
KeyFocus settled(const Game& g, KeyFocus f);

// Moves the focus or acts through the game's handlers:
// Left/Right along the row (and on through the pack in an exchange), Up/Down along the
// list (and between the row and the pack in an exchange), Tab/BackTab between the row and
// the list (or the pack); Space raises or lowers the focused card (and cuts the pack);
// Enter cuts the pack, plays the focused card in trick play or chooses the focused entry;
// Confirm (the key O) confirms the exchange as a click on "OK" does.
// Returns the focus as it stands after the key.
KeyFocus keyDown(Game& g, KeyFocus f, TableKey key);

// Where the hint points the keys: the first card it names that is still to be raised (or
// the card to play in a trick), else the list entry it selected, else the focus as it was.
KeyFocus hinted(const Game& g, KeyFocus f);

// The card the focus names (1..32), 0 for the central pack, the list or nothing.
int focusedCard(const Game& g, const KeyFocus& f);

struct UnitRect {
  double x, y, w, h;
};
// Where the focused card or pack lies on the table, in table units; none for the list.
std::optional<UnitRect> focusPlace(const Game& g, const KeyFocus& f);

}  // namespace rov
