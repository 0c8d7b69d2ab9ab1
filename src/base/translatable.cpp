// Filling a message pattern's %1..%9 with its parts; the untranslated words.
#include "base/translatable.h"

namespace rov {

std::string fillPattern(const std::string& pattern, std::initializer_list<std::string> parts) {
  return fillPattern(pattern, std::vector<std::string>(parts));
}

std::string fillPattern(const std::string& pattern, const std::vector<std::string>& list) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < list.size()) {
        out += list[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string Translator::translatedCount(const char* pattern, int n) const {
  std::string out = translated(pattern);
  const std::string number = std::to_string(n);
  for (std::size_t at = out.find("%n"); at != std::string::npos; at = out.find("%n", at + number.size()))
    out.replace(at, 2, number);
  return out;
}

const Translator& english() {
  static const Translator words;
  return words;
}

}  // namespace rov
