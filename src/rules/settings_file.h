// The settings file "rovaset.osv": five lines ended by CR LF — the game rate,
// a reserved number and the card sound, each between blanks, then the two
// player names as they are (in double quotes where the reader needs them to read
// the name back whole: a comma or leading blanks). Formatting and reading, with the fall-backs used
// when the file is damaged.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rov {

struct Settings {
  int gameRate = 2;                                                  // 1 "Low", 2 "Middle", 3 "High"
  int reserved = 0;                                                  // read and written back unchanged, 0..255
  int cardRustle = 1;                                                // 0 "No", 1 "Yes"
  std::array<std::string, 3> playerNames{"", "Player", "Computer"};  // (1..2)
  bool operator==(const Settings&) const = default;
};

// What the game uses for a value that is missing or wrong; the shipped file holds the same.
inline const Settings kDefaultSettings{};

// The longest name kept, in characters; a longer one (junk, most likely) falls back to the default.
inline constexpr std::size_t kMaxNameLength = 64;

// Why a player's name cannot be kept; None when it can.
enum class NameProblem {
  None,
  Blank,  // nothing visible: empty, or blanks of any kind only (no-break, ideographic…)
  ControlCharacter,
  FormatCharacter,  // an invisible one (zero-width space, direction marks…)
  LineSeparator,    // U+2028, U+2029
  TooLong,
  CommaAndQuote,         // a comma needs the name in quotes, which a double quote inside would end
  LeadingBlankAndQuote,  // so do leading blanks
  LeadingQuote,          // read as the start of a quoted name
};

// The reader's test of a name it has read: something visible, no control, format or
// line or paragraph separator character, at most kMaxNameLength characters (Unicode
// characters of UTF-8; a text in another encoding counts its bytes, and only its ASCII
// controls are refused). A name that fails it falls back to the default.
NameProblem readNameProblem(std::string_view name);
// The test of a name to be written: the reader's, and that the name reads back the
// same from its line. A name with a comma or leading blanks is written in double
// quotes, so it may not hold a double quote too; a leading double quote would be
// taken for a quoted text.
NameProblem nameProblem(std::string_view name);

std::string formatSettingsFile(const Settings& s);

// A value that fell back: a message pattern with %1, %2 for its parts, marked for
// translation, so the place that tells the user can put it in the user's language.
struct SettingsProblem {
  const char* pattern;
  std::vector<std::string> parts;
};

struct SettingsRead {
  Settings values;
  // One entry per value that fell back to its default, e.g. "the game rate %1 is not 1..3" with "9".
  std::vector<SettingsProblem> problems;
  // Some value fell back: the file is damaged and is written again. A file that
  // reads well is left as it is, whatever its bytes look like.
  bool rewrite = false;
};

// Reads the five lines: leading blanks skipped, a number ends at a blank, a comma
// or the end of its line, a text at a comma or the end of its line; a text in
// double quotes is read without them, blanks inside kept. Lines may end in CR LF,
// LF CR, LF or CR; a UTF-8 byte-order mark before the first is read as nothing.
SettingsRead parseSettingsFile(std::string_view text);

}  // namespace rov
