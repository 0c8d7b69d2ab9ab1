// The result window's surface: painting and measuring.
#include "front/qt_sheet_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "base/units.h"
#include "front/qt_surface.h"

namespace rov {

namespace {

constexpr double kReferencePx = 100;  // text is measured at this size and scaled linearly

// The window width, in pixels, at which the sheet's point sizes are taken. Three
// digits of the small font then fill 13 of a column's 15 units, so the numbers of
// neighbouring columns never touch, and a band's fourteen lines fit its height.
constexpr double kPointsReferenceWidth = 1280;

}  // namespace

SheetSurface::SheetSurface() : font_("DejaVu Sans") {
  font_.setPixelSize(static_cast<int>(kReferencePx));
  font_.setHintingPreference(QFont::PreferNoHinting);  // so widths scale linearly with the size
}

double SheetSurface::textWidth(const std::string& text, double size) const {
  const QFontMetricsF fm(font_);
  return fm.horizontalAdvance(QString::fromStdString(text)) * size / kReferencePx;
}

double SheetSurface::lineHeight(double size) const {
  const QFontMetricsF fm(font_);
  return fm.height() * size / kReferencePx;
}

// The size in units of a font of given points on a window of the reference width.
double SheetSurface::pointsToUnits(double points) {
  return points * kTwipsPerPoint * kTableWidth / (kPointsReferenceWidth * kTwipsPerPixel);
}

void SheetSurface::print(double x, double y, const std::string& text, double size, Colour c) {
  if (text.find_first_not_of(' ') == std::string::npos) return;
  DrawOp op = DrawOp::textAt(x, y, text, size, c);
  op.x2 = x + textWidth(text, size);
  op.y2 = y + lineHeight(size);
  drawing.add(std::move(op));
}

QImage SheetSurface::render(QSize size, qreal dpr) const {
  QImage image;
  render(image, size, dpr);
  return image;
}

void SheetSurface::render(QImage& image, QSize size, qreal dpr) const {
  const QSize pixels = size * dpr;
  if (image.size() != pixels || image.format() != QImage::Format_RGB32) {
    image = QImage();  // the old picture goes before the new one is made
    image = QImage(pixels, QImage::Format_RGB32);
  }
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  paint(p, size, dpr);
}

void SheetSurface::paint(QPainter& p, QSize size, qreal dpr) const {
  p.fillRect(QRect(QPoint(0, 0), size), toQColor(kTableGreen));
  const double sx = size.width() / 800.0, sy = size.height() / 600.0;
  // Lines are one device pixel wide and sit on pixel centres, so they stay crisp.
  const double px = 1.0 / dpr;
  auto snapX = [&](double x) { return (std::floor(x * sx * dpr) + 0.5) / dpr; };
  auto snapY = [&](double y) { return (std::floor(y * sy * dpr) + 0.5) / dpr; };
  const QFontMetricsF fm(font_);
  for (const DrawOp& op : drawing.ops()) {
    switch (op.kind) {
      case DrawOp::Fill: {
        const double l = std::min(op.x1, op.x2) * sx, r = std::max(op.x1, op.x2) * sx;
        const double t = std::min(op.y1, op.y2) * sy, b = std::max(op.y1, op.y2) * sy;
        p.fillRect(QRectF(l, t, r - l + px, b - t + px), toQColor(op.colour));
        break;
      }
      case DrawOp::Outline:
        p.setPen(QPen(toQColor(op.colour), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(QPointF(snapX(std::min(op.x1, op.x2)), snapY(std::min(op.y1, op.y2))),
                          QPointF(snapX(std::max(op.x1, op.x2)), snapY(std::max(op.y1, op.y2)))));
        break;
      case DrawOp::Line:
        p.setPen(QPen(toQColor(op.colour), 0));
        p.drawLine(QPointF(snapX(op.x1), snapY(op.y1)), QPointF(snapX(op.x2), snapY(op.y2)));
        break;
      case DrawOp::Text: {
        // Letters keep their shape: scaled by the smaller of the two scales, a
        // text never takes more room in either direction than its metrics say.
        const double k = op.size * std::min(sx, sy) / kReferencePx;
        p.save();
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(op.x1 * sx, op.y1 * sy);
        p.scale(k, k);
        p.setFont(font_);
        p.setPen(toQColor(op.colour));
        p.drawText(QPointF(0, fm.ascent()), QString::fromStdString(op.text));
        p.restore();
        break;
      }
      case DrawOp::Card:
      case DrawOp::Back: break;  // the sheet holds no cards
    }
  }
}

}  // namespace rov
