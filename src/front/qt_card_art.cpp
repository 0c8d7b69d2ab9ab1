// The card pictures painted by code. Everything is drawn in a 68 x 110 design
// grid, the size the game's card pictures are laid out for, which the
// painter's transform stretches to the target, so one drawing serves every size.
#include "front/qt_card_art.h"

#include "base/card.h"
#include "front/qt_card_colours.h"
#include "front/qt_card_decks.h"
#include "front/qt_court_art.h"

#include <cstdlib>

#include <QPainter>
#include <QPainterPath>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace rov {
namespace {

constexpr double kW = 68;
constexpr double kH = 110;
constexpr double kCornerRadius = 4.2;

// Like the shared inks, every colour keeps its red and blue well above zero.
using namespace card_colours;
const QColor kBorder(46, 46, 46);
const QColor kRedInk(200, 24, 44);
const QColor kBlackInk(26, 26, 26);
const QColor kSkin(250, 218, 184);

QColor inkOf(int suit) { return suit == Hearts || suit == Diamonds ? kRedInk : kBlackInk; }

// Boolean operations flatten curves with a fixed tolerance, so the shapes are
// joined at a large scale and brought back to one unit afterwards.
QPainterPath joined(std::initializer_list<QPainterPath> parts) {
  constexpr double big = 1000;
  const QTransform up = QTransform::fromScale(big, big);
  QPainterPath all;
  for (const QPainterPath& part : parts) all = all.united(up.map(part));
  return QTransform::fromScale(1 / big, 1 / big).map(all);
}

// Suit shapes, one unit high, centred on the origin, pointing up.
QPainterPath makeHeart() {
  // A little narrower than it is high, so that four columns of pips fit the
  // narrow card.
  QPainterPath h;
  h.moveTo(0, 0.5);
  h.cubicTo(-0.1, 0.34, -0.48, 0.1, -0.48, -0.17);
  h.cubicTo(-0.48, -0.37, -0.35, -0.5, -0.23, -0.5);
  h.cubicTo(-0.11, -0.5, -0.03, -0.42, 0, -0.3);
  h.cubicTo(0.03, -0.42, 0.11, -0.5, 0.23, -0.5);
  h.cubicTo(0.35, -0.5, 0.48, -0.37, 0.48, -0.17);
  h.cubicTo(0.48, 0.1, 0.1, 0.34, 0, 0.5);
  h.closeSubpath();
  return h;
}

QPainterPath makeDiamond() {
  // Slightly hollow sides, as printed pips have; the points reach a little
  // beyond the unit, as a pointed letter overshoots a round one, because so
  // little ink lies near a point that it otherwise looks short.
  QPainterPath d;
  d.moveTo(0, -0.56);
  d.quadTo(0.16, -0.22, 0.4, 0);
  d.quadTo(0.16, 0.22, 0, 0.56);
  d.quadTo(-0.16, 0.22, -0.4, 0);
  d.quadTo(-0.16, -0.22, 0, -0.56);
  d.closeSubpath();
  return d;
}

QPainterPath makeStem(double top) {
  QPainterPath s;
  s.moveTo(-0.04, top);
  s.lineTo(0.04, top);
  s.quadTo(0.05, 0.42, 0.2, 0.5);
  s.lineTo(-0.2, 0.5);
  s.quadTo(-0.05, 0.42, -0.04, top);
  s.closeSubpath();
  return s;
}

QPainterPath makeClub() {
  // Round leaves with a clear waist under the top one: that waist is what
  // tells a small club from a small spade.
  const double r = 0.215;
  QPainterPath leaves;
  leaves.addEllipse(QPointF(0, -0.5 + r), r, r);
  leaves.addEllipse(QPointF(-0.27, 0.1), r, r);
  leaves.addEllipse(QPointF(0.27, 0.1), r, r);
  QPainterPath middle;  // fills the gap where the three leaves meet
  middle.addEllipse(QPointF(0, -0.01), 0.11, 0.11);
  return joined({leaves, middle, makeStem(0.0)});
}

QPainterPath makeSpade() {
  // A heart turned over makes the blade.
  const QPainterPath blade = QTransform().translate(0, -0.1).scale(0.98, 0.8).rotate(180).map(makeHeart());
  return joined({blade, makeStem(0.1)});
}

// The club for pips a few pixels high, where the round leaves of the full
// shape blur into the outline of a spade: a small top leaf on a thin stalk
// over two leaves set low, so that its rows read flat top, waist, wide base.
QPainterPath makeSmallClub() {
  const double r = 0.175, top = 0.2;
  QPainterPath leaves;
  leaves.addEllipse(QPointF(0, -0.5 + top), top, top);
  leaves.addEllipse(QPointF(-0.245, 0.16), r, r);
  leaves.addEllipse(QPointF(0.245, 0.16), r, r);
  QPainterPath stalk;
  stalk.addRect(QRectF(-0.05, -0.2, 0.1, 0.4));
  return joined({leaves, stalk, makeStem(0.1)});
}

// Pips at most this many pixels high take the small club.
constexpr double kSmallPipPixels = 8.5;

const QPainterPath& suitShape(int suit, bool small = false) {
  static const QPainterPath shapes[4] = {makeHeart(), makeDiamond(), makeClub(), makeSpade()};
  static const QPainterPath smallClub = makeSmallClub();
  return small && suit == Clubs ? smallClub : shapes[suit - 1];
}

// Paints a pip of the given height centred on c; upside-down pips belong to
// the lower half of the card.
void drawPip(QPainter& p, int suit, QPointF c, double height, bool upsideDown, const QColor& colour,
             bool small = false) {
  p.save();
  p.translate(c);
  if (upsideDown) p.rotate(180);
  p.scale(height, height);
  p.fillPath(suitShape(suit, small), colour);
  p.restore();
}

// A pip of the field or the index, fitted to whole device pixels: its height
// rounded up to a whole number of pixels and its top on a pixel's edge, as a
// font's hinting does, so that a small card keeps its pips full-sized and sharp
// instead of smeared over a fraction of a pixel more.
void drawHintedPip(QPainter& p, int suit, QPointF c, double height, bool upsideDown, const QColor& colour) {
  const QTransform t = p.combinedTransform();
  const double scale = std::abs(t.m22()) > 0 ? std::abs(t.m22()) : 1;
  if (std::abs(t.m12()) > 1e-9 || std::abs(t.m21()) > 1e-9) {  // turned sideways: no grid to fit
    drawPip(p, suit, c, height, upsideDown, colour);
    return;
  }
  const QPointF device = t.map(c);
  const double pixels = std::max(1.0, std::ceil(height * scale - 0.2));
  const double top = std::round(device.y() - pixels / 2);
  // The middle on a pixel's centre, so that the point of a spade or a
  // diamond and the stem of a club are one sharp pixel, not two grey ones.
  const double middle = std::floor(device.x()) + 0.5;
  const QPointF fitted = t.inverted().map(QPointF(middle, top + pixels / 2));
  drawPip(p, suit, fitted, pixels / scale, upsideDown, colour, pixels <= kSmallPipPixels);
}

// Width of one device pixel in design units, whatever the painter's transform.
double pixelInUnits(const QPainter& p) {
  const QTransform t = p.combinedTransform();
  const double scale = std::hypot(t.m11(), t.m12());
  return scale > 0 ? 1 / scale : 1;
}

// Rank glyphs drawn as strokes in a box one unit high (y downwards from the
// top of the capitals), so the indices look the same on every machine and
// the "10" can be set as narrow as the single letters: a plain stem for the
// one and a slim oval for the nought. The stroke is a fifth of the height,
// and at least a pixel wide on small cards, where a thinner line would fade.
constexpr double kGlyphStroke = 0.19;

QPainterPath strokeOf(const QPainterPath& centreLine, double width) {
  QPainterPathStroker stroker;
  constexpr double big = 1000;  // strokes and unions flatten curves at a fixed tolerance
  stroker.setWidth(width * big);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setMiterLimit(3);
  const QPainterPath wide = stroker.createStroke(QTransform::fromScale(big, big).map(centreLine));
  return QTransform::fromScale(1 / big, 1 / big).map(wide);
}

QPainterPath ellipsePath(QPointF c, double rx, double ry) {
  QPainterPath e;
  e.addEllipse(c, rx, ry);
  return e;
}

QPainterPath makeGlyph(int rank, double stroke) {
  const double h = stroke / 2;  // keeps the ink inside 0..1
  const auto strokeOf = [stroke](const QPainterPath& centreLine) { return rov::strokeOf(centreLine, stroke); };
  QPainterPath line;
  switch (rank) {
    case Ace:
      line.moveTo(0.04, 1);
      line.lineTo(0.36, h);
      line.lineTo(0.68, 1);
      line.moveTo(0.17, 0.66);
      line.lineTo(0.55, 0.66);
      return strokeOf(line);
    case Seven:
      line.moveTo(0.04, h);
      line.lineTo(0.62, h);
      line.cubicTo(0.42, 0.36, 0.3, 0.64, 0.27, 1);
      return strokeOf(line);
    case Eight:
      return joined(
          {strokeOf(ellipsePath({0.34, 0.27}, 0.21, 0.175)), strokeOf(ellipsePath({0.34, 0.675}, 0.25, 0.23))});
    case Nine:
      line.moveTo(0.6, 0.32);
      line.cubicTo(0.62, 0.78, 0.46, 1 - h, 0.26, 1 - h);
      line.lineTo(0.08, 0.92);
      return joined({strokeOf(ellipsePath({0.34, 0.34}, 0.26, 0.34 - h)), strokeOf(line)});
    case Ten:
      line.moveTo(0.0, 0.2);
      line.lineTo(0.14, h / 2);
      line.lineTo(0.14, 1);
      return joined({strokeOf(line), strokeOf(ellipsePath({0.6, 0.5}, 0.2, 0.5 - h))});
    case Jack:
      line.moveTo(0.18, h);
      line.lineTo(0.62, h);
      line.moveTo(0.5, h);
      line.lineTo(0.5, 0.66);
      line.cubicTo(0.5, 0.9, 0.38, 1 - h, 0.25, 1 - h);
      line.cubicTo(0.12, 1 - h, 0.04, 0.9, 0.04, 0.74);
      return strokeOf(line);
    case Queen:
      line.moveTo(0.4, 0.7);
      line.lineTo(0.76, 1.0);
      return joined({strokeOf(ellipsePath({0.38, 0.47}, 0.3, 0.47 - h)), strokeOf(line)});
    default:  // King
      line.moveTo(0.11, 0);
      line.lineTo(0.11, 1);
      line.moveTo(0.68, 0);
      line.lineTo(0.11, 0.58);
      line.moveTo(0.31, 0.4);
      line.lineTo(0.7, 1);
      return strokeOf(line);
  }
}

// Paints the rank index centred on x with its capitals from top to top + height.
void drawRank(QPainter& p, int rank, double x, double top, double height, const QColor& colour) {
  const double pixel = pixelInUnits(p);
  const bool usualWeight = pixel / height <= kGlyphStroke;
  // By rank, at the usual weight, built once: shaping the strokes is the slow part.
  static QPainterPath glyphs[King + 1];
  QPainterPath& usual = glyphs[rank];
  if (usualWeight && usual.isEmpty()) usual = makeGlyph(rank, kGlyphStroke);
  const QPainterPath g = usualWeight ? usual : makeGlyph(rank, pixel / height);
  const QRectF b = g.boundingRect();
  p.save();
  p.translate(x - b.center().x() * height, top);
  p.scale(height, height);
  p.fillPath(g, colour);
  p.restore();
}

QPainterPath cardOutline(double inset) {
  QPainterPath path;
  path.addRoundedRect(QRectF(inset, inset, kW - 2 * inset, kH - 2 * inset), kCornerRadius - inset,
                      kCornerRadius - inset);
  return path;
}

// The white card with its thin dark edge; the edge stays at least one device
// pixel wide so small cards keep a crisp outline.
void drawBlank(QPainter& p) {
  const double pen = std::max(pixelInUnits(p), 0.4);
  const QPainterPath edge = cardOutline(pen / 2);
  p.fillPath(edge, kPaper);
  p.strokePath(edge, QPen(kBorder, pen));
}

// The index: the rank over the suit in each corner, in a column wide enough
// for the "10", clear of the pips.
constexpr double kIndexX = 7.0;
constexpr double kRankTop = 4.2, kRankHeight = 12.0;
constexpr double kIndexPip = 10.4;  // over a tenth of the card's height
constexpr double kIndexPipY = kRankTop + kRankHeight + 2.6 + kIndexPip / 2;

void drawIndices(QPainter& p, int suit, int rank) {
  const QColor ink = inkOf(suit);
  for (int end = 0; end < 2; ++end) {
    p.save();
    if (end == 1) {
      p.translate(kW, kH);
      p.rotate(180);
    }
    drawRank(p, rank, kIndexX, kRankTop, kRankHeight, ink);
    drawHintedPip(p, suit, QPointF(kIndexX, kIndexPipY), kIndexPip, false, ink);
    p.restore();
  }
}

// Pip centres for Seven to Ten, laid out as on printed cards: two side
// columns and a middle column, the pips as large as the narrow card allows.
constexpr double kFieldPip = 15.8;  // about a seventh of the card's height

void drawPips(QPainter& p, int suit, int rank) {
  constexpr double left = 22.0, mid = 34, right = kW - left;
  constexpr double top = 16.2, bottom = kH - top, centre = kH / 2;
  constexpr double third = (bottom - top) / 3;
  std::vector<QPointF> at;
  auto sides = [&](double y) {
    at.emplace_back(left, y);
    at.emplace_back(right, y);
  };
  if (rank == Seven || rank == Eight) {
    sides(top);
    sides(centre);
    sides(bottom);
    at.emplace_back(mid, (top + centre) / 2);
    if (rank == Eight) at.emplace_back(mid, (centre + bottom) / 2);
  } else {
    for (int row = 0; row < 4; ++row) sides(top + row * third);
    if (rank == Nine) {
      at.emplace_back(mid, centre);
    } else {
      at.emplace_back(mid, top + third / 2);
      at.emplace_back(mid, bottom - third / 2);
    }
  }
  const QColor ink = inkOf(suit);
  for (const QPointF& c : at) drawHintedPip(p, suit, c, kFieldPip, c.y() > centre + 0.5, ink);
}

void drawAce(QPainter& p, int suit) {
  const QColor ink = inkOf(suit);
  // The Ace of Spades carries the pack's ornament, as it traditionally does.
  if (suit == Spades) {
    const QPointF c(34, 55);
    p.setPen(QPen(kBlackInk, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 21, 27);
    p.setPen(QPen(kBlackInk, 0.35));
    p.drawEllipse(c, 19.6, 25.6);
    drawPip(p, suit, c, 36, false, ink);
    return;
  }
  drawPip(p, suit, QPointF(34, 55), 36, false, ink);
}

// --- Jack, Queen and King: a framed panel with a double-ended figure --------
// Each half of the panel holds the same bust; the lower one is the upper one
// turned round, as on printed court cards.

constexpr QRectF kPanel(15, 9.5, kCourtHalfWidth, 2 * kCourtHalfHeight);  // clear of the indices

QColor tintOf(int suit) {
  switch (suit) {
    case Hearts: return QColor(252, 234, 236);
    case Diamonds: return QColor(255, 242, 222);
    case Clubs: return QColor(229, 235, 250);
    default: return QColor(238, 232, 246);
  }
}

void drawCourt(QPainter& p, int suit, int rank) {
  const QColor ink = inkOf(suit);
  p.setPen(Qt::NoPen);
  p.setBrush(tintOf(suit));
  p.drawRect(kPanel);
  const auto pip = [&p, suit, &ink](QPointF c, double height) { drawPip(p, suit, c, height, false, ink); };
  for (int end = 0; end < 2; ++end) {
    p.save();
    if (end == 1) {
      p.translate(kW, kH);
      p.rotate(180);
    }
    p.translate(kPanel.topLeft());
    p.setClipRect(QRectF(0, 0, kCourtHalfWidth, kCourtHalfHeight), Qt::IntersectClip);
    paintCourtHalf(p, suit, rank, pip);
    drawPip(p, suit, QPointF(3.6, 4.4), 5.0, false, ink);
    p.restore();
  }
  // Frame: the suit colour outside, a gold rule inside, and the middle line.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 0.7));
  p.drawRect(kPanel);
  p.setPen(QPen(kGold, 0.45));
  p.drawRect(kPanel.adjusted(1.0, 1.0, -1.0, -1.0));
  p.setPen(QPen(ink, 0.6));
  p.drawLine(QPointF(kPanel.left(), kPanel.center().y()), QPointF(kPanel.right(), kPanel.center().y()));
}

// Sets up the design grid in r; the painter's state is restored by the caller.
void enterDesignGrid(QPainter& p, const QRectF& r) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(r.topLeft());
  p.scale(r.width() / kW, r.height() / kH);
}

}  // namespace

