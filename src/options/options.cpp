// The option menus and the reading and writing of the settings file.
#include "options/options.h"

#include "base/card_drawing.h"
#include "base/translatable.h"
#include "options/table_options.h"

#include <algorithm>

namespace rov {

namespace {

// The menus show the values: both check-mark groups are set from gameRate and
// cardRustle, the values the game reads, so the two never disagree.
void showChecks(Game& g) {
  for (int i = 1; i <= kVeryHighRate; ++i) g.menus.velocita_gioco[i].checked = i == g.gameRate;
  for (int i = 0; i <= 1; ++i) g.menus.menu_card_rustle[i].checked = i == g.cardRustle;
}

}  // namespace

Settings currentSettings(const Game& g) {
  Settings s;
  s.gameRate = std::min<int>(g.gameRate, 3);  // the file knows three rates; "Very high" is told by the table options
  s.reserved = g.reservedSetting;
  s.cardRustle = g.cardRustle;
  s.playerNames = g.playerNames;
  return s;
}

void Set_Read(Game& g) {
  std::string error;
  const auto text = g.storage.read(kSettingsFile, &error);
  SettingsRead r;
  if (text) {
    r = parseSettingsFile(*text);
  } else {
    r.rewrite = true;
    r.problems.push_back({QT_TRANSLATE_NOOP("rov", "cannot be read (%1)"), {error}});
  }
  const Settings& s = r.values;
  g.gameRate = static_cast<std::uint8_t>(s.gameRate);
  g.reservedSetting = static_cast<std::uint8_t>(s.reserved);
  g.cardRustle = static_cast<std::uint8_t>(s.cardRustle);
  g.playerNames[1] = s.playerNames[1];
  g.playerNames[2] = s.playerNames[2];

  if (!r.problems.empty()) {
    std::string problems;
    for (std::size_t i = 0; i < r.problems.size(); ++i)
      problems += (i ? "; " : "") + fillPattern(g.table.translated(r.problems[i].pattern), r.problems[i].parts);
    g.notices.tell(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov", "Settings file %1: %2; using the defaults for these and writing the file again.")),
                    {kSettingsFile, problems}));
  }
  if (r.rewrite) Set_Write(g);
}

void Set_Write(Game& g) {
  std::string error;
  if (!g.storage.write(kSettingsFile, formatSettingsFile(currentSettings(g)), &error))
    g.notices.tellOnce(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov", "Cannot write the settings file %1: %2; the choices hold until the game ends.")),
                    {kSettingsFile, error}));
}

void applySettings(Game& g) {
  g.pauseDivisor = pauseDivisorFor(g.gameRate);
  showChecks(g);
}

void velocita_gioco_Click(Game& g, int Index) {
  if (Index < 1 || Index > kVeryHighRate) return;
  const bool veryHighBefore = g.gameRate == kVeryHighRate;
  g.pauseDivisor = pauseDivisorFor(Index);
  g.gameRate = static_cast<std::uint8_t>(Index);
  showChecks(g);
  Set_Write(g);
  if (veryHighBefore != (Index == kVeryHighRate)) TableOptions_Write(g);
}

void menu_card_rustle_Click(Game& g, int Index) {
  if (Index < 0 || Index > 1) return;
  g.cardRustle = static_cast<std::uint8_t>(Index);
  showChecks(g);
  Set_Write(g);
}

bool changePlayerNames(Game& g, const std::string& user, const std::string& computer) {
  if (nameProblem(user) != NameProblem::None || nameProblem(computer) != NameProblem::None) return false;
  const auto oldNames = g.playerNames;
  g.playerNames[1] = user;
  g.playerNames[2] = computer;
  Set_Write(g);
  reprintPlayers(g, oldNames);
  return true;
}

}  // namespace rov
