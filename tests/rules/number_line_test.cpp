// The number lines both files are made of: what is read as numbers, and what is
// refused, with the fault the saved match and the statistics each report.
#include <gtest/gtest.h>

#include "rules/number_line.h"

namespace rov {
namespace {

using F = NumberLine::Fault;

TEST(NumberLine, ReadsTheKeywordsNumbersAndRefusesEveryOtherForm) {
  const struct {
    const char* line;
    F fault;
    std::vector<long long> numbers;
  } cases[] = {
      {"deal 1 2 32", F::None, {1, 2, 32}},
      {"deal", F::None, {}},
      {"deal -7 0 007", F::None, {-7, 0, 7}},
      {"deal 9223372036854775807", F::None, {9223372036854775807LL}},
      {"deal 9223372036854775808", F::TooLarge, {}},
      {"deal -99999999999999999999", F::TooLarge, {}},
      {"deal  1", F::Form, {}},  // two blanks
      {"deal 1 ", F::Form, {}},  // a blank at the end
      {"deal +1", F::Form, {}},
      {"deal -", F::Form, {}},
      {"deal 1x", F::Form, {}},
      {"deal1", F::Form, {}},  // no blank after the keyword
      {"deals 1", F::Form, {}},
      {"dea 1", F::Form, {}},
      {"", F::Form, {}},
      {"deal 1\t2", F::Form, {}},
  };
  for (const auto& c : cases) {
    const NumberLine read = readNumberLine(c.line, "deal");
    EXPECT_EQ(read.fault, c.fault) << c.line;
    EXPECT_EQ(read.numbers, c.numbers) << c.line;
  }
}

}  // namespace
}  // namespace rov
