// "Info" > "Statistics…": a window of its own, beside the table and never in the
// game's way, with the counts the game keeps at every hand, the plot of the last
// match margins and "Reset" behind a question.
#pragma once

#include <QWidget>
#include <map>

#include "base/game.h"
#include "front/qt_side_window.h"

class QLabel;
class QPushButton;
class QMessageBox;

namespace rov {

class MarginPlot;
class TableWindow;

class StatisticsWindow final : public QWidget {
 public:
  explicit StatisticsWindow(Game& g, QWidget* parent = nullptr);
  ~StatisticsWindow() override;

  // Turns the statistics on for the game and connects the menu item "menu_statistics" to open().
  void connectTo(TableWindow& table);

  // Shows the window with the file's counts as they stand, in front (the same window again if open).
  void open();
  // Where it first opens: its record from an earlier run, else beside the table.
  void setStartRecord(const QByteArray& record) { place_.setStartRecord(record); }
  bool wasShown() const { return place_.shown(); }
  // Reads the file again and shows it.
  void refresh();

  // The value shown in a named cell, e.g. "hands.played", "game.rate", "declared.1"; for the tests.
  QString cell(const QString& name) const;
  const MarginPlot& plot() const { return *plot_; }
  QPushButton* resetButton() const { return reset_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void askReset();
  QLabel* addCell(const QString& name);

  Game& g_;
  QLabel* problem_ = nullptr;
  QLabel* demo_ = nullptr;
  QLabel* names_[3] = {};
  MarginPlot* plot_ = nullptr;
  QPushButton* reset_ = nullptr;
  std::map<QString, QLabel*> cells_;
  SideWindowPlace place_;
};

}  // namespace rov
