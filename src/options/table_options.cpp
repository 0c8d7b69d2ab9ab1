// The table options' file and menu items.
#include "options/table_options.h"

#include <array>

#include "base/translatable.h"

namespace rov {

namespace {

constexpr std::array<std::string_view, 4> kKeys = {
    "Very high rate: ", "Skip animations: ", "Show the score: ", "Tricks taken: "};

std::string_view yesNo(bool on) { return on ? "Yes" : "No"; }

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
  for (std::size_t i = 0; i < kKeys.size(); ++i) out += std::string(kKeys[i]) + std::string(yesNo(values[i])) + "\n";
  return out;
}

std::optional<TableChoices> parseTableOptions(std::string_view text) {
  std::array<std::optional<bool>, 4> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    std::size_t k = 0;
    while (k < kKeys.size() && !line.starts_with(kKeys[k])) ++k;
    if (k == kKeys.size() || values[k]) return std::nullopt;  // an unknown line, or a line twice
    const std::string_view v = line.substr(kKeys[k].size());
    if (v != "Yes" && v != "No") return std::nullopt;
    values[k] = v == "Yes";
  }
  for (std::size_t k = 0; k < 3; ++k)
    if (!values[k]) return std::nullopt;
  return TableChoices{*values[0], *values[1], *values[2], values[3].value_or(false)};
}

void TableOptions_Read(Game& g) {
  std::optional<TableChoices> choices;
  if (g.storage.exists(kTableOptionsFile)) {
    std::string error;
    const auto text = g.storage.read(kTableOptionsFile, &error);
    choices = text ? parseTableOptions(*text) : std::nullopt;
    if (!choices) {
      const std::string reason =
          text ? g.table.translated(QT_TRANSLATE_NOOP("rov",
                                                      "holds no three lines \"Very high rate: Yes|No\", \"Skip "
                                                      "animations: Yes|No\" and \"Show the score: Yes|No\""))
               : fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "cannot be read (%1)")), {error});
      g.notices.tell(fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                                     "rov",
                                     "Table options' file %1: %2; the table plays and shows as it was designed, with "
                                     "the score shown.")),
                                 {kTableOptionsFile, reason}));
    }
  }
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
