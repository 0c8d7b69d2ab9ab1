// The "Speak the game" option and its file.
#include "options/speech_option.h"

#include "base/translatable.h"

namespace rov {

namespace {

constexpr std::string_view kSpeakKey = "Speak the game: ";

void showCheck(Game& g) { g.menus.menu_speak.checked = g.speakGame; }

}  // namespace

std::string formatSpeechFile(bool speak) { return std::string(kSpeakKey) + (speak ? "Yes" : "No") + "\n"; }

std::optional<bool> parseSpeechFile(std::string_view text) {
  std::optional<bool> speak;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (speak || !line.starts_with(kSpeakKey)) return std::nullopt;  // a line twice, or an unknown one
    const std::string_view value = line.substr(kSpeakKey.size());
    if (value != "Yes" && value != "No") return std::nullopt;
    speak = value == "Yes";
  }
  return speak;
}

void Speech_Read(Game& g) {
  g.speakGame = false;
  if (!g.storage.exists(kSpeechFile)) {  // the first start: off, and nothing to say
    showCheck(g);
    return;
  }
  std::string error;
  const auto text = g.storage.read(kSpeechFile, &error);
  const std::optional<bool> speak = text ? parseSpeechFile(*text) : std::nullopt;
  g.speakGame = speak.value_or(false);
  if (!speak) {
    const std::string reason =
        text ? g.table.translated(QT_TRANSLATE_NOOP("rov", "holds no line \"Speak the game: Yes|No\""))
             : fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "cannot be read (%1)")), {error});
    g.notices.tell(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "Speech file %1: %2; the game is not spoken aloud.")),
                    {kSpeechFile, reason}));
  }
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
