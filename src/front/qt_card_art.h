// The card pictures: the 32 faces and the back, painted as vector shapes at any
// size, and a cache of the rendered images per pixel size. Everything, the
// indices too, is drawn from shapes in the code: no font and no image file.
// Beside them, the look a player may choose instead: an installed deck's faces
// (drawn from its SVG at every size), another back, another cloth.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "base/colours.h"

class QPainter;

namespace rov {

class SvgDeck;

// A card picture's width over its height: the pictures of the design measure 68 x 110.
inline constexpr double kCardAspect = 68.0 / 110.0;

// Paints the face of card cardId (1..32) into r. The shapes are drawn in a
// 68 x 110 design grid stretched to r; outside the rounded corners nothing is
// painted, so the caller's background (or transparency) shows there.
void paintCardFace(QPainter& p, const QRectF& r, int cardId);

// The game's own backs: the design's blue, then red, green and black.
inline constexpr int kOwnBackCount = 4;
// Paints the patterned card back of the game's own style (0..kOwnBackCount - 1) into r.
void paintCardBack(QPainter& p, const QRectF& r, int style = 0);

// The look of the cards and the cloth; the default is the design's.
struct TableLook {
  std::shared_ptr<const SvgDeck> deck;                  // the faces of an installed deck; none: the game's own
  int back = 0;                                         // one of the game's own backs, or kDeckBackStyle
  Colour cloth = kTableGreen;                           // what the table's green is painted as
  static constexpr int kDeckBackStyle = kOwnBackCount;  // the deck's own back
  bool operator==(const TableLook&) const = default;
};

// Rendered card pictures per pixel size, in ARGB32_Premultiplied with a
// transparent outside of the rounded corners. A returned reference stays
// valid until a picture of another size forces the cache to be dropped.
class CardArt {
 public:
  const QImage& face(int cardId, QSize pixelSize);
  const QImage& back(QSize pixelSize);

  // Another look drops every picture made for the last one.
  void setLook(TableLook look);
  const TableLook& look() const { return look_; }

  // A card takes the pixels between its rounded edges, so at one window size its
  // picture comes in up to four sizes (a pixel wider or taller by where it lies);
  // this keeps two window sizes' worth, while a window being resized walks
  // through many, which must not pile up.
  static constexpr std::size_t kMaxSizes = 8;

 private:
  // Index 0 holds the back, 1..32 the faces.
  using Pictures = std::array<QImage, 33>;
  const QImage& picture(int index, QSize pixelSize);

  std::map<std::pair<int, int>, Pictures> cache_;
  TableLook look_;
};

}  // namespace rov
