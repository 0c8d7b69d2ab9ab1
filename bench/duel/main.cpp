// rovagnolo-duel: two computer players over many matches, in duplicate.
// usage: rovagnolo-duel --matches N --seed S [--jobs J] [--a KIND] [--b KIND], KIND classic, expert
// or expert-1 (the first Expert, kept for comparison)
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "duel/duel.h"

using namespace rov::duel;

namespace {

int usage(const char* why) {
  std::fprintf(stderr,
               "rovagnolo-duel: %s\nusage: rovagnolo-duel --matches N --seed S [--jobs J] "
               "[--a KIND] [--b KIND]\nkinds: classic, expert, expert-1 (the first Expert)\n",
               why);
  return 2;
}

bool number(const char* text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  long long matches = -1, seed = -1, jobs = std::thread::hardware_concurrency();
  Kind a = Kind::Expert, b = Kind::Classic;
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    if (i + 1 >= argc) return usage(("no value after " + opt).c_str());
    const char* value = argv[++i];
    if (opt == "--matches" || opt == "--seed" || opt == "--jobs") {
      long long n = 0;
      if (!number(value, n)) return usage((opt + " needs a whole number").c_str());
      (opt == "--matches" ? matches : opt == "--seed" ? seed : jobs) = n;
    } else if (opt == "--a" || opt == "--b") {
      const auto k = kindNamed(value);
      if (!k) return usage((opt + " is classic, expert or expert-1").c_str());
      (opt == "--a" ? a : b) = *k;
    } else {
      return usage(("unknown option " + opt).c_str());
    }
  }
  if (matches < 0 || seed < 0) return usage("--matches and --seed are required");
  if (jobs < 1) jobs = 1;

  std::vector<MatchResult> results(static_cast<std::size_t>(matches));
  std::atomic<long long> next{0};
  std::mutex lock;
  DuelSummary running;
  std::string failure;
  auto work = [&] {
    for (long long i; (i = next++) < matches;) {
      try {
        results[static_cast<std::size_t>(i)] = duelMatch(a, b, static_cast<std::uint64_t>(seed), static_cast<int>(i));
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> g(lock);
        failure = "match " + std::to_string(i) + ": " + e.what();
        next = matches;
        return;
      }
      std::lock_guard<std::mutex> g(lock);
      running.add(results[static_cast<std::size_t>(i)]);
      if (running.matches % 100 == 0) std::printf("%d: %s\n", running.matches, running.line(a, b).c_str());
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> threads;
  for (long long j = 0; j < std::min(jobs, std::max(matches, 1LL)); ++j) threads.emplace_back(work);
  for (auto& t : threads) t.join();
  if (!failure.empty()) {
    std::fprintf(stderr, "rovagnolo-duel: %s\n", failure.c_str());
    return 1;
  }
  DuelSummary total;
  for (const MatchResult& r : results) total.add(r);
  std::printf("%s%s\n", total.line(a, b).c_str(), marginText(results).c_str());
  return 0;
}
