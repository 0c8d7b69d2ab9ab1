// The result window "Form1": the sheet where each hand's scores are written,
// with the menu through which the user chooses how the match goes on.
#pragma once

#include <QMainWindow>
#include <functional>

#include "base/game.h"
#include "base/result_sheet_port.h"
#include "front/qt_sheet_surface.h"

class QAction;

namespace rov {

class ResultWindow : public QMainWindow, public ResultSheetPort {
  Q_OBJECT
 public:
  ResultWindow();

  // Connects the menu to the game: each choice sets its request, then the waiter looks again.
  void attach(Game& g, Waiter& w);

  // Ends the program ("&Esci" and the close box); the application's quit unless replaced.
  std::function<void()> quit;

  // The first show is maximised, or as the geometry record given here has it (saved by
  // an earlier run); later shows find the window as it was hidden.
  void setStartGeometry(const QByteArray& saved) { startGeometry_ = saved; }
  bool wasShown() const { return shown_; }

  void show() override;
  void hide() override;
  void clear() override;
  void fillRect(double x1, double y1, double x2, double y2, Colour c) override;
  void erase(double x1, double y1, double x2, double y2) override;
  void outline(double x1, double y1, double x2, double y2, Colour c) override;
  void drawLine(double x1, double y1, double x2, double y2, Colour c) override;
  void printText(double x, double y, const std::string& text, double size, Colour c) override;
  double textWidth(const std::string& text, double size) const override;
  double lineHeight(double size) const override;
  double pointsToUnits(double points) const override;
  void setEnabled(ResultItem item, bool enabled) override;
  bool enabled(ResultItem item) const override;

  // Shows another sheet's drawing (the pictures of "How to play here").
  void showDrawing(const DrawingList& drawing);

  // A key's choice: the item as the menu offers it while the window is shown and the item
  // enabled, else the beep. Enter is "Continua" and F2 "Nuova Partita", here and on the table.
  void chooseByKey(ResultItem item);

  const SheetSurface& surface() const { return surface_; }
  QAction* action(ResultItem item) const;
  QAction* quitAction() const { return quit_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void add(DrawOp op);
  bool chooseByPlainKey(const QKeyEvent& e);

  SheetSurface surface_;
  class Canvas;
  Canvas* canvas_ = nullptr;
  QAction* newGame_ = nullptr;
  QAction* replay_ = nullptr;
  QAction* continue_ = nullptr;
  QAction* quit_ = nullptr;
  QByteArray startGeometry_;
  const MatchState* match_ = nullptr;  // what the sheet reads to a screen reader
  bool shown_ = false;
};

}  // namespace rov
