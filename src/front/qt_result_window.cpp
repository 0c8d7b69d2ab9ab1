// The result window: the menu "&Partita" with the command "&Esci", and a
// client area that shows the sheet's persistent drawing at its real size.
#include "front/qt_result_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <initializer_list>

#include "front/qt_sheet_accessible.h"
#include "front/qt_window_geometry.h"
#include "scoring/result.h"
#include "scoring/sheet_reading.h"

namespace rov {

// The client area: paints the surface's drawing straight into the window's backing
// store. A picture of its own would hold a second copy of a maximised window's pixels
// for as long as the program runs, for a drawing that changes once a hand.
class ResultWindow::Canvas final : public QWidget {
 public:
  explicit Canvas(const SheetSurface& s) : surface_(s) { setAttribute(Qt::WA_OpaquePaintEvent); }
  void changed() { update(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    surface_.paint(p, size(), devicePixelRatioF());
  }

 private:
  const SheetSurface& surface_;
};

ResultWindow::ResultWindow() {
  // "Form1" is the design's name for the form, not a text for a person: it stays the
  // object's name, and the title says what the window is.
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QCoreApplication::translate("rov", "Rovagnolo — Scores"));
  QMenu* partita = menuBar()->addMenu("&Partita");
  // The mnemonics reach each item from the keyboard once "&Partita" is open (Alt+P).
  newGame_ = partita->addAction("&Nuova Partita");
  replay_ = partita->addAction("&Ripeti ultima mano");
  continue_ = partita->addAction("&Continua");
  quit_ = menuBar()->addAction("&Esci");
  // Alt+P then Escape leaves the menu bar armed with no menu open: Enter there would open
  // "&Partita" and a second Enter pick its first item. Enter is "Continua" there as well.
  menuBar()->installEventFilter(this);
  quit = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
  connect(quit_, &QAction::triggered, this, [this] { quit(); });

  canvas_ = new Canvas(surface_);
  canvas_->setObjectName(QStringLiteral("sheet"));
  canvas_->setFocusPolicy(Qt::StrongFocus);  // a screen reader reads the table from its focus
  setCentralWidget(canvas_);
  exposeSheet(*canvas_, [this] { return match_ ? readSheet(*match_) : SheetReading{}; });
  // The screen's size before the first show, also where no window manager maximises it.
  if (const QScreen* s = screen()) resize(s->availableGeometry().size());
  setWindowState(Qt::WindowMaximized);
}

void ResultWindow::attach(Game& g, Waiter& w) {
  match_ = &g;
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

void ResultWindow::showDrawing(const DrawingList& drawing) {
  surface_.drawing = drawing;
  canvas_->changed();
}

void ResultWindow::show() {
  if (!shown_) {
    shown_ = true;
    if (!restoreWindowGeometry(*this, startGeometry_)) {
      showMaximized();
      canvas_->setFocus();
      return;
    }
  }
  QMainWindow::show();
  canvas_->setFocus();
}
void ResultWindow::hide() { QMainWindow::hide(); }

void ResultWindow::add(DrawOp op) {
  surface_.drawing.add(std::move(op));
  canvas_->changed();
}
void ResultWindow::clear() {
  surface_.drawing.clear();
  canvas_->changed();
}
void ResultWindow::fillRect(double x1, double y1, double x2, double y2, Colour c) {
  add(DrawOp::rect(DrawOp::Fill, x1, y1, x2, y2, c));
}
void ResultWindow::erase(double x1, double y1, double x2, double y2) {
  surface_.drawing.erase(x1, y1, x2, y2);
  canvas_->changed();
}
void ResultWindow::outline(double x1, double y1, double x2, double y2, Colour c) {
  add(DrawOp::rect(DrawOp::Outline, x1, y1, x2, y2, c));
}
void ResultWindow::drawLine(double x1, double y1, double x2, double y2, Colour c) {
  add(DrawOp::rect(DrawOp::Line, x1, y1, x2, y2, c));
}
void ResultWindow::printText(double x, double y, const std::string& text, double size, Colour c) {
  surface_.print(x, y, text, size, c);
  canvas_->changed();
}
double ResultWindow::textWidth(const std::string& text, double size) const { return surface_.textWidth(text, size); }
double ResultWindow::lineHeight(double size) const { return surface_.lineHeight(size); }
double ResultWindow::pointsToUnits(double points) const { return surface_.pointsToUnits(points); }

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

void ResultWindow::chooseByKey(ResultItem item) {
  QAction* a = action(item);
  if (isVisible() && a->isEnabled())
    a->trigger();
  else
    QApplication::beep();
}

namespace {
bool plainKey(const QKeyEvent& e, std::initializer_list<int> keys) {
  if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return std::find(keys.begin(), keys.end(), e.key()) != keys.end();
}
}  // namespace

bool ResultWindow::chooseByPlainKey(const QKeyEvent& e) {
  if (plainKey(e, {Qt::Key_Return, Qt::Key_Enter}))
    chooseByKey(ResultItem::Continue);
  else if (plainKey(e, {Qt::Key_F2}))
    chooseByKey(ResultItem::NewGame);
  else
    return false;
  return true;
}

void ResultWindow::keyPressEvent(QKeyEvent* e) {
  if (!chooseByPlainKey(*e)) QMainWindow::keyPressEvent(e);
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != menuBar() || event->type() != QEvent::KeyPress || QApplication::activePopupWidget())
    return QMainWindow::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!plainKey(key, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2})) return false;
  // The bar lets go of the keys first, as Escape makes it, and the focus goes back.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(menuBar(), &escape);
  chooseByPlainKey(key);
  return true;
}

// The close box ends the program; the game only ever hides this window.
void ResultWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  quit();
}

}  // namespace rov
