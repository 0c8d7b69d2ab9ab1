// The "Speak the game" option and its file.
#include "options/speech_option.h"

#include <array>

#include "base/translatable.h"
#include "options/key_lines.h"
#include "options/option_file.h"

namespace rov {

namespace {

constexpr std::array<std::string_view, 1> kKeys = {"Speak the game: "};

void showCheck(Game& g) { g.menus.menu_speak.checked = g.speakGame; }

}  // namespace

std::string formatSpeechFile(bool speak) { return yesNoLine(kKeys[0], speak); }

std::optional<bool> parseSpeechFile(std::string_view text) {
  const auto values = readYesNoLines(text, kKeys);
  if (!values || !(*values)[0]) return std::nullopt;
  return *(*values)[0];
}

void Speech_Read(Game& g) {
  bool speak = false;
  readOptionFile(
      g, kSpeechFile,
      [&speak](std::string_view text) {
        const auto read = parseSpeechFile(text);
        if (read) speak = *read;
        return read.has_value();
      },
      QT_TRANSLATE_NOOP("rov", "holds no line \"Speak the game: Yes|No\""),
      QT_TRANSLATE_NOOP("rov", "Speech file %1: %2; the game is not spoken aloud."));
  g.speakGame = speak;
  showCheck(g);
}

void menu_speak_Click(Game& g) {
  g.speakGame = !g.speakGame;
  showCheck(g);
  std::string error;
  if (!g.storage.write(kSpeechFile, formatSpeechFile(g.speakGame), &error))
    g.warn(fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                           "rov", "Cannot write the speech file %1: %2; the choice holds until the game ends.")),
                       {kSpeechFile, error}));
}

}  // namespace rov
