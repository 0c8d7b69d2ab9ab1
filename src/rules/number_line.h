// The "keyword n1 n2 ..." lines of the saved match and the statistics: the
// keyword, then whole numbers, each after a single blank.
#pragma once

#include <string_view>
#include <vector>

namespace rov {

struct NumberLine {
  enum class Fault {
    None,
    Form,     // not the keyword, or not numbers between single blanks
    TooLarge  // a number beyond the range of long long
  };
  Fault fault = Fault::None;
  std::vector<long long> numbers;  // when there is no fault
};

// Reads `line` as `keyword` followed by numbers (an optional minus sign and digits, no plus).
NumberLine readNumberLine(std::string_view line, std::string_view keyword);

}  // namespace rov