void paintCardFace(QPainter& p, const QRectF& r, int cardId) {
  if (cardId < 1 || cardId > 32) {
    qWarning("paintCardFace: %d is not a card (1..32)", cardId);
    return;
  }
  const int suit = Seme(cardId);
  const int rank = ValCarta(cardId);
  p.save();
  enterDesignGrid(p, r);
  drawBlank(p);
  p.setClipPath(cardOutline(0), Qt::IntersectClip);
  if (rank == Ace)
    drawAce(p, suit);
  else if (rank >= Jack)
    drawCourt(p, suit, rank);
  else
    drawPips(p, suit, rank);
  drawIndices(p, suit, rank);
  p.restore();
}

void paintCardBack(QPainter& p, const QRectF& r, int style) {
  // The field and its lattice: the design's blue, then red, green and black with gold.
  static const std::array<std::pair<QColor, QColor>, kOwnBackCount> inks = {{
      {QColor(26, 44, 124), QColor(112, 140, 214)},
      {QColor(128, 22, 30), QColor(222, 120, 120)},
      {QColor(18, 84, 48), QColor(116, 190, 140)},
      {QColor(28, 28, 30), QColor(196, 164, 84)},
  }};
  const auto& [deep, line] = inks[std::size_t(std::clamp(style, 0, kOwnBackCount - 1))];
  p.save();
  enterDesignGrid(p, r);
  drawBlank(p);
  const QRectF field(4, 4, kW - 8, kH - 8);
  QPainterPath fieldPath;
  fieldPath.addRoundedRect(field, 2.4, 2.4);
  p.fillPath(fieldPath, deep);
  p.setClipPath(fieldPath, Qt::IntersectClip);
  // A diamond lattice with a dot in every cell, centred on the card so the
  // pattern is symmetric both ways. Lines run through (cx + i * w, cy) with
  // slopes of plus and minus s.
  constexpr double w = 5.0, s = 1.45;
  const double cx = kW / 2, cy = kH / 2;
  p.setPen(QPen(line, 0.45));
  for (int i = -24; i <= 24; ++i) {
    const double x = cx + i * w;
    p.drawLine(QPointF(x - cy / s, 0), QPointF(x + cy / s, kH));
    p.drawLine(QPointF(x + cy / s, 0), QPointF(x - cy / s, kH));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(line);
  for (int n = -16; n <= 16; ++n) {
    for (int m = -14; m <= 14; ++m) {
      if ((m + n) % 2 == 0) continue;
      p.drawEllipse(QPointF(cx + m * w / 2, cy + n * w * s / 2), 0.5, 0.5);
    }
  }
  // White inner frame and a medallion with the four suits.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kPaper, 0.6));
  p.drawRoundedRect(field.adjusted(1.6, 1.6, -1.6, -1.6), 1.6, 1.6);
  const QPointF c(kW / 2, kH / 2);
  p.setPen(QPen(kPaper, 0.8));
  p.setBrush(deep);
  p.drawEllipse(c, 14, 19);
  p.setPen(QPen(line, 0.45));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 12.4, 17.4);
  drawPip(p, Hearts, c + QPointF(0, -8.2), 8, false, kPaper);
  drawPip(p, Spades, c + QPointF(0, 8.2), 8, true, kPaper);
  drawPip(p, Diamonds, c + QPointF(-6.6, 0), 8, false, kPaper);
  drawPip(p, Clubs, c + QPointF(6.6, 0), 8, false, kPaper);
  p.restore();
}

