// The tests' whole-game fixture.
#include "support/test_game.h"

#include "support/auto_player.h"

namespace rov::test {

TestGame::TestGame(std::uint64_t seed) : on(table, waiter, seed) {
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
