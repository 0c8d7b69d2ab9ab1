// The look file: its format and the cloths' colours.
#include "options/look_option.h"

#include <algorithm>
#include <array>

#include "options/key_lines.h"

namespace rov {

namespace {

enum { kDeck, kBack, kCloth };
constexpr std::array<std::string_view, 3> kKeys = {"Card deck: ", "Card back: ", "Table: "};

bool knownBack(std::string_view b) {
  return b == kDeckBack || std::find(kOwnBacks.begin(), kOwnBacks.end(), b) != kOwnBacks.end();
}

bool knownCloth(std::string_view c) {
  return std::any_of(kCloths.begin(), kCloths.end(), [c](const Cloth& k) { return k.name == c; });
}

bool deckName(std::string_view d) {
  return !d.empty() && d.size() <= 255 && d.find('/') == std::string_view::npos && d != "." && d != ".." &&
         std::all_of(d.begin(), d.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x20; });
}

}  // namespace

std::string formatLookFile(const LookChoices& c) {
  return std::string(kKeys[kDeck]) + c.deck + "\n" + std::string(kKeys[kBack]) + c.back + "\n" +
         std::string(kKeys[kCloth]) + c.cloth + "\n";
}

std::optional<LookChoices> parseLookFile(std::string_view text) {
  const auto values = readKeyLines(text, kKeys);
  if (!values) return std::nullopt;
  const auto& v = *values;
  if (!v[kDeck] || !v[kBack] || !v[kCloth] || !deckName(*v[kDeck]) || !knownBack(*v[kBack]) || !knownCloth(*v[kCloth]))
    return std::nullopt;
  return LookChoices{*v[kDeck], *v[kBack], *v[kCloth]};
}

Colour clothColour(std::string_view name) {
  for (const Cloth& c : kCloths)
    if (c.name == name) return c.colour;
  return kTableGreen;
}

}  // namespace rov
