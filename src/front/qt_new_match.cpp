// A new match from the table's menu, with the question that guards a match under way.
#include "front/qt_new_match.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "front/qt_result_window.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "hand/hand_driver.h"

namespace rov {

NewMatchFront::NewMatchFront(TableWindow& table, ResultWindow& sheet, Game& g, QtWaiter& waiter,
                             std::function<void()> restartMatch)
    : table_(table), sheet_(sheet), g_(g), waiter_(waiter), restartMatch_(std::move(restartMatch)) {}

void NewMatchFront::choose() {
  if (question_) return;  // a second F2 while it is asked
  if (sheet_.isVisible() && sheet_.action(ResultItem::NewGame)->isEnabled()) {
    sheet_.chooseByKey(ResultItem::NewGame);
    return;
  }
  if (!matchUnderWay(g_)) {  // at the cut nothing is lost: cut again
    restart();
    return;
  }
  question_ =
      new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                      QCoreApplication::translate("rov", "Abandon this match? It counts as lost in the statistics."),
                      QMessageBox::Yes | QMessageBox::No, &table_);
  question_->setDefaultButton(QMessageBox::No);
  question_->setAttribute(Qt::WA_DeleteOnClose);
  // Not modal, as the table's other boxes; the game stands still while it is asked.
  question_->setWindowModality(Qt::NonModal);
  waiter_.hold();
  QMessageBox* box = question_;
  connect(box, &QMessageBox::finished, this, [this, box](int) {
    question_ = nullptr;
    waiter_.release();
    if (box->clickedButton() == box->button(QMessageBox::Yes)) restart();
  });
  box->show();
}

void NewMatchFront::restart() {
  abandonMatch(g_);
  // A box of the match given up ("Repeat, please") goes with it: the new match must not wait for its OK.
  for (QMessageBox* box : table_.findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly))
    if (box->isVisible() && box != question_) box->accept();
  // Not from inside the menu's or the box's signal: the driver's frames go first.
  QTimer::singleShot(0, this, [this] {
    restartMatch_();
    table_.applyState();
  });
}

}  // namespace rov
