// The "Computer" option and its file.
#include "options/computer_option.h"

#include "base/translatable.h"

namespace rov {

namespace {

constexpr std::string_view kNames[] = {"Classic", "Expert"};

void showChecks(Game& g) {
  for (int i = 0; i <= 1; ++i) g.menus.menu_computer[i].checked = i == g.computerPlayer;
}

}  // namespace

std::string formatComputerFile(int choice) { return std::string(kNames[choice == 1 ? 1 : 0]) + "\n"; }

std::optional<int> parseComputerFile(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  for (int i = 0; i <= 1; ++i)
    if (text == kNames[i]) return i;
  return std::nullopt;
}

void Computer_Read(Game& g) {
  g.computerPlayer = 0;
  if (!g.storage.exists(kComputerFile)) {  // the first start: the default, and nothing to say
    showChecks(g);
    return;
  }
  std::string error;
  const auto text = g.storage.read(kComputerFile, &error);
  const std::optional<int> choice = text ? parseComputerFile(*text) : std::nullopt;
  g.computerPlayer = static_cast<std::uint8_t>(choice.value_or(0));
  if (!choice) {
    const std::string reason =
        text ? g.table.translated(QT_TRANSLATE_NOOP("rov", "holds neither Classic nor Expert"))
             : fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "cannot be read (%1)")), {error});
    g.notices.tell(fillPattern(
        g.table.translated(QT_TRANSLATE_NOOP("rov", "Computer choice file %1: %2; the Classic computer plays.")),
        {kComputerFile, reason}));
  }
  showChecks(g);
}

void menu_computer_Click(Game& g, int Index) {
  if (Index < 0 || Index > 1) return;
  g.computerPlayer = static_cast<std::uint8_t>(Index);
  showChecks(g);
  std::string error;
  if (!g.storage.write(kComputerFile, formatComputerFile(Index), &error))
    g.warn(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov", "Cannot write the computer choice file %1: %2; the choice holds until the game ends.")),
                    {kComputerFile, error}));
}

}  // namespace rov
