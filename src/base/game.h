// The game: the two state records, the ports to the outside world and the
// helpers every procedure uses to wait, draw text and measure.
//
// The procedures themselves are free functions on Game, one header per folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/frame_pacer.h"
#include "base/hand_log.h"
#include "base/match_state.h"
#include "base/random_source.h"
#include "base/result_sheet_port.h"
#include "base/seat_port.h"
#include "base/storage.h"
#include "base/table_port.h"
#include "base/table_state.h"
#include "base/task.h"
#include "base/units.h"
#include "base/user_notices.h"
#include "base/waiter.h"

namespace rov::expert {
class Expert;
}

namespace rov {

inline constexpr const char* kSettingsFile = "rovaset.osv";
inline constexpr const char* kDealFile = "dati";

struct Ports {
  TablePort& table;
  ResultSheetPort& sheet;
  Waiter& waiter;
  Storage& storage;
  RandomSource& random;
  // The Expert engine the program owns: the computer's player, the hint and the demo
  // decide with it (computer/expert_player.h).
  expert::Expert& engine;
};

struct Game : MatchState, TableState {
  explicit Game(Ports p)
      : table(p.table), sheet(p.sheet), waiter(p.waiter), storage(p.storage), random(p.random), engine(p.engine) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  TablePort& table;
  ResultSheetPort& sheet;
  Waiter& waiter;
  Storage& storage;
  RandomSource& random;
  expert::Expert& engine;

  // Who decides for player 2 when it is not this program's computer (a person at another
  // program); none: the computer, as the procedures decide it themselves.
  SeatPort* seat = nullptr;

  // The wall clock in seconds since 1970 (UTC), for the saved match's date; none: 0.
  std::function<std::int64_t()> wallClock;

  // Where the game reports a problem it carries on from (one line each).
  std::function<void(const std::string&)> report;
  // A problem the user should see in the window as well: notices.tell(text), or
  // notices.tellOnce(text) for one that may come back.
  UserNotices notices{table, report};

  // The player's statistics (scoring/statistics_record.h): kept in a file of their own at
  // the end of every hand once the program turns them on; `recorded` runs after each hand.
  struct StatisticsKeeping {
    bool kept = false;
    std::function<void()> recorded;
  } statistics;

  // What the hand in progress has done so far (base/hand_log.h).
  HandLog handLog;

  // ritardo(tempo): a pause of tempo x 5 / pauseDivisor seconds.
  PauseAwaiter ritardo(double tempo) { return waiter.pause(tempo * 5.0 / pauseDivisor); }
  // An animation's steps from now: one step is 1/60 s at "Low", shorter at the faster rates.
  FramePacer animation() { return FramePacer(waiter, 1.0 / (60.0 * rateFactor(gameRate))); }
  // A wait for the user's action.
  ConditionAwaiter waitUntil(std::function<bool()> condition) { return waiter.until(std::move(condition)); }
  // Whether the user's input for the game (table clicks, the list, "OK", the result
  // window's menu) is taken now: not while a message box waits for its OK, nor while
  // a wait holds an answer the game has not taken yet (Waiter::answered).
  bool takesInput() const { return !waiter.held() && !waiter.answered(); }
  // A message box with an OK button: the game goes on once it is closed.
  Task<> messageBox(std::string text, std::string title = {});

  // A control's design size in twips, in table units.
  double twipsToUnitsX(double twips) const { return designUnitsX(twips); }
  double twipsToUnitsY(double twips) const { return designUnitsY(twips); }
  // Prints text at (x, y) in the table's present font size and colour. The size is
  // kept in table units, as at the designed window, so the text grows and shrinks
  // with the table whenever the window changes size, also after it was printed.
  void printAt(double x, double y, const std::string& text);

  // A line for the log only; what the user must know goes through notices.
  void warn(const std::string& line) {
    if (report) report(line);
  }
};

}  // namespace rov
