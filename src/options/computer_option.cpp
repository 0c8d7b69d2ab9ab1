// The "Computer" option and its file.
#include "options/computer_option.h"

#include "base/translatable.h"
#include "options/option_file.h"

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
  readOptionFile(
      g, kComputerFile,
      [&g](std::string_view text) {
        const std::optional<int> choice = parseComputerFile(text);
        if (choice) g.computerPlayer = static_cast<std::uint8_t>(*choice);
        return choice.has_value();
      },
      QT_TRANSLATE_NOOP("rov", "holds neither Classic nor Expert"),
      QT_TRANSLATE_NOOP("rov", "Computer choice file %1: %2; the Classic computer plays."));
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
