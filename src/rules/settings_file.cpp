// Writing and reading the settings file.
#include "rules/settings_file.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "base/translatable.h"
#include "rules/deal_file.h"

namespace rov {

namespace {

std::string numberLine(int n) { return " " + std::to_string(n) + " \r\n"; }

// The first `count` lines; a line ends at CR LF, LF CR, LF or CR.
std::vector<std::string_view> firstLines(std::string_view text, std::size_t count) {
  std::vector<std::string_view> lines;
  std::size_t i = 0;
  while (lines.size() < count && i < text.size()) {
    std::size_t end = i;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(i, end - i));
    i = end;
    if (i < text.size()) {
      const char first = text[i++];
      if (i < text.size() && (text[i] == '\r' || text[i] == '\n') && text[i] != first) ++i;
    }
  }
  return lines;
}

std::optional<long> readNumber(std::string_view line) {
  const auto numbers = readNumbers(line, 1);
  if (numbers.empty()) return std::nullopt;
  return numbers.front();
}

std::string_view skipBlanks(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

std::string readText(std::string_view line) {
  line = skipBlanks(line);
  if (!line.empty() && line[0] == '"') return std::string(line.substr(1, line.find('"', 1) - 1));
  return std::string(line.substr(0, line.find(',')));
}

// The bytes of one UTF-8 character by its first byte; 0 when no character starts so.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

// The characters of a UTF-8 text; nothing for a text in another encoding (Latin-1, say).
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = utf8Length(lead);
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(c);
    i += length;
  }
  return out;
}

struct Range {
  char32_t first, last;
};
bool within(char32_t c, std::initializer_list<Range> ranges) {
  for (const Range& r : ranges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

// Unicode's categories, as far as a name needs them.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }  // Cc
bool isFormat(char32_t c) {                                                  // Cf
  return within(c,
                {{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
                 {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
                 {0x2060, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
                 {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}});
}
bool isLineSeparator(char32_t c) { return c == 0x2028 || c == 0x2029; }  // Zl, Zp
bool isBlank(char32_t c) {                                               // Zs
  return within(c, {{0x0020, 0x0020},
                    {0x00A0, 0x00A0},
                    {0x1680, 0x1680},
                    {0x2000, 0x200A},
                    {0x202F, 0x202F},
                    {0x205F, 0x205F},
                    {0x3000, 0x3000}});
}

// The reader needs quotes to read the name whole: a comma would end it, and leading
// blanks would be skipped.
bool needsQuotes(std::string_view name) {
  return name.find(',') != std::string_view::npos || (!name.empty() && (name[0] == ' ' || name[0] == '\t'));
}

std::string nameLine(const std::string& name) { return (needsQuotes(name) ? "\"" + name + "\"" : name) + "\r\n"; }

}  // namespace

NameProblem readNameProblem(std::string_view name) {
  const auto characters = codePoints(name);
  if (!characters) {  // another encoding: its bytes, of which only ASCII is known
    if (skipBlanks(name).empty()) return NameProblem::Blank;
    for (unsigned char c : name)
      if (c < 0x20 || c == 0x7F) return NameProblem::ControlCharacter;
    return name.size() > kMaxNameLength ? NameProblem::TooLong : NameProblem::None;
  }
  bool visible = false;
  for (char32_t c : *characters) {
    if (isControl(c)) return NameProblem::ControlCharacter;
    if (isFormat(c)) return NameProblem::FormatCharacter;
    if (isLineSeparator(c)) return NameProblem::LineSeparator;
    visible = visible || !isBlank(c);
  }
  if (!visible) return NameProblem::Blank;
  if (characters->size() > kMaxNameLength) return NameProblem::TooLong;
  return NameProblem::None;
}

NameProblem nameProblem(std::string_view name) {
  if (const NameProblem p = readNameProblem(name); p != NameProblem::None) return p;
  if (name.front() == '"') return NameProblem::LeadingQuote;
  if (needsQuotes(name) && name.find('"') != std::string_view::npos)
    return name.find(',') != std::string_view::npos ? NameProblem::CommaAndQuote : NameProblem::LeadingBlankAndQuote;
  return NameProblem::None;
}

std::string formatSettingsFile(const Settings& s) {
  return numberLine(s.gameRate) + numberLine(s.reserved) + numberLine(s.cardRustle) + nameLine(s.playerNames[1]) +
         nameLine(s.playerNames[2]);
}

SettingsRead parseSettingsFile(std::string_view text) {
  SettingsRead r;
  const auto lines = firstLines(withoutByteOrderMark(text), 5);
  const auto line = [&lines](std::size_t n) { return n <= lines.size() ? lines[n - 1] : std::string_view{}; };

  struct NumberField {
    int Settings::*field;
    const char* missing;     // the line (%1) holds no number
    const char* outOfRange;  // the number (%1) is not low (%2) .. high (%3)
    long low, high;
  };
  const NumberField numbers[] = {
      {&Settings::gameRate, QT_TRANSLATE_NOOP("rov", "the game rate (line %1) is missing or not a number"),
       QT_TRANSLATE_NOOP("rov", "the game rate %1 is not %2..%3"), 1, 3},
      {&Settings::reserved, QT_TRANSLATE_NOOP("rov", "the reserved value (line %1) is missing or not a number"),
       QT_TRANSLATE_NOOP("rov", "the reserved value %1 is not %2..%3"), 0, 255},
      {&Settings::cardRustle, QT_TRANSLATE_NOOP("rov", "the card sound (line %1) is missing or not a number"),
       QT_TRANSLATE_NOOP("rov", "the card sound %1 is not %2..%3"), 0, 1}};
  for (std::size_t n = 1; n <= 3; ++n) {
    const NumberField& f = numbers[n - 1];
    const auto value = readNumber(line(n));
    if (!value)
      r.problems.push_back({f.missing, {std::to_string(n)}});
    else if (*value < f.low || *value > f.high)
      r.problems.push_back({f.outOfRange, {std::to_string(*value), std::to_string(f.low), std::to_string(f.high)}});
    else
      r.values.*f.field = static_cast<int>(*value);
  }
  for (int p = 1; p <= 2; ++p) {
    std::string name = readText(line(3 + p));
    if (readNameProblem(name) == NameProblem::None)
      r.values.playerNames[p] = std::move(name);
    else
      r.problems.push_back({QT_TRANSLATE_NOOP("rov", "player name %1 (line %2) is missing or unusable"),
                            {std::to_string(p), std::to_string(3 + p)}});
  }
  r.rewrite = !r.problems.empty();
  return r;
}

}  // namespace rov
