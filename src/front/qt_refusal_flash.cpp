// The refused choice's flash.
#include "front/qt_refusal_flash.h"

#include <QPainter>

namespace rov {

RefusalFlash::RefusalFlash(QWidget* parent, const QRect& area) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(area);
  raise();
  show();
  timer_.setInterval(kBlinkMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (++blink_ >= 3) {
      timer_.stop();
      hide();
      deleteLater();
      return;
    }
    setVisible(blink_ != 1);
  });
  timer_.start();
}

void RefusalFlash::paintEvent(QPaintEvent*) {
  // Not the red alone, which a red-blind eye hardly tells from the green table: the place
  // turns pale under dark stripes, a change of brightness every eye sees over the dark green
  // table and the red "OK" alike, and a red and black border rings it.
  QPainter p(this);
  p.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF, 165));
  p.fillRect(rect(), QBrush(QColor(0x20, 0x20, 0x20), Qt::BDiagPattern));
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(QPen(QColor(0xE0, 0x10, 0x10), 3));
  p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

}  // namespace rov
