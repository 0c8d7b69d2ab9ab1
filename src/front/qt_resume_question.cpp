// The question whether to take up the saved match.
#include "front/qt_resume_question.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>

namespace rov {

QString savedMatchDate(std::int64_t savedAt) {
  return QLocale().toString(QDateTime::fromSecsSinceEpoch(savedAt), QLocale::ShortFormat);
}

void askToResume(QWidget* parent, Waiter& waiter, std::int64_t savedAt, std::function<void(bool)> answer) {
  const QString text = QCoreApplication::translate("rov", "Resume the match of %1?").arg(savedMatchDate(savedAt));
  auto* box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(), text,
                              QMessageBox::Yes | QMessageBox::No, parent);
  box->setDefaultButton(QMessageBox::Yes);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Not modal, as the table's other boxes: the table's close box still ends the program.
  box->setWindowModality(Qt::NonModal);
  waiter.hold();
  QObject::connect(box, &QMessageBox::finished, box, [box, &waiter, answer = std::move(answer)](int) {
    waiter.release();
    answer(box->clickedButton() == box->button(QMessageBox::Yes));
  });
  box->show();
}

}  // namespace rov
