// The table aids' options and their file.
#include "options/guidance_option.h"

#include <array>

#include "base/translatable.h"
#include "options/key_lines.h"
#include "options/option_file.h"

namespace rov {

namespace {

constexpr std::array<std::string_view, 2> kKeys = {"Show guidance: ", "Playable cards: "};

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
  return yesNoLine(kKeys[0], c.showGuidance) + yesNoLine(kKeys[1], c.playableCards);
}

std::optional<GuidanceChoices> parseGuidanceFile(std::string_view text) {
  const auto values = readYesNoLines(text, kKeys);
  if (!values || !(*values)[0] || !(*values)[1]) return std::nullopt;
  return GuidanceChoices{*(*values)[0], *(*values)[1]};
}

void Guidance_Read(Game& g) {
  GuidanceChoices c;
  readOptionFile(
      g, kGuidanceFile,
      [&c](std::string_view text) {
        const auto read = parseGuidanceFile(text);
        if (read) c = *read;
        return read.has_value();
      },
      QT_TRANSLATE_NOOP("rov", "holds no two lines \"Show guidance: Yes|No\" and \"Playable cards: Yes|No\""),
      QT_TRANSLATE_NOOP("rov", "Table aids' file %1: %2; the guidance is shown and the playable cards are not."));
  g.showGuidance = c.showGuidance;
  g.playableCards = c.playableCards;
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
