// The saved network match's file: what the program writes reads back the same, and a
// file cut, altered or of another version is refused with its line, never half read.
#include "rules/network_match_file.h"

#include <gtest/gtest.h>

namespace rov {
namespace {

// Writes a network match to text and reads it back, then spoils that text one way at a time and
// checks the problem and the line the parser names. Both tests start from the match built here,
// which has five hands played and, in before, the state one hand earlier. The spoiled cases search
// for pieces of the formatted text, so a value changed here must be changed in their strings too.
SavedNetworkMatch sample() {
  SavedNetworkMatch m;
  // Gives the bytes 0x00, 0x11 and so on to 0xff (17 * 15 = 255), so the written id starts with
  // the "00" that two cases below replace.
  for (int i = 0; i < 16; ++i) m.id[i] = static_cast<std::uint8_t>(17 * i);
  m.seat = 2;
  m.other = "Anna, la nonna";
  m.now.hands = m.now.audited = 5;
  m.now.pointsMine = 180;
  m.now.pointsTheirs = 95;
  m.now.dealer = 2;
  m.now.gameNumber = 2;
  m.now.handNumber = 1;
  m.now.gameScores[1] = {0, 151, 80};
  m.now.gameWinners[1] = 1;
  m.now.honorsSoFar = {0, 40, 10};
  m.now.trickPointsSoFar = {0, 60, 35};
  NetworkMatchState b = m.now;
  // The state before must be exactly one hand behind, 4 against 5; the parser refuses a file where
  // it says 3.
  b.hands = b.audited = 4;
  b.gameNumber = 1;
  b.handNumber = 4;
  b.gameWinners[1] = 0;
  m.before = b;
  return m;
}

TEST(NetworkMatchFile, WhatIsWrittenReadsBackTheSame) {
  SavedNetworkMatch m = sample();
  const auto r = parseNetworkMatch(formatNetworkMatch(m));
  ASSERT_TRUE(r.match) << int(r.problem) << " line " << r.line;
  EXPECT_EQ(*r.match, m);
  // The earlier state is optional: a match with no hand played has none to go back to.
  m.before.reset();
  m.now.hands = m.now.audited = 0;
  const auto first = parseNetworkMatch(formatNetworkMatch(m));
  ASSERT_TRUE(first.match);
  EXPECT_EQ(*first.match, m);
}

TEST(NetworkMatchFile, ADamagedFileIsRefusedWithItsLine) {
  const std::string good = formatNetworkMatch(sample());
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const auto at = t.find(from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no " << from << " in\n" << good;
      return t;
    }
    return t.replace(at, from.size(), to);
  };
  using P = NetworkMatchProblem;
  struct Case {
    const char* what;
    std::string text;
    P problem;
    // Counted from 1; for a file cut short it is the line where reading had to stop, so an empty
    // file gives 1.
    int line;
  };
  const Case cases[] = {
      {"empty", "", P::CutShort, 1},
      {"another program's file", "[General]\nx=1\n", P::Foreign, 1},
      {"another version", replaced("match 1\n", "match 2\n"), P::OtherVersion, 1},
      {"cut after the seat", good.substr(0, good.find("other")), P::CutShort, 4},
      {"cut inside the last line", good.substr(0, good.size() - 2), P::CutShort, 7},
      {"a line after the end", good + "x\n", P::BadLine, 8},
      {"an id one digit short", replaced("id 00", "id 0"), P::BadLine, 2},
      {"an id that is not hexadecimal", replaced("id 00", "id 0g"), P::BadLine, 2},
      {"seat 3", replaced("seat 2", "seat 3"), P::OutOfRange, 3},
      {"a name with a control character", replaced("other Anna", "other An\x07na"), P::OutOfRange, 4},
      {"a blank name", replaced("other Anna, la nonna", "other  "), P::OutOfRange, 4},
      {"CR LF line ends", replaced("seat 2\n", "seat 2\r\n"), P::OutOfRange, 3},
      {"dealer 3",
       replaced("now hands 5 audited 5 points 180 95 dealer 2", "now hands 5 audited 5 points 180 95 dealer 3"),
       P::OutOfRange, 5},
      {"more audited than played", replaced("now hands 5 audited 5", "now hands 5 audited 6"), P::OutOfRange, 5},
      {"a number with a leading zero", replaced("now hands 5", "now hands 05"), P::OutOfRange, 5},
      {"a negative score", replaced("scores 151 80", "scores -1 80"), P::OutOfRange, 5},
      {"a word missing", replaced(" sofar 40 10", " sofar 10"), P::BadLine, 5},
      {"a state before that is not one hand earlier", replaced("before hands 4 audited 4", "before hands 3 audited 3"),
       P::OutOfRange, 6},
  };
  for (const Case& c : cases) {
    const auto r = parseNetworkMatch(c.text);
    EXPECT_FALSE(r.match) << c.what;
    EXPECT_EQ(r.problem, c.problem) << c.what;
    EXPECT_EQ(r.line, c.line) << c.what;
  }
}

}  // namespace
}  // namespace rov
