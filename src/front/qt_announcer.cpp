// The announcer's objects and events.
#include "front/qt_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace rov {

namespace {

constexpr const char* kRole = "rovRole";

// A widget of one pixel that paints nothing and takes no clicks: the table beneath is
// seen exactly as before. Its role comes from a property the factory reads.
QWidget* makeSpeaker(QWidget& parent, const char* objectName, QAccessible::Role role) {
  auto* w = new QWidget(&parent);
  w->setObjectName(QString::fromLatin1(objectName));
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setAttribute(Qt::WA_NoSystemBackground);
  w->setFocusPolicy(Qt::NoFocus);
  w->setProperty(kRole, static_cast<int>(role));
  w->setGeometry(0, 0, 1, 1);
  w->show();
  return w;
}

QAccessibleInterface* speakerFactory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w || !w->property(kRole).isValid()) return nullptr;
  return new QAccessibleWidget(w, static_cast<QAccessible::Role>(w->property(kRole).toInt()));
}

void changeName(QWidget& w, const QString& text) {
  w.setAccessibleName(text);
  QAccessibleEvent e(&w, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&e);
}

}  // namespace

QtAnnouncer::QtAnnouncer(QWidget& table) : table_(table) {
  static const bool installed = [] {
    QAccessible::installFactory(speakerFactory);
    return true;
  }();
  (void)installed;
  status_ = makeSpeaker(table, "announcements", QAccessible::StatusBar);
  alert_ = makeSpeaker(table, "refusals", QAccessible::AlertMessage);
}

void QtAnnouncer::announce(const std::string& sentence, bool alert) {
  const QString text = QString::fromStdString(sentence);
  if (alert) {
    changeName(*alert_, text);
    QAccessibleEvent e(alert_, QAccessible::Alert);
    QAccessible::updateAccessibility(&e);
  } else {
    changeName(*status_, text);
  }
  table_.setAccessibleDescription(text);
  QAccessibleEvent e(&table_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&e);
}

}  // namespace rov
