// The files' number lines, read.
#include "rules/number_line.h"

#include <charconv>

namespace rov {

NumberLine readNumberLine(std::string_view line, std::string_view keyword) {
  NumberLine out;
  if (line.substr(0, keyword.size()) != keyword) return {NumberLine::Fault::Form, {}};
  line.remove_prefix(keyword.size());
  while (!line.empty()) {
    // from_chars takes neither a blank nor a plus sign before the digits.
    if (line[0] != ' ') return {NumberLine::Fault::Form, {}};
    line.remove_prefix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    if (ec == std::errc::result_out_of_range) return {NumberLine::Fault::TooLarge, {}};
    if (ec != std::errc{} || (end != line.data() + line.size() && *end != ' ')) return {NumberLine::Fault::Form, {}};
    out.numbers.push_back(v);
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  }
  return out;
}

}  // namespace rov
