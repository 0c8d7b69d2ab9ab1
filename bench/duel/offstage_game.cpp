// The off-stage kit's ports, which keep nothing the duel reads.
#include "duel/offstage_game.h"

#include "expert/expert.h"
#include "offstage/blank_sheet.h"
#include "offstage/drawing_table.h"
#include "offstage/virtual_clock.h"

namespace rov::duel {

struct OffstageGame::Ports {
  DrawingTable table;
  BlankSheet sheet;
  DiscardingStorage storage;
  VirtualClock clock;
  expert::Expert engine{1};
};

OffstageGame::OffstageGame(std::uint64_t seed) : ports_(std::make_unique<Ports>()), random_(seed) {
  ports_->clock.recordPauses = false;
  game_ = std::make_unique<Game>(
      rov::Ports{ports_->table, ports_->sheet, ports_->clock, ports_->storage, random_, ports_->engine});
}

OffstageGame::~OffstageGame() = default;

bool OffstageGame::run(Task<> task) { return ports_->clock.runAnother(task) == VirtualClock::Outcome::Finished; }

}  // namespace rov::duel
