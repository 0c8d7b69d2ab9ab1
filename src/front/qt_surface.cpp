// Rendering of a drawing list: table units to pixels. Places and rectangles scale
// x and y apart, as the table does (800 units wide and 600 high whatever the
// window's shape); texts and card pictures keep their own proportions.
#include "front/qt_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "front/qt_card_art.h"

namespace rov {

namespace {

constexpr double kUnitsWide = kTableWidth, kUnitsHigh = kTableHeight;
// A line is one pixel of the designed window wide (1029 pixels over 800 units).
constexpr double kLineUnits = designUnitsX(kTwipsPerPixel);

struct Scale {
  double sx, sy;
  explicit Scale(QSize px) : sx(px.width() / kUnitsWide), sy(px.height() / kUnitsHigh) {}
  int x(double u) const { return int(std::lround(u * sx)); }
  int y(double u) const { return int(std::lround(u * sy)); }
  // A rectangle between two corners, the far edges excluded, so that touching
  // rectangles in units touch in pixels too.
  QRect rect(double x1, double y1, double x2, double y2) const {
    const int l = x(std::min(x1, x2)), r = x(std::max(x1, x2));
    const int t = y(std::min(y1, y2)), b = y(std::max(y1, y2));
    return QRect(l, t, std::max(r - l, 1), std::max(b - t, 1));
  }
};

// Texts and card pictures keep their true proportions whatever the table's shape:
// they take the smaller of the two scales, so a text fits wherever it fits on a table
// of the designed shape, and a card is as large as its rectangle allows.
double uniformScale(const Scale& s) { return std::min(s.sx, s.sy); }

QFont textFont(const DrawOp& op, const Scale& s) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, int(std::lround(op.size * uniformScale(s)))));
  return font;
}

QRect textBounds(const DrawOp& op, const Scale& s) {
  const QFontMetricsF metrics(textFont(op, s));
  const QRectF bounds(QPointF(op.x1 * s.sx, op.y1 * s.sy),
                      QSizeF(metrics.horizontalAdvance(QString::fromStdString(op.text)), metrics.height()));
  return bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
}

QRect paintText(QPainter& p, const DrawOp& op, const Scale& s) {
  const QFont font = textFont(op, s);
  const QFontMetricsF metrics(font);
  p.save();
  p.setFont(font);
  p.setPen(toQColor(op.colour));
  p.drawText(QPointF(op.x1 * s.sx, op.y1 * s.sy + metrics.ascent()), QString::fromStdString(op.text));
  p.restore();
  return textBounds(op, s);
}

}  // namespace

double tableTextWidth(const std::string& text, double size) {
  double widest = 0;
  for (const double scale : {0.5, 1.0, 1.5, 2.0, 4.0}) {
    const Scale s(QSize(int(kUnitsWide * scale), int(kUnitsHigh * scale)));
    const QFontMetricsF metrics(textFont(DrawOp::textAt(0, 0, text, size, 0), s));
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)) / scale);
  }
  return widest;
}

namespace {

int penWidth(const Scale& s) { return std::max(1, int(std::lround(kLineUnits * std::min(s.sx, s.sy)))); }

// The picture's place inside a card's rectangle: the card's own proportions, as large
// as fits, centred. Its sides are whole and even numbers of pixels: a picture is then
// painted afresh at its size, never stretched from a neighbouring size the card art
// made first, so it looks the same whatever was drawn before (a resized table equals
// one that started at that size), and a row's cards come in one size.
QRect cardPicturePlace(const QRect& cell) {
  const auto even = [](double v) { return std::max(2, int(v) & ~1); };
  int w = even(cell.height() * kCardAspect), h = even(cell.height());
  if (w > cell.width()) {
    w = even(cell.width());
    h = even(cell.width() / kCardAspect);
  }
  return QRect(cell.left() + (cell.width() - w) / 2, cell.top() + (cell.height() - h) / 2, w, h);
}

}  // namespace

QColor toQColor(Colour c) {
  const Rgb rgb = toRgb(c);
  return QColor(rgb.r, rgb.g, rgb.b);
}

QRect cardPicturePixels(double x, double y, double w, double h, QSize pixelSize) {
  return cardPicturePlace(Scale(pixelSize).rect(x, y, x + w, y + h));
}

