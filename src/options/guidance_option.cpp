// The table aids' options and their file.
#include "options/guidance_option.h"

#include "base/translatable.h"

namespace rov {

namespace {

constexpr std::string_view kGuidanceKey = "Show guidance: ";
constexpr std::string_view kPlayableKey = "Playable cards: ";

std::string_view yesNo(bool on) { return on ? "Yes" : "No"; }

std::optional<bool> parseYesNo(std::string_view v) {
  if (v == "Yes") return true;
  if (v == "No") return false;
  return std::nullopt;
}

GuidanceChoices current(const Game& g) { return {g.showGuidance, g.playableCards}; }

void showChecks(Game& g) {
  g.menus.menu_show_guidance.checked = g.showGuidance;
  g.menus.menu_playable_cards.checked = g.playableCards;
}

void write(Game& g) {
  std::string error;
  if (!g.storage.write(kGuidanceFile, formatGuidanceFile(current(g)), &error))
    g.warn(fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                           "rov", "Cannot write the table aids' file %1: %2; the choice holds until the game ends.")),
                       {kGuidanceFile, error}));
}

}  // namespace

std::string formatGuidanceFile(const GuidanceChoices& c) {
  return std::string(kGuidanceKey) + std::string(yesNo(c.showGuidance)) + "\n" + std::string(kPlayableKey) +
         std::string(yesNo(c.playableCards)) + "\n";
}

std::optional<GuidanceChoices> parseGuidanceFile(std::string_view text) {
  std::optional<bool> guidance, playable;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    std::optional<bool>* slot = nullptr;
    std::string_view key;
    if (line.starts_with(kGuidanceKey))
      slot = &guidance, key = kGuidanceKey;
    else if (line.starts_with(kPlayableKey))
      slot = &playable, key = kPlayableKey;
    if (!slot || slot->has_value()) return std::nullopt;  // an unknown line, or a line twice
    *slot = parseYesNo(line.substr(key.size()));
    if (!slot->has_value()) return std::nullopt;
  }
  if (!guidance || !playable) return std::nullopt;
  return GuidanceChoices{*guidance, *playable};
}

void Guidance_Read(Game& g) {
  if (!g.storage.exists(kGuidanceFile)) {  // the first start: the defaults, and nothing to say
    const GuidanceChoices defaults{};
    g.showGuidance = defaults.showGuidance;
    g.playableCards = defaults.playableCards;
    showChecks(g);
    return;
  }
  std::string error;
  const auto text = g.storage.read(kGuidanceFile, &error);
  const std::optional<GuidanceChoices> choices = text ? parseGuidanceFile(*text) : std::nullopt;
  const GuidanceChoices c = choices.value_or(GuidanceChoices{});
  g.showGuidance = c.showGuidance;
  g.playableCards = c.playableCards;
  if (!choices) {
    const std::string reason =
        text ? g.table.translated(QT_TRANSLATE_NOOP(
                   "rov", "holds no two lines \"Show guidance: Yes|No\" and \"Playable cards: Yes|No\""))
             : fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "cannot be read (%1)")), {error});
    g.notices.tell(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov", "Table aids' file %1: %2; the guidance is shown and the playable cards are not.")),
                    {kGuidanceFile, reason}));
  }
  showChecks(g);
}

void menu_show_guidance_Click(Game& g) {
  g.showGuidance = !g.showGuidance;
  showChecks(g);
  write(g);
}

void menu_playable_cards_Click(Game& g) {
  g.playableCards = !g.playableCards;
  showChecks(g);
  write(g);
}

}  // namespace rov
