// The table's look file and its cloths: what reads back, what is damaged, and that
// every cloth keeps the table's texts readable.
#include <gtest/gtest.h>

#include <cmath>

#include "options/look_option.h"

namespace rov::test {
namespace {

TEST(LookOption, ReadsItsThreeLinesAndRefusesAnythingElse) {
  const LookChoices dondorf{"svg-dondorf", "Deck", "Burgundy"};
  struct Case {
    std::string text;
    std::optional<LookChoices> choices;
  };
  const Case cases[] = {
      {"Card deck: Rovagnolo\nCard back: Blue\nTable: Green\n", LookChoices{}},
      {"Card deck: svg-dondorf\nCard back: Deck\nTable: Burgundy\n", dondorf},
      {"Table: Burgundy \r\nCard back: Deck\r\n\r\nCard deck: svg-dondorf", dondorf},  // any order, CR LF, blanks
      {"", std::nullopt},
      {"Card deck: svg-dondorf\nCard back: Deck\n", std::nullopt},                  // a line missing
      {"Card deck: a\nCard deck: b\nCard back: Red\nTable: Grey\n", std::nullopt},  // a line twice
      {"Card deck: a\nCard back: Purple\nTable: Grey\n", std::nullopt},             // no such back
      {"Card deck: a\nCard back: Red\nTable: green\n", std::nullopt},               // no such cloth
      {"Card deck: ../x\nCard back: Red\nTable: Grey\n", std::nullopt},             // not a folder's name
      {"Card deck: ..\nCard back: Red\nTable: Grey\n", std::nullopt},
      {"Card deck: \nCard back: Red\nTable: Grey\n", std::nullopt},
      {std::string("Card deck: a\x01\nCard back: Red\nTable: Grey\n"), std::nullopt},
      {"Card deck: a\nCard back: Red\nTable: Grey\nVolume: 11\n", std::nullopt},
      {"\xEF\xBB\xBF"
       "Card deck: a\nCard back: Red\nTable: Grey\n",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseLookFile(c.text), c.choices);
    if (c.choices) {
      EXPECT_EQ(parseLookFile(formatLookFile(*c.choices)), c.choices);
    }
  }
}

// The relative luminance and contrast of two colours, as the accessibility guidelines
// define them.
double luminance(Colour c) {
  const Rgb rgb = toRgb(c);
  const auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

double contrast(Colour a, Colour b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(LookOption, EveryClothKeepsTheTablesTextsReadable) {
  // The table prints its names, titles and prompts in white, and the player on turn in yellow.
  for (const Cloth& cloth : kCloths)
    for (const Colour text : {kWhite, kYellow}) {
      SCOPED_TRACE(std::string(cloth.name));
      EXPECT_GE(contrast(cloth.colour, text), 4.5);
    }
  EXPECT_EQ(kCloths[0].colour, kTableGreen);  // the design's cloth comes first, the default
  EXPECT_EQ(clothColour("Grey"), kCloths[3].colour);
  EXPECT_EQ(clothColour("Plaid"), kTableGreen);
}

}  // namespace
}  // namespace rov::test
