// The tests' whole-game fixture.
#include "support/test_game.h"

#include "support/auto_player.h"

namespace rov::test {

void PackRandom::reseed() {
  if (choosing && choosing()) {
    current_.reset();
    return;
  }
  if (!packs.empty()) {
    current_ = packs.front();
    packs.pop_front();
    if (drawsFollowThePack) {
      std::uint64_t seed = 1469598103934665603ull;
      for (int i = 1; i <= 32; ++i) seed = (seed ^ static_cast<std::uint64_t>((*current_)[i])) * 1099511628211ull;
      fallback_ = SeededRandom(seed);
    }
  } else {
    current_.reset();
  }
  next_ = 1;
}

double PackRandom::uniform() {
  if (!current_) return fallback_.uniform();
  // The shuffle takes workCards(int(u * 33)); untaken entries still hold their own number.
  const int card = (*current_)[next_ <= 32 ? next_++ : 32];
  return (card + 0.5) / 33.0;
}

TestGame::TestGame(std::uint64_t seed) : random(seed), game(Ports{table, sheet, waiter, storage, random, engine}) {
  game.report = [this](const std::string& line) { reports.push_back(line); };
  // The computer chooses a card only in trick play, while it still holds one;
  // every shuffle comes when no hand holds an unplayed card.
  random.choosing = [this] {
    for (int s = 1; s <= 12; ++s)
      if (inHand(game.hands[2][s])) return game.phase == kTrickPhase;
    return false;
  };
  startUp(game);
}

VirtualWaiter::Outcome TestGame::run(const std::function<bool()>& stop, int maxActions) {
  if (!main_) {
    game.notices.tableIsUp();  // as the program does once the table is shown
    main_ = std::make_unique<Task<>>(Main(game, resume));
  }
  return waiter.run(*main_, stop, maxActions);
}

void TestGame::useAutoPlayer() {
  waiter.actor = [this] { return autoPlay(game, sheet); };
}

}  // namespace rov::test
