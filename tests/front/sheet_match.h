// Whole hands played by the automatic player into a real result window, and a
// match that replays the first two hands of the Game once each and runs on to
// the third hand of the Return game, with what every column of its sheet must
// read, taken from the game's own scores at each result.
#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <utility>

#include "front/qt_result_window.h"
#include "hand/hand_driver.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {

// The result window shown at a fixed size, so the picture does not depend on the screen.
class FixedResultWindow final : public ResultWindow {
 public:
  explicit FixedResultWindow(QSize size = {1280, 960}) : size_(size) {}
  void show() override {
    setWindowState(Qt::WindowNoState);
    resize(size_);
    QMainWindow::show();
  }

 private:
  QSize size_;
};

// The game on the headless table and the virtual clock, its results in the window.
class SheetGame {
 public:
  explicit SheetGame(ResultWindow& w) : window(w), g(Ports{table, w, waiter, storage, random, engine}) {
    startUp(g);
    g.playerNames = {"", "Anna", "Computer"};
    waiter.actor = [this] { return !window.isVisible() && autoPlay(g, noSheet); };
  }

  // Plays on until a result waits for the user's choice (the one made last is taken first).
  bool nextResult() {
    return waiter.run(
               main,
               [this] {
                 return window.isVisible() && waiter.waitPending() && !g.continueRequested && !g.replayRequested &&
                        !g.newMatchRequested;
               },
               400) == VirtualWaiter::Outcome::Stopped;
  }

  HeadlessTable table;
  HeadlessSheet noSheet;
  VirtualWaiter waiter;
  MemoryStorage storage;
  PackRandom random{7};
  expert::Expert engine{1};
  ResultWindow& window;
  Game g;

 private:
  Task<> main = Main(g);
};

// One hand's column as the sheet must show it: rows 1..8 and the game score under them.
struct SheetColumn {
  std::array<std::array<int, 9>, 3> rows{};  // [player][row]
  std::array<int, 3> score{};                // [player]
};
using SheetColumns = std::map<std::pair<int, int>, SheetColumn>;  // by (game, hand)

// Plays the match into the window; false when it did not get as far as it should.
inline bool playSheetMatch(ResultWindow& window, SheetColumns& columns) {
  SheetGame s(window);
  Game& g = s.g;
  std::map<std::pair<int, int>, int> plays;
  for (;;) {
    if (!s.nextResult()) return false;
    SheetColumn& c = columns[{g.gameNumber, g.handNumber}];
    for (int p = 1; p <= 2; ++p) {
      for (int r = 1; r <= 8; ++r) c.rows[p][r] = g.handScores[p][r];
      c.score[p] = g.gameScores[g.gameNumber][p];
    }
    const int play = ++plays[{g.gameNumber, g.handNumber}];
    if (g.gameNumber == 2 && g.handNumber == 3) break;
    if (g.gameNumber == 1 && g.handNumber <= 2 && play == 1)
      ripeti_mano_Click(g);
    else
      continue_Click(g);
  }
  return plays[{1, 1}] == 2 && plays[{1, 2}] == 2;
}

}  // namespace rov::test
