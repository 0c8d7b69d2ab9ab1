// One reader for the options' "Key: value" files.
#include "options/key_lines.h"

namespace rov {

std::optional<std::vector<std::optional<std::string>>> readKeyLines(std::string_view text,
                                                                    std::span<const std::string_view> keys) {
  std::vector<std::optional<std::string>> values(keys.size());
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    std::size_t k = 0;
    while (k < keys.size() && !line.starts_with(keys[k])) ++k;
    if (k == keys.size() || values[k]) return std::nullopt;  // an unknown line, or a line twice
    values[k] = std::string(line.substr(keys[k].size()));
  }
  return values;
}

std::optional<std::vector<std::optional<bool>>> readYesNoLines(std::string_view text,
                                                               std::span<const std::string_view> keys) {
  const auto lines = readKeyLines(text, keys);
  if (!lines) return std::nullopt;
  std::vector<std::optional<bool>> values(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::optional<std::string>& v = (*lines)[k];
    if (!v) continue;
    if (*v != "Yes" && *v != "No") return std::nullopt;
    values[k] = *v == "Yes";
  }
  return values;
}

std::string yesNoLine(std::string_view key, bool on) { return std::string(key) + (on ? "Yes" : "No") + "\n"; }

}  // namespace rov
