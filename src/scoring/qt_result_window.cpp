// The result window: a persistent drawing in 800 x 600 units shown at the
// window's real size, and the menu "&Partita" with the command "&Esci".
#include "scoring/qt_result_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

#include "scoring/result.h"

namespace rov {

ResultWindow::ResultWindow() {
  setWindowTitle("Form1");
  QMenu* partita = menuBar()->addMenu("&Partita");
  newGame_ = partita->addAction("Nuova Partita");
  replay_ = partita->addAction("Ripeti ultima mano");
  continue_ = partita->addAction("Continua");
  quit_ = menuBar()->addAction("&Esci");
  connect(quit_, &QAction::triggered, qApp, &QApplication::quit, Qt::QueuedConnection);
  setWindowState(Qt::WindowMaximized);
}

void ResultWindow::attach(Game& g, Waiter& w) {
  connect(newGame_, &QAction::triggered, this, [&g, &w] {
    menu_NewGame_Click(g);
    w.poke();
  });
  connect(replay_, &QAction::triggered, this, [&g, &w] {
    ripeti_mano_Click(g);
    w.poke();
  });
  connect(continue_, &QAction::triggered, this, [&g, &w] {
    continue_Click(g);
    w.poke();
  });
}

void ResultWindow::show() { showMaximized(); }
void ResultWindow::hide() { QMainWindow::hide(); }
void ResultWindow::clear() {
  drawing_.clear();
  update();
}
void ResultWindow::fillRect(double x1, double y1, double x2, double y2, Colour c) {
  drawing_.add(DrawOp::rect(DrawOp::Fill, x1, y1, x2, y2, c));
  update();
}
void ResultWindow::outline(double x1, double y1, double x2, double y2, Colour c) {
  drawing_.add(DrawOp::rect(DrawOp::Outline, x1, y1, x2, y2, c));
  update();
}
void ResultWindow::drawLine(double x1, double y1, double x2, double y2, Colour c) {
  drawing_.add(DrawOp::rect(DrawOp::Line, x1, y1, x2, y2, c));
  update();
}
void ResultWindow::printText(double x, double y, const std::string& text, double size, Colour c) {
  drawing_.add(DrawOp::textAt(x, y, text, size, c));
  update();
}
double ResultWindow::textWidth(const std::string& text, double size) const {
  return 0.5 * size * static_cast<double>(text.size());
}
double ResultWindow::lineHeight(double size) const { return 1.2 * size; }
double ResultWindow::pointsToUnits(double points) const { return points; }

QAction* ResultWindow::action(ResultItem item) const {
  switch (item) {
    case ResultItem::NewGame: return newGame_;
    case ResultItem::Replay: return replay_;
    case ResultItem::Continue: return continue_;
  }
  return newGame_;
}
void ResultWindow::setEnabled(ResultItem item, bool on) { action(item)->setEnabled(on); }
bool ResultWindow::enabled(ResultItem item) const { return action(item)->isEnabled(); }

void ResultWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
}

void ResultWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
}

}  // namespace rov
