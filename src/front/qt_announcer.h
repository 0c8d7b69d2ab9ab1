// The announcer: the game's sentences told to a screen reader through Qt's accessibility
// (AT-SPI on Linux). Two objects that draw nothing lie on the table: a status whose name
// is the last sentence and an alert for refusals; each change sends the event a screen
// reader follows, and the table's own description follows too, since a reader speaks
// what changes on the object that holds the focus.
#pragma once

#include <QString>

#include "base/announcer_port.h"

class QWidget;

namespace rov {

class QtAnnouncer final : public AnnouncerPort {
 public:
  // The objects lie on `table`, the widget that holds the keys' focus.
  explicit QtAnnouncer(QWidget& table);
  void announce(const std::string& sentence, bool alert) override;

  QWidget& status() const { return *status_; }
  QWidget& alert() const { return *alert_; }

 private:
  QWidget& table_;
  QWidget* status_ = nullptr;
  QWidget* alert_ = nullptr;
};

}  // namespace rov
