// Ports that keep nothing.
#include "duel/offstage_game.h"

#include "expert/expert.h"

namespace rov::duel {

namespace {

class NoTable final : public TablePort {
 public:
  void clear() override {}
  void fillRect(double, double, double, double, Colour) override {}
  void drawLine(double, double, double, double, Colour) override {}
  void drawCard(int, double, double, double, double) override {}
  void drawBack(double, double, double, double) override {}
  void printText(double, double, const std::string&, double, Colour) override {}
  bool isBareTable(double, double) const override { return true; }
  SizeTwips windowSize() const override { return {kDesignWidthTwips, kDesignHeightTwips}; }
  SizeTwips clientSize() const override { return {kDesignWidthTwips, kDesignHeightTwips}; }
  void showMessage(const std::string&, const std::string&) override {}
  void beep() override {}
  void flashArea(double, double, double, double) override {}
  void flashListEntry(int) override {}
  void playCardSound() override {}
};

class NoSheet final : public ResultSheetPort {
 public:
  void show() override {}
  void hide() override {}
  void clear() override {}
  void fillRect(double, double, double, double, Colour) override {}
  void erase(double, double, double, double) override {}
  void outline(double, double, double, double, Colour) override {}
  void drawLine(double, double, double, double, Colour) override {}
  void printText(double, double, const std::string&, double, Colour) override {}
  double textWidth(const std::string&, double) const override { return 0; }
  double lineHeight(double) const override { return 1; }
  double pointsToUnits(double points) const override { return points; }
  void setEnabled(ResultItem, bool) override {}
  bool enabled(ResultItem) const override { return false; }
};

// Every pause ends as soon as the run loop sees it; a wait for the user never does.
class NoClock final : public Waiter {
 public:
  void hold() override {}
  void release() override {}
  bool held() const override { return false; }
  void poke() override {}
  double clock() const override { return 0; }  // no pause takes any time
  PauseAwaiter* pause = nullptr;

 protected:
  void startPause(PauseAwaiter& a) override { pause = &a; }
  void cancelPause(PauseAwaiter& a) override {
    if (pause == &a) pause = nullptr;
  }
  void startWait(ConditionAwaiter&) override {}
  void cancelWait(ConditionAwaiter&) override {}
};

}  // namespace

struct OffstageGame::Ports {
  NoTable table;
  NoSheet sheet;
  DiscardingStorage storage;
  NoClock clock;
  expert::Expert engine{1};
};

OffstageGame::OffstageGame(std::uint64_t seed) : ports_(std::make_unique<Ports>()), random_(seed) {
  game_ = std::make_unique<Game>(
      rov::Ports{ports_->table, ports_->sheet, ports_->clock, ports_->storage, random_, ports_->engine});
}

OffstageGame::~OffstageGame() = default;

bool OffstageGame::run(Task<> task) {
  task.start();
  while (!task.done()) {
    PauseAwaiter* a = ports_->clock.pause;
    if (!a) return false;
    ports_->clock.pause = nullptr;
    a->handle().resume();
  }
  task.rethrowIfFailed();
  return true;
}

}  // namespace rov::duel
