// "Partita" > "Nuova partita" (F2) on the table: a new match at any time. While the
// result window offers "Nuova Partita" the choice is its own, as it always was; during
// a match the user is asked first, since the match given up counts as lost.
#pragma once

#include <QObject>
#include <functional>

#include "base/game.h"

class QMessageBox;

namespace rov {

class QtWaiter;
class ResultWindow;
class TableWindow;

class NewMatchFront final : public QObject {
 public:
  // restartMatch starts the hand driver afresh on a game reset for a new match.
  NewMatchFront(TableWindow& table, ResultWindow& sheet, Game& g, QtWaiter& waiter, std::function<void()> restartMatch);

  void choose();
  // The question while it is open, else null.
  QMessageBox* question() const { return question_; }

 private:
  void restart();

  TableWindow& table_;
  ResultWindow& sheet_;
  Game& g_;
  QtWaiter& waiter_;
  std::function<void()> restartMatch_;
  QMessageBox* question_ = nullptr;
};

}  // namespace rov
