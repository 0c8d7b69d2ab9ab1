// Filling a message pattern's %1..%9 with its parts.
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

}  // namespace rov