QRect paintDrawOp(QPainter& p, const DrawOp& op, QSize pixelSize, CardArt& art) {
  const Scale s(pixelSize);
  switch (op.kind) {
    case DrawOp::Fill: {
      const QRect r = s.rect(op.x1, op.y1, op.x2, op.y2);
      // The table's green is the cloth the player chose.
      p.fillRect(r, toQColor(op.colour == kTableGreen ? art.look().cloth : op.colour));
      return r;
    }
    case DrawOp::Outline:
    case DrawOp::Line: {
      QPen pen(toQColor(op.colour));
      pen.setWidth(penWidth(s));
      pen.setCapStyle(Qt::SquareCap);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      const QRect r = s.rect(op.x1, op.y1, op.x2, op.y2);
      if (op.kind == DrawOp::Line)
        p.drawLine(QPoint(s.x(op.x1), s.y(op.y1)), QPoint(s.x(op.x2), s.y(op.y2)));
      else
        p.drawRect(r.adjusted(0, 0, -1, -1));
      return opPixels(op, pixelSize);
    }
    case DrawOp::Card:
    case DrawOp::Back: {
      // A card lies within the pixels a fill of its rectangle covers, so erasing it leaves
      // no seam; its size may differ by a pixel with its place, and the art caches each size.
      const QRect r = s.rect(op.x1, op.y1, op.x2, op.y2);
      const QRect place = cardPicturePlace(r);
      const QImage& picture = op.kind == DrawOp::Card ? art.face(op.card, place.size()) : art.back(place.size());
      p.drawImage(place.topLeft(), picture);
      return r;
    }
    case DrawOp::Text: return paintText(p, op, s);
  }
  return {};
}

QRect opPixels(const DrawOp& op, QSize pixelSize) {
  const Scale s(pixelSize);
  const QRect r = s.rect(op.x1, op.y1, op.x2, op.y2);
  switch (op.kind) {
    case DrawOp::Outline:
    case DrawOp::Line: {
      const int w = penWidth(s) + 1;
      return r.adjusted(-w, -w, w, w);
    }
    case DrawOp::Text: return textBounds(op, s);
    default: return r;
  }
}

QImage renderTable(const DrawingList& drawing, QSize pixelSize) {
  QImage image(pixelSize, QImage::Format_RGB32);
  image.fill(toQColor(kTableGreen));
  CardArt art;
  QPainter p(&image);
  for (const DrawOp& op : drawing.ops()) paintDrawOp(p, op, pixelSize, art);
  return image;
}

void TableSurface::resize(QSize pixelSize) {
  if (pixelSize == size_) return;
  size_ = pixelSize;
  if (!keepsPicture_) return;
  image_ = QImage(pixelSize, QImage::Format_RGB32);
  renderAll();
}

void TableSurface::clear() {
  list_.clear();
  if (!image_.isNull()) image_.fill(toQColor(art_.look().cloth));
}

QRect TableSurface::add(DrawOp op) {
  std::vector<DrawOp> hidden;
  list_.add(std::move(op), &hidden);
  const DrawOp* added = &list_.ops().back();
  if (size_.isEmpty()) return {};
  if (hidden.empty() && keepsPicture_) {
    QPainter p(&image_);
    return paintDrawOp(p, *added, image_.size(), art_);
  }
  // What the new operation hides goes from the picture as from the list: painting it over
  // would keep the old pixels wherever the new one is not opaque (a card's anti-aliased
  // edges and corners) or does not reach (a text's or a line's spill beyond its rectangle).
  QRect mended = opPixels(*added, size_);
  for (const DrawOp& h : hidden) mended |= opPixels(h, size_);
  mended &= QRect(QPoint(0, 0), size_);
  if (keepsPicture_) renderRegion(mended);
  return mended;
}

void TableSurface::paintRegion(QPainter& p, const QRect& region) const {
  p.save();
  p.setClipRect(region);
  p.fillRect(region, toQColor(art_.look().cloth));
  for (const DrawOp& op : list_.ops())
    if (opPixels(op, size_).intersects(region)) paintDrawOp(p, op, size_, art_);
  p.restore();
}

void TableSurface::renderRegion(const QRect& region) {
  QPainter p(&image_);
  paintRegion(p, region);
}

void TableSurface::renderAll() {
  if (image_.isNull()) return;
  image_.fill(toQColor(art_.look().cloth));
  QPainter p(&image_);
  for (const DrawOp& op : list_.ops()) paintDrawOp(p, op, image_.size(), art_);
}

}  // namespace rov
