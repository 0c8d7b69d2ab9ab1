// The demo's pace and its end.
#include "front/qt_demo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>

#include "base/card_drawing.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "hand/demo.h"
#include "scoring/result.h"

namespace rov {

DemoFront::DemoFront(TableWindow& table, Game& g, QtWaiter& waiter, std::function<void()> restartMatch)
    : table_(table), g_(g), waiter_(waiter), restartMatch_(std::move(restartMatch)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { act(); });
}

DemoFront::~DemoFront() {
  if (running_) QCoreApplication::instance()->removeEventFilter(this);
}

void DemoFront::start(int against) {
  if (running_ || against < 0 || against > 1) return;
  running_ = true;
  userComputer_ = g_.computerPlayer;
  g_.computerPlayer = static_cast<std::uint8_t>(against);  // 0 Classic, 1 Expert
  g_.demoPlaying = true;
  g_.demoInMatch = true;  // the match is no longer the user's own to keep
  // The seat the demo plays is the Expert's, on the table and in its sheet; the settings keep the user's name.
  const auto names = g_.playerNames;
  userName_ = names[1];
  g_.playerNames[1] = QCoreApplication::translate("rov", "Expert").toStdString();
  reprintPlayers(g_, names);
  table_.applyState();  // the banner
  QCoreApplication::instance()->installEventFilter(this);
  timer_.start(0);
}

void DemoFront::act() {
  if (!running_) return;
  // One action per pause of length 2 at the game rate, as the computer's own moves go.
  const int ms = static_cast<int>(2 * 5 / g_.pauseDivisor * 1000);
  if (waiter_.held()) {
    // A box of the game's ("Repeat, please" after a tied cut) stands until the demo's next step:
    // the demo closes it as its OK would, so the match goes on without the user's hand.
    for (QMessageBox* box : table_.findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly))
      if (box->isVisible()) {
        box->accept();
        break;
      }
  } else if (waiter_.waitPending()) {
    const DemoStep step = demoAct(g_);
    if (step == DemoStep::MatchOver) {
      menu_NewGame_Click(g_);  // the result window's "Nuova Partita": a new match is ready
      stop(false);
    }
    table_.applyState();
    waiter_.poke();
  }
  if (running_) timer_.start(ms);
}

void DemoFront::stop(bool restart) {
  running_ = false;
  timer_.stop();
  QCoreApplication::instance()->removeEventFilter(this);
  g_.computerPlayer = userComputer_;
  g_.demoPlaying = false;
  const auto names = g_.playerNames;
  g_.playerNames[1] = userName_;
  reprintPlayers(g_, names);
  table_.applyState();
  g_.hintCards = 0;
  g_.hintPlanned = false;
  if (restart) {
    // Not from inside the event being filtered: the driver's frames go first.
    QTimer::singleShot(0, this, [this] {
      restartMatch_();
      table_.applyState();
    });
  }
}

bool DemoFront::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (running_ && (t == QEvent::MouseButtonPress || t == QEvent::KeyPress)) {
    stop(true);
    return true;  // the click or key only ends the demo
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace rov
