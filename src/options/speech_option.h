// "Speak the game" (off by default): the program says aloud, with the system's speech
// engine, every sentence it gives the screen reader, for a reader that does not speak
// what changes away from the focus. The choice lives in a file of its own in the user's
// data folder, so the settings file keeps its five lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/game.h"

namespace rov {

inline constexpr const char* kSpeechFile = "speech";

// The file's text: the one line "Speak the game: Yes" or "Speak the game: No".
std::string formatSpeechFile(bool speak);
// The choice a text names: that line once; CR LF, blank lines and trailing blanks are
// taken. Anything else is damaged (nullopt).
std::optional<bool> parseSpeechFile(std::string_view text);

// Reads the choice at start-up; a missing file means off, and so does a damaged one,
// with one line on the report.
void Speech_Read(Game& g);
// "&Options" > "Speak the game": turns the voice on or off.
void menu_speak_Click(Game& g);

}  // namespace rov
