// The demo in the window: "Help" > "Demo" lets the Expert play the user's seat
// against the Classic computer or the Expert, at the game rate, until any click
// or key, which leaves a new match ready.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "base/game.h"

namespace rov {

class QtWaiter;
class TableWindow;

class DemoFront final : public QObject {
 public:
  // restartMatch starts the hand driver afresh on a game reset for a new match.
  DemoFront(TableWindow& table, Game& g, QtWaiter& waiter, std::function<void()> restartMatch);
  ~DemoFront() override;

  // 0: the Expert against the Classic computer; 1: the Expert against the Expert.
  void start(int against);
  bool running() const { return running_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void act();
  void stop(bool restart);

  TableWindow& table_;
  Game& g_;
  QtWaiter& waiter_;
  std::function<void()> restartMatch_;
  QTimer timer_;
  bool running_ = false;
  std::uint8_t userComputer_ = 0;  // the "Computer" option, given back at the end
  std::string userName_;           // the user's name, given back at the end (the seat is "Expert" meanwhile)
};

}  // namespace rov
