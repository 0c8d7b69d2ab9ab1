// The look of the table beside the design: the card deck (the game's own faces, or a
// deck installed on the machine), the card back and the colour of the cloth. The
// game's own deck, the blue back and the green cloth are the design's and the
// defaults. The choices live in a file of their own in the user's data folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/colours.h"

namespace rov {

inline constexpr const char* kLookFile = "look";

// The game's own deck, by the name the file keeps for it; an installed deck is kept by
// its folder's name.
inline constexpr std::string_view kOwnDeck = "Rovagnolo";

// The backs of the game's own, and the chosen deck's own back.
inline constexpr std::array<std::string_view, 4> kOwnBacks = {"Blue", "Red", "Green", "Black"};
inline constexpr std::string_view kDeckBack = "Deck";

// The cloths: each keeps every text the table prints (white and yellow) readable, at a
// contrast of at least 4.5 : 1.
struct Cloth {
  std::string_view name;
  Colour colour;
};
inline constexpr std::array<Cloth, 4> kCloths = {{
    {"Green", kTableGreen},
    {"Blue", 0x603010},      // RGB 16, 48, 96
    {"Burgundy", 0x201460},  // RGB 96, 20, 32
    {"Grey", 0x403C38},      // RGB 56, 60, 64
}};

struct LookChoices {
  std::string deck{kOwnDeck};
  std::string back{kOwnBacks[0]};
  std::string cloth{kCloths[0].name};
  bool operator==(const LookChoices&) const = default;
};

// The file's text: "Card deck: <name>", "Card back: <name>" and "Table: <name>", a line each.
std::string formatLookFile(const LookChoices& c);
// The choices a text names: the three lines, each once, in any order, with a known back
// and cloth and a deck name of a folder (no "/", not empty); CR LF and trailing blanks
// are taken. Anything else is damaged (nullopt).
std::optional<LookChoices> parseLookFile(std::string_view text);

// The colour of a cloth by name; the green for a name that is none.
Colour clothColour(std::string_view name);

}  // namespace rov
