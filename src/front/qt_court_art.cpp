// The court figures, painted by code: a bust for each of the twelve cards,
// told apart by more than the colour of the robe. A King wears a crown and a
// beard and holds a weapon or regalia, a Queen a coronet and long hair and
// holds a flower, a fan or a sceptre, a Jack a hat and holds a weapon or a
// torch; within a rank each suit has its own headgear, beard, hair, pattern
// and attribute, after the habits of printed French packs.
#include "front/qt_court_art.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "base/card.h"
#include "front/qt_card_colours.h"

namespace rov {
namespace {

constexpr double kW = kCourtHalfWidth;
constexpr double kH = kCourtHalfHeight;
constexpr double kCx = kW / 2;

// Like the shared inks, every colour keeps its red and blue well above zero.
using namespace card_colours;
const QColor kSkin(250, 220, 190);
const QColor kSkinShade(232, 184, 150);
const QColor kLips(186, 58, 70);
const QColor kSteel(200, 206, 218);
const QColor kWood(128, 84, 48);

struct Look {
  int suit, rank;
  QColor robe, second, hair;
};

Look lookOf(int suit, int rank) {
  // The robe keeps the colour of the suit; the second colour and the hair change with the figure.
  static const QColor robes[4] = {QColor(176, 30, 52), QColor(222, 128, 30), QColor(38, 72, 160), QColor(84, 52, 120)};
  static const QColor seconds[3][4] = {
      {QColor(38, 72, 160), QColor(48, 118, 76), QColor(176, 30, 52), QColor(48, 118, 76)},    // Jack
      {QColor(232, 178, 44), QColor(176, 30, 52), QColor(232, 178, 44), QColor(176, 30, 52)},  // Queen
      {QColor(38, 72, 160), QColor(176, 30, 52), QColor(232, 178, 44), QColor(38, 72, 160)}};  // King
  static const QColor hairs[3][4] = {
      {QColor(214, 170, 80), QColor(120, 74, 36), QColor(52, 40, 40), QColor(168, 72, 40)},
      {QColor(214, 170, 80), QColor(150, 94, 38), QColor(52, 40, 40), QColor(168, 72, 40)},
      {QColor(150, 146, 150), QColor(120, 74, 36), QColor(200, 196, 200), QColor(52, 40, 40)}};
  return {suit, rank, robes[suit - 1], seconds[rank - Jack][suit - 1], hairs[rank - Jack][suit - 1]};
}

void outline(QPainter& p, double width = 0.4) {
  p.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double width = 0.4) {
  outline(p, width);
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
  QPainterPath e;
  e.addEllipse(c, rx, ry);
  return e;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (QPointF q : points) {
    if (first)
      path.moveTo(q);
    else
      path.lineTo(q);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// --- the head ------------------------------------------------------------------

constexpr QPointF kHead(kCx, 16.4);

QPainterPath faceOutline() {
  const double x = kHead.x(), y = kHead.y();
  QPainterPath f;
  f.moveTo(x, y - 7.4);
  f.cubicTo(x + 4.6, y - 7.4, x + 5.9, y - 4, x + 5.8, y - 0.4);
  f.cubicTo(x + 5.6, y + 4.2, x + 3, y + 7.6, x, y + 7.8);
  f.cubicTo(x - 3, y + 7.6, x - 5.6, y + 4.2, x - 5.8, y - 0.4);
  f.cubicTo(x - 5.9, y - 4, x - 4.6, y - 7.4, x, y - 7.4);
  f.closeSubpath();
  return f;
}

// Eyes, brows, nose, mouth and cheeks. `stern` lowers the inner brows and
// straightens the mouth; a smile lifts the mouth's corners.
void drawFeatures(QPainter& p, bool stern, bool smile, const QColor& iris) {
  const double x = kHead.x(), y = kHead.y();
  // Cheeks.
  p.setPen(Qt::NoPen);
  for (double side : {-1.0, 1.0}) {
    QRadialGradient g(QPointF(x + side * 3.3, y + 3.2), 2.0);
    g.setColorAt(0, QColor(236, 140, 130, 120));
    g.setColorAt(1, QColor(236, 140, 130, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(x + side * 3.3, y + 3.2), 2.0, 2.0);
  }
  for (double side : {-1.0, 1.0}) {
    const QPointF e(x + side * 2.45, y - 0.6);
    // The white of the eye, an almond.
    QPainterPath almond;
    almond.moveTo(e + QPointF(-1.45, 0.05));
    almond.quadTo(e + QPointF(0, -1.2), e + QPointF(1.45, 0.05));
    almond.quadTo(e + QPointF(0, 0.95), e + QPointF(-1.45, 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawPath(almond);
    p.save();
    p.setClipPath(almond, Qt::IntersectClip);
    p.setBrush(iris);
    p.drawEllipse(e + QPointF(side * -0.15, 0), 0.72, 0.72);
    p.setBrush(kOutline);
    p.drawEllipse(e + QPointF(side * -0.15, 0), 0.34, 0.34);
    p.restore();
    p.setBrush(kPaper);
    p.drawEllipse(e + QPointF(side * -0.15 + 0.25, -0.25), 0.16, 0.16);  // the light in the eye
    // Upper lid, heavier than the lower.
    QPainterPath lid;
    lid.moveTo(e + QPointF(-1.6, 0.15));
    lid.quadTo(e + QPointF(0, -1.3), e + QPointF(1.6, 0.15));
    p.setPen(QPen(kOutline, 0.42, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    QPainterPath lower;
    lower.moveTo(e + QPointF(-1.1, 0.45));
    lower.quadTo(e + QPointF(0, 1.0), e + QPointF(1.1, 0.45));
    p.setPen(QPen(kSkinShade.darker(130), 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lower);
    // Brow.
    QPainterPath brow;
    const double inner = stern ? 0.5 : -0.2;
    brow.moveTo(e + QPointF(-side * 1.7, -1.8));
    brow.quadTo(e + QPointF(0, -2.9), e + QPointF(side * 1.6, -2.1 + inner));
    p.setPen(QPen(kOutline, stern ? 0.55 : 0.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
  }
  // Nose: a side line and the nostrils.
  QPainterPath nose;
  nose.moveTo(x + 0.3, y + 0.2);
  nose.cubicTo(x + 0.5, y + 1.6, x + 1.3, y + 2.6, x + 0.9, y + 3.2);
  nose.cubicTo(x + 0.5, y + 3.6, x - 0.3, y + 3.6, x - 0.7, y + 3.3);
  p.setPen(QPen(kSkinShade.darker(140), 0.32, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(nose);
  // Mouth: two lips.
  const double my = y + 5.1, lift = smile ? 0.45 : (stern ? -0.1 : 0.15);
  QPainterPath upper;
  upper.moveTo(x - 1.8, my - lift);
  upper.quadTo(x - 0.9, my - 0.7, x, my - 0.35);
  upper.quadTo(x + 0.9, my - 0.7, x + 1.8, my - lift);
  upper.quadTo(x, my + 0.2, x - 1.8, my - lift);
  QPainterPath lowerLip;
  lowerLip.moveTo(x - 1.5, my - lift * 0.6);
  lowerLip.quadTo(x, my + 0.15, x + 1.5, my - lift * 0.6);
  lowerLip.quadTo(x, my + 1.25, x - 1.5, my - lift * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(kLips);
  p.drawPath(upper);
  p.setBrush(kLips.lighter(118));
  p.drawPath(lowerLip);
  p.setPen(QPen(kLips.darker(150), 0.25, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath parting;
  parting.moveTo(x - 1.8, my - lift);
  parting.quadTo(x, my + 0.2, x + 1.8, my - lift);
  p.drawPath(parting);
}

void drawEars(QPainter& p) {
  for (double side : {-1.0, 1.0}) {
    const QPointF c(kHead.x() + side * 5.7, kHead.y() + 0.6);
    shape(p, ellipse(c, 1.0, 1.8), kSkin, 0.3);
  }
}

void drawFace(QPainter& p, bool stern, bool smile, const QColor& iris) {
  shape(p, faceOutline(), kSkin, 0.4);
  drawFeatures(p, stern, smile, iris);
}

// --- hands and sleeves ---------------------------------------------------------------

// A fist closed round a staff that runs through it at `angle` degrees from
// upright: four fingers wrapped across the staff and the thumb over them.
void drawFist(QPainter& p, QPointF c, double angle = 0, bool thumbRight = false) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  if (thumbRight) p.scale(-1, 1);
  for (int i = 0; i < 4; ++i) {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(-1.9, -1.5 + i * 0.95, 3.6, 1.05), 0.5, 0.5);
    shape(p, finger, kSkin, 0.28);
  }
  QPainterPath thumb;
  thumb.moveTo(-2.1, -0.2);
  thumb.cubicTo(-2.3, -1.6, -1.0, -2.2, 0.8, -1.7);
  thumb.cubicTo(1.3, -1.5, 1.2, -0.9, 0.6, -0.9);
  thumb.cubicTo(-0.5, -1.0, -1.2, -0.5, -1.3, 0.4);
  thumb.closeSubpath();
  shape(p, thumb, kSkin, 0.28);
  p.restore();
}

// An open hand laid flat on the chest, fingers pointing across it.
void drawOpenHand(QPainter& p, QPointF c, bool pointsRight) {
  p.save();
  p.translate(c);
  if (!pointsRight) p.scale(-1, 1);
  QPainterPath hand;
  hand.moveTo(-2.2, -1.2);
  hand.lineTo(1.2, -1.5);
  hand.cubicTo(2.6, -1.6, 3.2, -0.9, 3.2, -0.4);
  hand.lineTo(3.0, 0.9);
  hand.cubicTo(2.4, 1.5, 0.6, 1.6, -0.4, 1.5);
  hand.cubicTo(-1.2, 2.4, -2.4, 1.8, -2.2, -1.2);
  hand.closeSubpath();
  shape(p, hand, kSkin, 0.28);
  p.setPen(QPen(kSkinShade.darker(130), 0.22, Qt::SolidLine, Qt::RoundCap));
  for (double y : {-0.6, 0.2, 0.95}) p.drawLine(QPointF(0.6, y), QPointF(2.8, y - 0.15));
  p.restore();
}

// A sleeve from the shoulder down to the elbow and up to the wrist, with a cuff.
void drawSleeve(QPainter& p, const Look& look, QPointF shoulder, QPointF elbow, QPointF wrist) {
  QPainterPathStroker s;
  s.setWidth(5.4);
  s.setCapStyle(Qt::RoundCap);
  s.setJoinStyle(Qt::RoundJoin);
  QPainterPath line;
  line.moveTo(shoulder);
  line.lineTo(elbow);
  line.lineTo(wrist);
  shape(p, s.createStroke(line).simplified(), look.robe, 0.4);
  // Folds at the elbow.
  p.setPen(QPen(look.robe.darker(150), 0.4, Qt::SolidLine, Qt::RoundCap));
  const QPointF d = wrist - elbow;
  const double len = std::hypot(d.x(), d.y());
  const QPointF u = d / len, n(-u.y(), u.x());
  p.drawLine(elbow + u * 1.2 + n * 1.6, elbow + u * 2.4 - n * 0.6);
  // The cuff, in the second colour.
  const QPointF a = wrist - u * 1.6;
  shape(p, polygon({a + n * 2.9, a + n * 2.9 + u * 1.4, a - n * 2.9 + u * 1.4, a - n * 2.9}), look.second, 0.3);
}

// --- the body ------------------------------------------------------------------

QPainterPath shoulders() {
  QPainterPath robe;
  robe.moveTo(1.0, kH + 1);
  robe.lineTo(1.0, 33.5);
  robe.cubicTo(1.6, 28.6, 7.5, 26.5, 14.2, 25.8);
  robe.lineTo(23.8, 25.8);
  robe.cubicTo(30.5, 26.5, 36.4, 28.6, 37.0, 33.5);
  robe.lineTo(37.0, kH + 1);
  robe.closeSubpath();
  return robe;
}

void drawNeck(QPainter& p) {
  shape(p, polygon({{kCx - 2.6, 21}, {kCx + 2.6, 21}, {kCx + 2.9, 27.5}, {kCx - 2.9, 27.5}}), kSkin, 0.35);
  p.setPen(QPen(kSkinShade, 0.5));
  p.drawLine(QPointF(kCx - 2.2, 24.6), QPointF(kCx + 2.2, 24.6));
}

// A band of the second colour down the robe's front, with small pips.
void drawFrontBand(QPainter& p, const Look& look, double top, const std::function<void(QPointF, double)>& pip) {
  shape(p, polygon({{kCx - 2.6, top}, {kCx + 2.6, top}, {kCx + 3.2, kH + 1}, {kCx - 3.2, kH + 1}}), look.second, 0.35);
  p.setPen(QPen(kGold, 0.45));
  p.drawLine(QPointF(kCx - 2.3, top + 0.4), QPointF(kCx - 2.9, kH + 1));
  p.drawLine(QPointF(kCx + 2.3, top + 0.4), QPointF(kCx + 2.9, kH + 1));
  for (double y = top + 3.2; y < kH - 1; y += 5.4) {
    p.setPen(QPen(kGoldDark, 0.3));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(kCx, y), 1.6, 1.6);
    pip(QPointF(kCx, y), 2.2);
  }
}

// The King's ermine cape over the shoulders.
void drawErmine(QPainter& p) {
  QPainterPath cape;
  cape.moveTo(1.2, 36);
  cape.cubicTo(1.5, 29, 8, 26.3, 14.2, 25.8);
  cape.lineTo(23.8, 25.8);
  cape.cubicTo(30, 26.3, 36.5, 29, 36.8, 36);
  cape.cubicTo(32, 33.2, 27, 31.4, kCx + 3.4, 31.2);
  cape.lineTo(kCx - 3.4, 31.2);
  cape.cubicTo(11, 31.4, 6, 33.2, 1.2, 36);
  cape.closeSubpath();
  shape(p, cape, kPaper, 0.4);
  p.setPen(Qt::NoPen);
  p.setBrush(kOutline);
  for (QPointF t : {QPointF(4.5, 31.5), QPointF(9, 29.0), QPointF(13.5, 28.4), QPointF(24.5, 28.4), QPointF(29, 29.0),
                    QPointF(33.5, 31.5), QPointF(6.8, 33.4), QPointF(31.2, 33.4)}) {
    p.drawPath(polygon({t + QPointF(0, -0.6), t + QPointF(0.45, 0.7), t + QPointF(-0.45, 0.7)}));
  }
}

// --- headgear ------------------------------------------------------------------------

void drawJewel(QPainter& p, QPointF c, double r, const QColor& colour) {
  outline(p, 0.25);
  p.setBrush(colour);
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.3, r * 0.3);
}

void drawKingCrown(QPainter& p, const Look& look) {
  const double base = kHead.y() - 5.2, left = kCx - 6.2, right = kCx + 6.2;
  QPainterPath crown;
  crown.moveTo(left, base);
  switch (look.suit) {
    case Hearts:  // fleurons
    case Clubs: {
      crown.lineTo(left - 0.4, base - 6.5);
      crown.lineTo(kCx - 3.1, base - 4.2);
      crown.lineTo(kCx, base - 7.6);
      crown.lineTo(kCx + 3.1, base - 4.2);
      crown.lineTo(right + 0.4, base - 6.5);
      break;
    }
    case Diamonds: {  // five spikes
      const double xs[] = {left - 0.3, kCx - 3.1, kCx, kCx + 3.1, right + 0.3};
      for (int i = 0; i < 5; ++i) {
        crown.lineTo(xs[i], base - (i == 2 ? 8.2 : 6.6));
        if (i < 4) crown.lineTo((xs[i] + xs[i + 1]) / 2, base - 3.6);
      }
      break;
    }
    default: {  // tall points with a low arch
      crown.lineTo(left, base - 7.0);
      crown.lineTo(kCx - 3, base - 4.0);
      crown.lineTo(kCx, base - 8.0);
      crown.lineTo(kCx + 3, base - 4.5);
      crown.lineTo(right, base - 7.0);
    }
  }
  crown.lineTo(right, base);
  crown.closeSubpath();
  shape(p, crown, kGold, 0.4);
  if (look.suit == Clubs) {  // closed by arches of the second colour, a cross on top
    QPainterPath arch;
    arch.moveTo(left + 0.6, base - 4.4);
    arch.cubicTo(left + 1.5, base - 9.8, right - 1.5, base - 9.8, right - 0.6, base - 4.4);
    arch.lineTo(right - 2.0, base - 4.2);
    arch.cubicTo(right - 3.0, base - 7.6, left + 3.0, base - 7.6, left + 2.0, base - 4.2);
    arch.closeSubpath();
    shape(p, arch, look.second, 0.3);
    shape(
        p,
        polygon({{kCx - 0.4, base - 11.4}, {kCx + 0.4, base - 11.4}, {kCx + 0.4, base - 7.8}, {kCx - 0.4, base - 7.8}}),
        kGold, 0.25);
    shape(
        p,
        polygon({{kCx - 1.3, base - 10.4}, {kCx + 1.3, base - 10.4}, {kCx + 1.3, base - 9.7}, {kCx - 1.3, base - 9.7}}),
        kGold, 0.25);
  }
  // The band with its jewels, and balls or trefoils on the points.
  shape(p,
        polygon(
            {{left - 0.2, base - 2.2}, {right + 0.2, base - 2.2}, {right + 0.2, base + 0.3}, {left - 0.2, base + 0.3}}),
        kGoldDark, 0.3);
  drawJewel(p, QPointF(kCx, base - 1.0), 0.9, look.second == kGold ? look.robe : look.second);
  drawJewel(p, QPointF(kCx - 3.6, base - 1.0), 0.6, kPaper);
  drawJewel(p, QPointF(kCx + 3.6, base - 1.0), 0.6, kPaper);
  if (look.suit == Hearts) {
    for (QPointF t : {QPointF(left - 0.4, base - 6.9), QPointF(kCx, base - 8.0), QPointF(right + 0.4, base - 6.9)})
      for (QPointF d : {QPointF(0, -0.9), QPointF(-0.8, 0.1), QPointF(0.8, 0.1)}) drawJewel(p, t + d, 0.6, kGold);
  } else if (look.suit != Clubs) {
    const double top = look.suit == Diamonds ? 6.6 : 7.0;
    for (QPointF t : {QPointF(left, base - top), QPointF(kCx, base - top - (look.suit == Diamonds ? 1.6 : 1.0)),
                      QPointF(right, base - top)})
      drawJewel(p, t + QPointF(0, -0.5), 0.75, look.suit == Spades ? kPaper : kGold);
  }
}

void drawQueenCoronet(QPainter& p, const Look& look) {
  const double base = kHead.y() - 5.9;
  QPainterPath c;
  c.moveTo(kCx - 5.4, base);
  const int points = look.suit == Spades ? 5 : 7;
  const double high = look.suit == Spades ? 4.6 : 3.0;
  for (int i = 0; i <= points * 2; ++i) {
    const double x = kCx - 5.4 + 10.8 * i / (points * 2);
    c.lineTo(x, base - (i % 2 ? high : 1.2));
  }
  c.lineTo(kCx + 5.4, base + 0.6);
  c.quadTo(kCx, base - 0.4, kCx - 5.4, base + 0.6);
  c.closeSubpath();
  shape(p, c, kGold, 0.35);
  for (int i = 1; i <= points * 2; i += 2) {
    const double x = kCx - 5.4 + 10.8 * i / (points * 2);
    drawJewel(p, QPointF(x, base - high - 0.4), 0.5, kPaper);
  }
  drawJewel(p, QPointF(kCx, base - 0.2), 0.8, look.second == kGold ? look.robe : look.second);
}

void drawJackHat(QPainter& p, const Look& look) {
  const double y = kHead.y() - 5.0;
  switch (look.suit) {
    case Hearts: {  // a beret worn aslant with a long feather
      QPainterPath feather;
      feather.moveTo(kCx + 3, y - 2.2);
      feather.cubicTo(kCx + 6.5, y - 7.5, kCx + 8.5, y - 9.5, kCx + 10.5, y - 11);
      feather.cubicTo(kCx + 9.5, y - 7, kCx + 8, y - 3.4, kCx + 5, y - 0.8);
      feather.closeSubpath();
      shape(p, feather, kPaper, 0.3);
      p.setPen(QPen(kOutline, 0.2));
      p.drawLine(QPointF(kCx + 4, y - 1.6), QPointF(kCx + 9.9, y - 10.3));
      QPainterPath beret;
      beret.moveTo(kCx - 7.6, y + 0.4);
      beret.cubicTo(kCx - 8.5, y - 5.4, kCx + 6, y - 6.8, kCx + 8.4, y - 1.2);
      beret.lineTo(kCx + 7.2, y + 0.6);
      beret.closeSubpath();
      shape(p, beret, look.second, 0.4);
      shape(p, polygon({{kCx - 7.6, y - 0.6}, {kCx + 7.4, y - 0.6}, {kCx + 7.2, y + 1.0}, {kCx - 7.4, y + 1.0}}), kGold,
            0.3);
      break;
    }
    case Diamonds: {  // a flat cap with its brim turned up, a brooch
      QPainterPath crown;
      crown.moveTo(kCx - 6, y);
      crown.cubicTo(kCx - 6.5, y - 5.2, kCx + 6.5, y - 5.2, kCx + 6, y);
      crown.closeSubpath();
      shape(p, crown, look.robe.darker(120), 0.4);
      QPainterPath brim;
      brim.addRoundedRect(QRectF(kCx - 8.4, y - 1.8, 16.8, 2.8), 1.3, 1.3);
      shape(p, brim, look.second, 0.4);
      drawJewel(p, QPointF(kCx + 4.2, y - 0.4), 0.9, kGold);
      break;
    }
    case Clubs: {  // a tall hat with a brim and a band
      shape(p, polygon({{kCx - 5.2, y}, {kCx - 4.2, y - 8.5}, {kCx + 4.2, y - 8.5}, {kCx + 5.2, y}}), look.second, 0.4);
      shape(p, polygon({{kCx - 5.0, y - 2.2}, {kCx + 5.0, y - 2.2}, {kCx + 5.1, y - 0.8}, {kCx - 5.1, y - 0.8}}), kGold,
            0.3);
      QPainterPath brim;
      brim.addEllipse(QPointF(kCx, y + 0.2), 8.6, 1.4);
      shape(p, brim, look.second.darker(115), 0.4);
      break;
    }
    default: {  // a round cap with a plume standing up
      QPainterPath plume;
      plume.moveTo(kCx - 0.6, y - 4.6);
      plume.cubicTo(kCx - 5.5, y - 7.5, kCx - 4.5, y - 10, kCx - 0.5, y - 11);
      plume.cubicTo(kCx - 1.5, y - 8.5, kCx + 2.5, y - 7, kCx + 1.2, y - 4.6);
      plume.closeSubpath();
      shape(p, plume, look.second, 0.3);
      QPainterPath cap;
      cap.moveTo(kCx - 6.6, y + 0.6);
      cap.cubicTo(kCx - 7, y - 6.4, kCx + 7, y - 6.4, kCx + 6.6, y + 0.6);
      cap.closeSubpath();
      shape(p, cap, look.robe.lighter(125), 0.4);
      shape(p, polygon({{kCx - 6.8, y - 0.6}, {kCx + 6.8, y - 0.6}, {kCx + 6.8, y + 0.9}, {kCx - 6.8, y + 0.9}}), kGold,
            0.3);
    }
  }
}

// --- hair and beards -----------------------------------------------------------------------

void drawHairBehind(QPainter& p, const Look& look) {
  const double x = kHead.x(), y = kHead.y();
  QPainterPath hair;
  if (look.rank == Queen) {  // long, falling over the shoulders
    hair.moveTo(x, y - 8.6);
    hair.cubicTo(x - 8.6, y - 8.6, x - 8.4, y + 1, x - 7.6, y + 6);
    hair.cubicTo(x - 7.2, y + 10, x - 9.6, y + 13, x - 10.6, y + 15);
    hair.lineTo(x + 10.6, y + 15);
    hair.cubicTo(x + 9.6, y + 13, x + 7.2, y + 10, x + 7.6, y + 6);
    hair.cubicTo(x + 8.4, y + 1, x + 8.6, y - 8.6, x, y - 8.6);
  } else if (look.rank == Jack) {  // a bob down to the jaw, curled at the ends
    hair.moveTo(x, y - 8.2);
    hair.cubicTo(x - 7.6, y - 8.2, x - 7.8, y, x - 7.4, y + 4.4);
    hair.cubicTo(x - 7.8, y + 6.4, x - 5.8, y + 7.2, x - 5.0, y + 5.6);
    hair.lineTo(x + 5.0, y + 5.6);
    hair.cubicTo(x + 5.8, y + 7.2, x + 7.8, y + 6.4, x + 7.4, y + 4.4);
    hair.cubicTo(x + 7.8, y, x + 7.6, y - 8.2, x, y - 8.2);
  } else {  // to the nape, under the crown
    hair.moveTo(x, y - 7.8);
    hair.cubicTo(x - 7.2, y - 7.8, x - 7.3, y + 1, x - 6.9, y + 5.5);
    hair.lineTo(x + 6.9, y + 5.5);
    hair.cubicTo(x + 7.3, y + 1, x + 7.2, y - 7.8, x, y - 7.8);
  }
  hair.closeSubpath();
  shape(p, hair, look.hair, 0.35);
  // Strands.
  p.setPen(QPen(look.hair.darker(135), 0.3, Qt::SolidLine, Qt::RoundCap));
  for (double side : {-1.0, 1.0}) {
    for (double k : {5.8, 6.8}) {
      QPainterPath s;
      s.moveTo(x + side * (k - 1.0), y - 4);
      s.cubicTo(x + side * (k + 0.4), y, x + side * k, y + 4, x + side * (k + (look.rank == Queen ? 2.2 : 0.2)),
                y + (look.rank == Queen ? 13 : 5));
      p.drawPath(s);
    }
  }
}

// A fringe over the forehead, under the headgear.
void drawFringe(QPainter& p, const Look& look) {
  const double x = kHead.x(), y = kHead.y();
  QPainterPath f;
  f.moveTo(x - 6.0, y - 2.2);
  f.cubicTo(x - 6.2, y - 7.8, x + 6.2, y - 7.8, x + 6.0, y - 2.2);
  if (look.rank == Queen) {  // parted in the middle
    f.cubicTo(x + 4.6, y - 4.6, x + 1.6, y - 5.4, x, y - 5.6);
    f.cubicTo(x - 1.6, y - 5.4, x - 4.6, y - 4.6, x - 6.0, y - 2.2);
  } else {  // combed forward in locks
    for (int i = 5; i >= 0; --i) {
      const double a = x - 6.0 + 12.0 * i / 6, b = x - 6.0 + 12.0 * (i + 0.5) / 6;
      f.quadTo(b, y - 3.4, a, y - 4.4 + (i % 2) * 0.4);
    }
    f.lineTo(x - 6.0, y - 2.2);
  }
  f.closeSubpath();
  shape(p, f, look.hair, 0.3);
}

void drawBeard(QPainter& p, const Look& look) {
  const double x = kHead.x(), y = kHead.y();
  const QColor hair = look.hair;
  if (look.rank == King) {
    QPainterPath b;
    const double chin = look.suit == Clubs ? 13.2 : (look.suit == Spades ? 11.6 : 12.4);
    b.moveTo(x - 5.8, y + 0.2);
    b.cubicTo(x - 6.0, y + 6, x - 3.6, y + chin - 1, x - (look.suit == Clubs ? 1.4 : 0), y + chin);
    if (look.suit == Clubs) {  // forked
      b.lineTo(x, y + chin - 1.8);
      b.lineTo(x + 1.4, y + chin);
    }
    b.cubicTo(x + 3.6, y + chin - 1, x + 6.0, y + 6, x + 5.8, y + 0.2);
    b.cubicTo(x + 4.6, y + 3.6, x + 3.2, y + 6.6, x, y + 6.8);
    b.cubicTo(x - 3.2, y + 6.6, x - 4.6, y + 3.6, x - 5.8, y + 0.2);
    b.closeSubpath();
    shape(p, b, hair, 0.35);
    p.setPen(QPen(hair.darker(140), 0.28, Qt::SolidLine, Qt::RoundCap));
    for (double dx : {-2.6, -0.9, 0.9, 2.6})
      p.drawLine(QPointF(x + dx, y + 7.6), QPointF(x + dx * 1.1, y + chin - 1.6));
  }
  const bool moustache = (look.rank == King && look.suit != Hearts) || (look.rank == Jack && look.suit == Diamonds);
  if (moustache) {
    QPainterPath m;
    const double my = y + 4.5;
    m.moveTo(x, my - 0.4);
    m.cubicTo(x - 1.4, my - 1.2, x - 3.2, my - 0.4, x - 3.6, my + 0.8);
    m.cubicTo(x - 2.4, my + 0.1, x - 1.2, my + 0.3, x, my + 0.2);
    m.cubicTo(x + 1.2, my + 0.3, x + 2.4, my + 0.1, x + 3.6, my + 0.8);
    m.cubicTo(x + 3.2, my - 0.4, x + 1.4, my - 1.2, x, my - 0.4);
    m.closeSubpath();
    shape(p, m, hair.darker(110), 0.3);
  }
}

// --- attributes --------------------------------------------------------------------------

void drawStaff(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 1.0) {
  p.setPen(QPen(kOutline, width + 0.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(from, to);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(from, to);
}

// A sword from the hilt at `hilt` along the unit direction `u`.
void drawSword(QPainter& p, QPointF hilt, QPointF u, double length) {
  const QPointF n(-u.y(), u.x());
  const QPointF tip = hilt + u * length;
  shape(p, polygon({hilt + n * 0.9, tip - u * 2.2 + n * 0.9, tip, tip - u * 2.2 - n * 0.9, hilt - n * 0.9}), kSteel,
        0.3);
  p.setPen(QPen(kSteel.darker(130), 0.25));
  p.drawLine(hilt + u * 0.5, tip - u * 2.5);
  // Cross-guard, grip and pommel.
  shape(p, polygon({hilt + n * 3.0, hilt + n * 3.0 - u * 0.9, hilt - n * 3.0 - u * 0.9, hilt - n * 3.0}), kGold, 0.3);
  drawStaff(p, hilt - u * 0.9, hilt - u * 4.4, kWood, 0.9);
  drawJewel(p, hilt - u * 5.0, 0.8, kGold);
}

void drawAxeHead(QPainter& p, QPointF top, bool halberd) {
  QPainterPath blade;
  blade.moveTo(top + QPointF(0, 1.4));
  blade.cubicTo(top + QPointF(3.4, 0.2), top + QPointF(5.2, 2.2), top + QPointF(5.0, 4.6));
  blade.cubicTo(top + QPointF(4.6, 6.8), top + QPointF(2.8, 7.6), top + QPointF(0, 6.0));
  blade.closeSubpath();
  shape(p, blade, kSteel, 0.3);
  if (halberd) {  // a spike on top and a hook at the back
    shape(p, polygon({top + QPointF(-0.6, 1.0), top + QPointF(0, -4.2), top + QPointF(0.6, 1.0)}), kSteel, 0.3);
    shape(p, polygon({top + QPointF(0, 2.6), top + QPointF(-3.2, 1.6), top + QPointF(0, 4.4)}), kSteel, 0.3);
  }
}

void drawRose(QPainter& p, QPointF c, const QColor& petal) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
    shape(p, ellipse(c + QPointF(1.4 * std::cos(a), 1.4 * std::sin(a)), 1.25, 1.25), petal, 0.25);
  }
  shape(p, ellipse(c, 1.1, 1.1), petal.darker(125), 0.25);
  p.setPen(QPen(petal.darker(170), 0.22));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - 0.6, c.y() - 0.6, 1.2, 1.2), 30 * 16, 240 * 16);
}

void drawLeaf(QPainter& p, QPointF base, double angle) {
  p.save();
  p.translate(base);
  p.rotate(angle);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.quadTo(1.2, -1.1, 2.8, 0);
  leaf.quadTo(1.2, 1.1, 0, 0);
  shape(p, leaf, QColor(72, 140, 70), 0.25);
  p.restore();
}

void drawFan(QPainter& p, QPointF grip, const QColor& colour) {
  QPainterPath fan;
  fan.moveTo(grip);
  fan.arcTo(QRectF(grip.x() - 7, grip.y() - 7, 14, 14), 60, 60);
  fan.closeSubpath();
  shape(p, fan, colour, 0.35);
  p.setPen(QPen(colour.darker(150), 0.25));
  for (int i = 1; i < 6; ++i) {
    const double a = (60 + 10 * i) * std::numbers::pi / 180;
    p.drawLine(grip, grip + QPointF(7 * std::cos(a), -7 * std::sin(a)));
  }
  p.setPen(QPen(kGold, 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(grip.x() - 6.3, grip.y() - 6.3, 12.6, 12.6), 60 * 16, 60 * 16);
}

void drawOrb(QPainter& p, QPointF c) {
  shape(p, ellipse(c, 2.6, 2.6), kGold, 0.35);
  p.setPen(QPen(kGoldDark, 0.5));
  p.drawLine(c + QPointF(-2.5, 0), c + QPointF(2.5, 0));
  p.drawLine(c + QPointF(0, 0), c + QPointF(0, -2.5));
  drawStaff(p, c + QPointF(0, -2.5), c + QPointF(0, -5.2), kGold, 0.6);
  drawStaff(p, c + QPointF(-1.1, -4.2), c + QPointF(1.1, -4.2), kGold, 0.6);
  drawJewel(p, c + QPointF(-1.2, 1.0), 0.5, QColor(176, 30, 52));
  drawJewel(p, c + QPointF(1.2, 1.0), 0.5, QColor(38, 72, 160));
}

void drawTorch(QPainter& p, QPointF top) {
  QPainterPath flame;
  flame.moveTo(top);
  flame.cubicTo(top + QPointF(-2.6, -2.2), top + QPointF(-0.6, -4.6), top + QPointF(-0.4, -7.2));
  flame.cubicTo(top + QPointF(0.6, -5.2), top + QPointF(2.8, -3.6), top + QPointF(1.4, -1.2));
  flame.cubicTo(top + QPointF(2.0, -0.2), top + QPointF(1.2, 0.4), top);
  shape(p, flame, QColor(240, 150, 40), 0.3);
  shape(p, ellipse(top + QPointF(0, -1.8), 0.8, 1.4), QColor(252, 224, 96), 0.0);
  shape(p, polygon({top + QPointF(-1.4, 0), top + QPointF(1.4, 0), top + QPointF(0.9, 2.2), top + QPointF(-0.9, 2.2)}),
        kGold, 0.3);
}

void drawArrow(QPainter& p, QPointF bottom, QPointF top) {
  drawStaff(p, bottom, top, kWood, 0.6);
  shape(p, polygon({top + QPointF(0, -2.6), top + QPointF(1.1, 0.4), top + QPointF(-1.1, 0.4)}), kSteel, 0.3);
  for (double side : {-1.0, 1.0})
    shape(p,
          polygon({bottom + QPointF(0, -3.2), bottom + QPointF(side * 1.4, -2.2), bottom + QPointF(side * 1.4, 0.4),
                   bottom + QPointF(0, -0.4)}),
          QColor(240, 240, 236), 0.25);
}

// --- the three figures ---------------------------------------------------------------------

using Pip = std::function<void(QPointF, double)>;

// Where the hands are: the right hand (the viewer's right) grips a staff, the left
// holds a small thing before the chest or rests on it.
constexpr QPointF kRightHand(31.0, 32.6);
constexpr QPointF kLeftHand(8.2, 33.4);

// The head is drawn well over life size about the neck, so that the face
// (some 17 % of the card's height) carries its expression on a 110-pixel
// card; the bust sits lower in the half to make room for it, and the
// headgear is drawn flatter so crowns and plumes stay inside the panel.
constexpr double kHeadScale = 1.5;
constexpr double kBodyDrop = 8.0;
constexpr double kHeadgearWidth = 0.95;
constexpr double kHeadgearHeight = 0.62;

void enterHead(QPainter& p) {
  p.save();
  p.translate(kCx, 25.5);
  p.scale(kHeadScale, kHeadScale);
  p.translate(-kCx, -25.5);
}

// Headgear is drawn about the top of the brow, inside enterHead.
void enterHeadgear(QPainter& p) {
  const QPointF anchor(kCx, kHead.y() - 5.2);
  p.save();
  p.translate(anchor);
  p.scale(kHeadgearWidth, kHeadgearHeight);
  p.translate(-anchor);
}

void drawHead(QPainter& p, const Look& look, bool stern, bool smile, const QColor& iris) {
  drawHairBehind(p, look);
  if (look.rank != Queen) drawEars(p);
  drawFace(p, stern, smile, iris);
  drawBeard(p, look);
  if (look.rank != King) drawFringe(p, look);  // the King's hair is combed back under the crown
}

// The head at its scale, its headgear about the brow, then both sleeves over the shoulders' edge.
void drawHeadAndSleeves(QPainter& p, const Look& look, bool stern, bool smile, const QColor& iris,
                        void (*headgear)(QPainter&, const Look&)) {
  enterHead(p);
  drawHead(p, look, stern, smile, iris);
  enterHeadgear(p);
  headgear(p, look);
  p.restore();
  p.restore();
  drawSleeve(p, look, {34.5, 31}, {35.2, 42.5}, kRightHand + QPointF(0.6, 2.4));
  drawSleeve(p, look, {3.5, 31}, {2.8, 42.5}, kLeftHand + QPointF(-0.6, 2.4));
}

void drawKing(QPainter& p, const Look& look, const Pip& pip) {
  if (look.suit == Hearts) drawSword(p, QPointF(30.4, 33.0), QPointF(0.1, -0.995), 28);  // behind the shoulder
  drawNeck(p);
  shape(p, shoulders(), look.robe, 0.45);
  drawFrontBand(p, look, 30.8, pip);
  drawErmine(p);
  drawHeadAndSleeves(p, look, true, false, QColor(92, 70, 48), drawKingCrown);
  switch (look.suit) {
    case Hearts:
      drawFist(p, QPointF(30.4, 34.4), 6);
      drawOpenHand(p, kLeftHand + QPointF(1.2, 0), true);
      break;
    case Diamonds:
      drawStaff(p, QPointF(31.0, 6.0), QPointF(31.0, kH + 1), kWood, 1.1);
      drawAxeHead(p, QPointF(31.0, 4.6), false);
      drawFist(p, kRightHand);
      drawOpenHand(p, kLeftHand + QPointF(1.2, 0), true);
      break;
    case Clubs:
      drawOrb(p, kLeftHand + QPointF(0.8, -4.0));
      drawFist(p, kLeftHand + QPointF(0.4, -0.2), 0, false);
      drawOpenHand(p, kRightHand + QPointF(-1.6, 0), false);
      break;
    default:
      drawStaff(p, QPointF(31.0, 8.0), QPointF(31.0, kH + 1), kGold, 1.0);
      drawJewel(p, QPointF(31.0, 8.6), 1.0, kGold);
      pip(QPointF(31.0, 5.2), 5.0);
      drawFist(p, kRightHand);
      drawOpenHand(p, kLeftHand + QPointF(1.2, 0), true);
  }
}

void drawQueen(QPainter& p, const Look& look, const Pip& pip) {
  if (look.suit == Hearts) {  // a veil of the second colour behind the head
    QPainterPath veil;
    veil.moveTo(kCx - 7, 6);
    veil.cubicTo(kCx - 14, 14, kCx - 13, 26, kCx - 15.5, 33);
    veil.lineTo(kCx + 15.5, 33);
    veil.cubicTo(kCx + 13, 26, kCx + 14, 14, kCx + 7, 6);
    veil.closeSubpath();
    shape(p, veil, look.second.lighter(135), 0.35);
  }
  drawHairBehind(p, look);
  drawNeck(p);
  QPainterPath robe = shoulders();
  shape(p, robe, look.robe, 0.45);
  // A square neckline edged in gold, the bodice laced.
  QPainterPath neckline = polygon({{kCx - 6.4, 25.9}, {kCx + 6.4, 25.9}, {kCx + 4.8, 31.6}, {kCx - 4.8, 31.6}});
  shape(p, neckline, kSkin, 0.35);
  p.setPen(QPen(kGold, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(neckline);
  shape(p, polygon({{kCx - 4.8, 31.9}, {kCx + 4.8, 31.9}, {kCx + 3.2, kH + 1}, {kCx - 3.2, kH + 1}}), look.second,
        0.35);
  p.setPen(QPen(look.second == kGold ? look.robe : kGold, 0.35));
  for (double y = 33.0; y < kH; y += 2.4) {
    p.drawLine(QPointF(kCx - 2.8, y), QPointF(kCx + 2.8, y + 2.0));
    p.drawLine(QPointF(kCx + 2.8, y), QPointF(kCx - 2.8, y + 2.0));
  }
  // A necklace of pearls with a pendant of the suit.
  p.setPen(Qt::NoPen);
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    drawJewel(p, QPointF(kCx - 4.0 + 8.0 * t, 26.6 + 2.2 * std::sin(t * std::numbers::pi)), 0.42, kPaper);
  }
  pip(QPointF(kCx, 30.2), 2.2);
  drawHeadAndSleeves(p, look, false, true,
                     look.suit == Clubs || look.suit == Spades ? QColor(70, 100, 150) : QColor(104, 78, 50),
                     drawQueenCoronet);
  switch (look.suit) {
    case Hearts:
      drawStaff(p, kLeftHand + QPointF(0.2, 1.0), QPointF(7.0, 27.0), QColor(72, 140, 70), 0.5);
      drawLeaf(p, QPointF(7.4, 31.0), -150);
      drawRose(p, QPointF(6.8, 26.4), QColor(214, 56, 80));
      drawFist(p, kLeftHand);
      drawOpenHand(p, kRightHand + QPointF(-1.6, 0), false);
      break;
    case Diamonds:
      drawFan(p, kLeftHand + QPointF(0.6, -0.8), look.second.lighter(130));
      drawFist(p, kLeftHand, 10);
      drawOpenHand(p, kRightHand + QPointF(-1.6, 0), false);
      break;
    case Clubs:  // a sprig of three white flowers
      drawStaff(p, kLeftHand + QPointF(0.2, 1.0), QPointF(8.0, 24.0), QColor(72, 140, 70), 0.45);
      drawLeaf(p, QPointF(8.1, 30.0), -150);
      drawLeaf(p, QPointF(8.1, 28.0), -30);
      for (QPointF f : {QPointF(8.0, 23.4), QPointF(5.6, 26.4), QPointF(10.4, 26.2)}) {
        if (f.x() != 8.0) drawStaff(p, QPointF(8.0, 28.0), f, QColor(72, 140, 70), 0.35);
        drawRose(p, f, QColor(246, 244, 236));
      }
      drawFist(p, kLeftHand);
      drawOpenHand(p, kRightHand + QPointF(-1.6, 0), false);
      break;
    default:
      drawStaff(p, QPointF(31.0, 12.0), QPointF(31.0, kH + 1), kGold, 0.8);
      pip(QPointF(31.0, 9.4), 4.6);
      drawFist(p, kRightHand);
      drawOpenHand(p, kLeftHand + QPointF(1.2, 0), true);
  }
}

void drawJack(QPainter& p, const Look& look, const Pip& pip) {
  drawNeck(p);
  shape(p, shoulders(), look.robe, 0.45);
  // A sash of the second colour across the tunic, and buttons.
  shape(p, polygon({{4.0, 29.6}, {9.0, 27.6}, {33.0, kH + 1}, {26.0, kH + 1}}), look.second, 0.35);
  p.setPen(QPen(kGold, 0.4));
  p.drawLine(QPointF(5.6, 30.0), QPointF(28.4, kH + 1));
  for (double y : {33.0, 37.0, 41.0}) drawJewel(p, QPointF(kCx - 2.4, y), 0.55, kGold);
  pip(QPointF(kCx + 6.6, 36.6), 3.2);
  // A falling white collar.
  QPainterPath collar;
  collar.moveTo(kCx - 7.5, 26.2);
  collar.lineTo(kCx + 7.5, 26.2);
  collar.lineTo(kCx + 5.6, 30.2);
  collar.lineTo(kCx + 0.6, 28.2);
  collar.lineTo(kCx, 29.4);
  collar.lineTo(kCx - 0.6, 28.2);
  collar.lineTo(kCx - 5.6, 30.2);
  collar.closeSubpath();
  shape(p, collar, kPaper, 0.35);
  drawHeadAndSleeves(p, look, false, look.suit != Spades, QColor(80, 110, 150), drawJackHat);
  switch (look.suit) {
    case Hearts:
      drawStaff(p, QPointF(31.0, 11.0), QPointF(31.0, kH + 1), kWood, 1.0);
      drawTorch(p, QPointF(31.0, 9.6));
      break;
    case Diamonds:
      drawStaff(p, QPointF(31.0, 4.0), QPointF(31.0, kH + 1), kWood, 0.9);
      drawAxeHead(p, QPointF(31.0, 4.8), true);
      break;
    case Clubs: drawArrow(p, QPointF(31.0, kH - 2), QPointF(31.0, 6.0)); break;
    default: drawSword(p, QPointF(31.0, 33.4), QPointF(0, -1), 27);
  }
  drawFist(p, kRightHand);
  drawOpenHand(p, kLeftHand + QPointF(1.2, 0), true);
}

}  // namespace

void paintCourtHalf(QPainter& p, int suit, int rank, const Pip& pip) {
  const Look look = lookOf(suit, rank);
  p.save();
  p.translate(0, kBodyDrop);
  if (rank == King)
    drawKing(p, look, pip);
  else if (rank == Queen)
    drawQueen(p, look, pip);
  else
    drawJack(p, look, pip);
  p.restore();
}

}  // namespace rov
