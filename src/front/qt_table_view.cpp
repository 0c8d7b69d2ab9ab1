// The table's client area.
#include "front/qt_table_view.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "base/card.h"
#include "base/units.h"

namespace rov {

TableView::TableView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the surface covers every pixel
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);  // the keys of keyboard play come here
}

QSize TableView::devicePixelSize() const {
  const qreal ratio = devicePixelRatioF();
  return QSize(std::max(1, int(std::lround(width() * ratio))), std::max(1, int(std::lround(height() * ratio))));
}

void TableView::add(DrawOp op) {
  const QRect painted = surface_.add(std::move(op));
  if (painted.isEmpty()) return;
  const qreal ratio = devicePixelRatioF();
  update(QRectF(painted.x() / ratio, painted.y() / ratio, painted.width() / ratio, painted.height() / ratio)
             .toAlignedRect()
             .adjusted(-1, -1, 1, 1));
}

void TableView::setOutlines(std::vector<QRectF> outlines) {
  if (outlines == outlines_) return;
  outlines_ = std::move(outlines);
  update();
}

void TableView::setDimmed(std::vector<QRectF> dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = std::move(dimmed);
  update();
}

void TableView::setFocusOutline(std::optional<QRectF> outline) {
  if (outline == focusOutline_) return;
  focusOutline_ = outline;
  update();
}

void TableView::setLook(TableLook look) {
  if (look == art_.look()) return;
  art_.setLook(std::move(look));
  surface_.renderAll();
  update();
}

void TableView::clear() {
  surface_.clear();
  update();
}

void TableView::paintEvent(QPaintEvent* event) {
  // A new device pixel ratio (the window moved to another screen) shows here first.
  surface_.resize(devicePixelSize());
  QPainter p(this);
  const QSize pixels = surface_.pixelSize();
  const qreal ratio = devicePixelRatioF();
  p.save();
  p.scale(1 / ratio, 1 / ratio);  // the surface paints in device pixels
  // Rectangle by rectangle: a card leaving the hand while another lands in the trick repaints
  // two small places, not the whole table between them.
  for (const QRect& dirty : event->region())
    surface_.paintRegion(
        p, QRectF(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio).toAlignedRect());
  p.restore();
  // The marks over the table lie on a card's picture, which keeps its shape, not on its wider or
  // taller place when the window's shape is not the table's.
  const auto onScreen = [&pixels, ratio](const QRectF& r) {
    const QRect picture = cardPicturePixels(r.x(), r.y(), r.width(), r.height(), pixels);
    return QRectF(picture.x() / ratio, picture.y() / ratio, picture.width() / ratio, picture.height() / ratio);
  };
  // A card the rules forbid lies under a dark veil over its picture: still seen, plainly not to be played.
  for (const QRectF& r : dimmed_) p.fillRect(onScreen(r), QColor(0, 0, 0, 130));
  if (!outlines_.empty()) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 220, 0), std::max(3.0, width() / 400.0)));
    p.setBrush(Qt::NoBrush);
    for (const QRectF& r : outlines_) p.drawRect(onScreen(r));
  }
  if (focusOutline_) {
    // Just outside the card, so that a hint's outline on the same card still shows.
    const double pen = std::max(3.0, width() / 400.0);
    const QRectF& r = *focusOutline_;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(focusOutlineColour(), pen, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(onScreen(r).adjusted(-pen, -pen, pen, pen));
  }
  if (!notes_.empty()) {
    const double sx = width() / 800.0, sy = height() / 600.0;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, int(std::lround(designFontUnits(11) * std::min(sx, sy)))));
    p.setFont(f);
    p.setPen(QColor(200, 220, 200));
    const QFontMetricsF m(f);
    for (const Note& n : notes_)
      p.drawText(QPointF(n.rightTop.x() * sx - m.horizontalAdvance(n.text), n.rightTop.y() * sy + m.ascent()), n.text);
  }
  if (lastTrick_) {
    // A dark panel round both cards and the caption above them, then the cards' faces as the
    // surface paints them.
    const LastTrick& t = *lastTrick_;
    const double sx = width() / 800.0, sy = height() / 600.0;
    const QRectF cards = t.computerPlace.united(t.userPlace);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(9, int(std::lround(14 * std::min(sx, sy)))));
    const QFontMetricsF metrics(f);
    const double captionHeight = metrics.height();
    // As wide as the cards or the caption, whichever is wider, centred on the cards.
    const double width = std::max(cards.width() * sx, metrics.horizontalAdvance(t.caption)) + 16;
    const QRectF panel(cards.center().x() * sx - width / 2, cards.y() * sy - captionHeight - 10, width,
                       cards.height() * sy + captionHeight + 18);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(panel, 6, 6);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(panel.x(), panel.y() + 4, panel.width(), captionHeight), Qt::AlignCenter, t.caption);
    p.save();
    p.scale(1 / ratio, 1 / ratio);
    for (const auto& [card, place] : {std::pair{t.computer, t.computerPlace}, std::pair{t.user, t.userPlace}})
      if (card >= 1 && card <= kCards)
        paintDrawOp(p, DrawOp::cardAt(card, place.x(), place.y(), place.width(), place.height()), pixels, art_);
    p.restore();
  }
  if (!painted_) {
    painted_ = true;
    if (onFirstPaint) onFirstPaint();
  }
}

void TableView::resizeEvent(QResizeEvent*) {
  surface_.resize(devicePixelSize());
  update();  // every pixel moves, not only the newly exposed ones
  if (onResized) onResized();
}

void TableView::mousePressEvent(QMouseEvent* event) {
  if (!onPressed || width() <= 0 || height() <= 0) return;
  const QPointF at = event->position();
  onPressed(at.x() * 800.0 / width(), at.y() * 600.0 / height());
}

void TableView::setLastTrick(std::optional<LastTrick> shown) {
  if (shown == lastTrick_) return;
  lastTrick_ = std::move(shown);
  update();
}

void TableView::setNotes(std::vector<Note> notes) {
  if (notes == notes_) return;
  notes_ = std::move(notes);
  update();
}

void TableView::keyReleaseEvent(QKeyEvent* event) {
  if (onKeyReleased) onKeyReleased(event);
  QWidget::keyReleaseEvent(event);
}

void TableView::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace rov
