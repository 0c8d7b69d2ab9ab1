// The uniform random source of the shuffle and of the computer's random card.
// The game reseeds it where a shuffle or a choice begins; tests inject a seeded one.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace rov {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed() = 0;     // seed again (from the clock, for the real source)
  virtual double uniform() = 0;  // a number in [0, 1)
  // The source's state as a line of numbers, and back, so that a saved hand goes on
  // drawing where it stood; a source without one gives "" and takes nothing back.
  virtual std::string state() const { return {}; }
  virtual bool restore(std::string_view) { return false; }
};

// The engine's state in its standard text form, and back (false, and the engine as it
// was, for a text that is not one).
std::string engineState(const std::mt19937_64& engine);
bool restoreEngine(std::mt19937_64& engine, std::string_view text);

// Seeded from the clock at every reseed, finer than a second, so two shuffles
// in the same second differ.
class ClockRandom final : public RandomSource {
 public:
  void reseed() override;
  double uniform() override;
  std::string state() const override { return engineState(engine_); }
  bool restore(std::string_view text) override { return restoreEngine(engine_, text); }

 private:
  std::mt19937_64 engine_;
  std::uint64_t reseeds_ = 0;
};

// A fixed sequence from a seed; reseed() keeps drawing from it so a test seed
// fixes every shuffle of a run.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  void reseed() override {}
  double uniform() override;
  std::string state() const override { return engineState(engine_); }
  bool restore(std::string_view text) override { return restoreEngine(engine_, text); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace rov
