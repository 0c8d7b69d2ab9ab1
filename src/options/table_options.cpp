// The table options' file and menu items.
#include "options/table_options.h"

#include <array>

#include "base/translatable.h"
#include "options/key_lines.h"
#include "options/option_file.h"

namespace rov {

namespace {

constexpr std::array<std::string_view, 4> kKeys = {
    "Very high rate: ", "Skip animations: ", "Show the score: ", "Tricks taken: "};

TableChoices current(const Game& g) {
  return {g.gameRate == kVeryHighRate, g.skipAnimations, g.showScore, g.trickCounts};
}

void showChecks(Game& g) {
  g.menus.menu_skip_animations.checked = g.skipAnimations;
  g.menus.menu_show_score.checked = g.showScore;
  g.menus.menu_trick_counts.checked = g.trickCounts;
}

}  // namespace

std::string formatTableOptions(const TableChoices& c) {
  const bool values[] = {c.veryHighRate, c.skipAnimations, c.showScore, c.trickCounts};
  std::string out;
  for (std::size_t i = 0; i < kKeys.size(); ++i) out += yesNoLine(kKeys[i], values[i]);
  return out;
}

std::optional<TableChoices> parseTableOptions(std::string_view text) {
  const auto values = readYesNoLines(text, kKeys);
  if (!values) return std::nullopt;
  const auto& v = *values;
  if (!v[0] || !v[1] || !v[2]) return std::nullopt;
  return TableChoices{*v[0], *v[1], *v[2], v[3].value_or(false)};
}

void TableOptions_Read(Game& g) {
  std::optional<TableChoices> choices;
  readOptionFile(
      g, kTableOptionsFile,
      [&choices](std::string_view text) {
        choices = parseTableOptions(text);
        return choices.has_value();
      },
      QT_TRANSLATE_NOOP("rov",
                        "holds no three lines \"Very high rate: Yes|No\", \"Skip animations: Yes|No\" and \"Show the "
                        "score: Yes|No\""),
      QT_TRANSLATE_NOOP("rov",
                        "Table options' file %1: %2; the table plays and shows as it was designed, with the score "
                        "shown."));
  const TableChoices c = choices.value_or(TableChoices{});
  if (c.veryHighRate && g.gameRate == 3) {
    g.gameRate = kVeryHighRate;
    g.pauseDivisor = pauseDivisorFor(g.gameRate);
    for (int i = 1; i <= kVeryHighRate; ++i) g.menus.velocita_gioco[i].checked = i == g.gameRate;
  }
  g.skipAnimations = c.skipAnimations;
  g.showScore = c.showScore;
  g.trickCounts = c.trickCounts;
  showChecks(g);
}

void TableOptions_Write(Game& g) {
  std::string error;
  if (!g.storage.write(kTableOptionsFile, formatTableOptions(current(g)), &error))
    g.warn(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov", "Cannot write the table options' file %1: %2; the choice holds until the game ends.")),
                    {kTableOptionsFile, error}));
}

void menu_skip_animations_Click(Game& g) {
  g.skipAnimations = !g.skipAnimations;
  showChecks(g);
  TableOptions_Write(g);
}

void menu_trick_counts_Click(Game& g) {
  g.trickCounts = !g.trickCounts;
  showChecks(g);
  TableOptions_Write(g);
}

void menu_show_score_Click(Game& g) {
  g.showScore = !g.showScore;
  showChecks(g);
  TableOptions_Write(g);
}

}  // namespace rov
