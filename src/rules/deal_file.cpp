// Writing and reading the deal file.
#include "rules/deal_file.h"

#include <array>
#include <cctype>

namespace rov {

std::string formatDealFile(const Pack& deck) {
  std::string out;
  for (int i = 1; i <= 32; ++i) out += " " + std::to_string(deck[i]) + " \r\n";
  return out;
}

std::vector<long> readNumbers(std::string_view text, std::size_t count) {
  std::vector<long> numbers;
  std::size_t i = 0;
  while (numbers.size() < count && i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    if (i >= text.size()) break;
    std::size_t j = i;
    if (text[j] == '-' || text[j] == '+') ++j;
    const std::size_t digits = j;
    long value = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && value < 1000000)
      value = value * 10 + (text[j++] - '0');
    if (j == digits) break;  // not a number
    if (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\r' && text[j] != '\n' && text[j] != '\t')
      break;  // the item goes on with something else
    numbers.push_back(text[i] == '-' ? -value : value);
    i = j;
    if (i < text.size() && text[i] == ',') ++i;
  }
  return numbers;
}

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view mark = "\xEF\xBB\xBF";
  return text.substr(0, mark.size()) == mark ? text.substr(mark.size()) : text;
}

std::optional<Pack> parseDealFile(std::string_view text) {
  const auto numbers = readNumbers(withoutByteOrderMark(text), 32);
  if (numbers.size() != 32) return std::nullopt;
  Pack deck{};
  for (int i = 1; i <= 32; ++i) {
    const long c = numbers[i - 1];
    if (c < 1 || c > 32) return std::nullopt;
    deck[i] = static_cast<std::int16_t>(c);
  }
  if (!isPack(deck)) return std::nullopt;
  return deck;
}

}  // namespace rov
