// Random sources: clock-seeded for play, fixed-seed for tests.
#include "base/random_source.h"

#include <chrono>
#include <sstream>

namespace rov {

namespace {
double toUnit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }
}  // namespace

void ClockRandom::reseed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  std::seed_seq seq{static_cast<std::uint64_t>(ns), ++reseeds_,
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  engine_.seed(seq);
}

double ClockRandom::uniform() { return toUnit(engine_()); }

std::string engineState(const std::mt19937_64& engine) {
  std::ostringstream out;
  out << engine;
  return out.str();
}

bool restoreEngine(std::mt19937_64& engine, std::string_view text) {
  for (char c : text)
    if ((c < '0' || c > '9') && c != ' ') return false;
  std::istringstream in{std::string(text)};
  std::mt19937_64 read;
  in >> read;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  engine = read;
  return true;
}

double SeededRandom::uniform() { return toUnit(engine_()); }

}  // namespace rov
