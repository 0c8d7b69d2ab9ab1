// The sign to the eye of a refused choice: a pale, striped patch in a red border
// that blinks twice over an area of a widget (a card's place on the table, an
// entry of the declaration list, the "OK" label) and then goes away. It is a widget of its own lying over
// the others and takes no clicks, so what lies beneath is left exactly as it was,
// and the game does not wait for it.
#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

namespace rov {

class RefusalFlash final : public QWidget {
 public:
  // Shows the flash over the given rectangle of its parent; it deletes itself when done.
  RefusalFlash(QWidget* parent, const QRect& area);

  static constexpr int kBlinkMs = 120;  // on, off, on: the whole sign lasts three blinks

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int blink_ = 0;
};

}  // namespace rov
