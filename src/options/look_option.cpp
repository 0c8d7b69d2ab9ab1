// The look file: its format and the cloths' colours.
#include "options/look_option.h"

#include <algorithm>

namespace rov {

namespace {

constexpr std::string_view kDeckKey = "Card deck: ";
constexpr std::string_view kBackKey = "Card back: ";
constexpr std::string_view kClothKey = "Table: ";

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
  return std::string(kDeckKey) + c.deck + "\n" + std::string(kBackKey) + c.back + "\n" + std::string(kClothKey) +
         c.cloth + "\n";
}

std::optional<LookChoices> parseLookFile(std::string_view text) {
  std::optional<std::string> deck, back, cloth;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    std::optional<std::string>* slot = nullptr;
    std::string_view key;
    if (line.starts_with(kDeckKey))
      slot = &deck, key = kDeckKey;
    else if (line.starts_with(kBackKey))
      slot = &back, key = kBackKey;
    else if (line.starts_with(kClothKey))
      slot = &cloth, key = kClothKey;
    if (!slot || slot->has_value()) return std::nullopt;  // an unknown line, or a line twice
    *slot = std::string(line.substr(key.size()));
  }
  if (!deck || !back || !cloth || !deckName(*deck) || !knownBack(*back) || !knownCloth(*cloth)) return std::nullopt;
  return LookChoices{*deck, *back, *cloth};
}

Colour clothColour(std::string_view name) {
  for (const Cloth& c : kCloths)
    if (c.name == name) return c.colour;
  return kTableGreen;
}

}  // namespace rov
