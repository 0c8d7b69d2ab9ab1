// libFuzzer target: the statistics reader refuses or gives counts within their
// ranges (a part never above its whole, at most 50 margins, a real pack), what it
// reads is written back as the same statistics, and a hand added to them still
// gives a file that reads.
// fuzz-sources: src/rules/statistics_file.cpp
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/statistics_file.h"

namespace {

void check(const rov::Tally& t) {
  const auto pair = [](int whole, int part) {
    if (whole < 0 || whole > rov::kMaxCount || part < 0 || part > whole) std::abort();
  };
  pair(t.matchesPlayed, t.matchesWon);
  pair(t.handsPlayed, t.handsWon);
  for (int g = 1; g <= 3; ++g) pair(t.gamesPlayed[g], t.gamesWon[g]);
  for (int k = 1; k <= 4; ++k) {
    pair(t.declarations[k].made, t.declarations[k].scored);
    pair(t.declarations[k].answered, t.declarations[k].held);
  }
  if (t.bestHandTotal < 0 || t.bestHandTotal > rov::kMaxHandTotal || t.margins.size() > rov::kMaxMargins) std::abort();
  for (int m : t.margins)
    if (m < -rov::kMaxMargin || m > rov::kMaxMargin) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rov::StatisticsProblem problem = rov::StatisticsProblem::None;
  const auto s = rov::parseStatistics(text, &problem);
  if (!s) {
    if (problem == rov::StatisticsProblem::None) std::abort();  // a refusal always says why
    return 0;
  }
  check(s->player);
  check(s->demo);
  if (s->last) check(s->last->before);
  if (rov::parseStatistics(rov::formatStatistics(*s)) != s) std::abort();

  rov::HandRecord h;
  h.rows[1][8] = static_cast<std::int16_t>(size % 300);
  h.game = 1 + static_cast<int>(size % 3);
  h.gameWinner = static_cast<int>(size % 3);
  h.matchOver = size % 2 == 0;
  h.replayed = size % 5 == 0;
  if (s->last) h.pack = s->last->pack;
  const rov::Statistics more = rov::withHand(*s, h);
  if (rov::parseStatistics(rov::formatStatistics(more)) != more) std::abort();
  return 0;
}
