// Writing and reading the settings file.
#include "rules/settings_file.h"

#include <optional>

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

// The characters of a UTF-8 text; a text in another encoding (Latin-1, say) counts its bytes.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const std::size_t length = utf8Length(static_cast<unsigned char>(text[i]));
    if (length == 0 || i + length > text.size()) return text.size();
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return text.size();
    i += length;
  }
  return count;
}

}  // namespace

NameProblem readNameProblem(std::string_view name) {
  if (skipBlanks(name).empty()) return NameProblem::Blank;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return NameProblem::ControlCharacter;
  if (characters(name) > kMaxNameLength) return NameProblem::TooLong;
  return NameProblem::None;
}

NameProblem nameProblem(std::string_view name) {
  if (const NameProblem p = readNameProblem(name); p != NameProblem::None) return p;
  if (name.find(',') != std::string_view::npos) return NameProblem::Comma;
  if (name.front() == ' ') return NameProblem::LeadingBlank;
  if (name.front() == '"') return NameProblem::LeadingQuote;
  return NameProblem::None;
}

std::string formatSettingsFile(const Settings& s) {
  return numberLine(s.gameRate) + numberLine(s.reserved) + numberLine(s.cardRustle) + s.playerNames[1] + "\r\n" +
         s.playerNames[2] + "\r\n";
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