const QImage& CardArt::face(int cardId, QSize pixelSize) {
  if (cardId < 1 || cardId > 32) {
    qWarning("CardArt::face: %d is not a card (1..32)", cardId);
    static const QImage none;
    return none;
  }
  return picture(cardId, pixelSize);
}

const QImage& CardArt::back(QSize pixelSize) { return picture(0, pixelSize); }

void CardArt::setLook(TableLook look) {
  if (look == look_) return;
  look_ = std::move(look);
  cache_.clear();
}

const QImage& CardArt::picture(int index, QSize pixelSize) {
  static const QImage none;
  if (pixelSize.isEmpty()) {
    qWarning("CardArt: no picture of %d x %d pixels", pixelSize.width(), pixelSize.height());
    return none;
  }
  const std::pair<int, int> key(pixelSize.width(), pixelSize.height());
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    if (cache_.size() >= kMaxSizes) cache_.clear();
    it = cache_.emplace(key, Pictures{}).first;
  }
  QImage& image = it->second[std::size_t(index)];
  if (image.isNull()) {
    // A picture a pixel wider or taller than one already made is that one stretched:
    // no eye sees the difference, and it costs a tenth of painting the card again.
    for (const auto& [size, pictures] : cache_) {
      const QImage& near = pictures[std::size_t(index)];
      if (near.isNull() || std::abs(size.first - key.first) > 1 || std::abs(size.second - key.second) > 1) continue;
      image = near.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      return image;
    }
    QImage fresh(pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (fresh.isNull()) {
      qWarning("CardArt: out of memory for %d x %d pixels", pixelSize.width(), pixelSize.height());
      return none;
    }
    fresh.fill(Qt::transparent);
    QPainter p(&fresh);
    const QRectF r(0, 0, pixelSize.width(), pixelSize.height());
    const bool deckBack = look_.back == TableLook::kDeckBackStyle && look_.deck;
    if (index == 0 && !deckBack)
      paintCardBack(p, r, look_.back);
    else if (look_.deck)
      look_.deck->paint(p, r, index);
    else
      paintCardFace(p, r, index);
    p.end();
    image = std::move(fresh);
  }
  return image;
}

}  // namespace rov
