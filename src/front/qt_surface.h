// The drawing surface of a table: its drawing list rendered at the real pixel size,
// onto an image it keeps (new operations painted onto it as they come, a new size
// rendering the whole list again) or straight into a window's paint event. Either way the
// drawing persists and stays sharp at any size and device pixel ratio.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "base/colours.h"
#include "base/drawing_list.h"

class QPainter;

namespace rov {

class CardArt;

QColor toQColor(Colour c);

// Paints one operation given in table units onto a picture of pixelSize pixels;
// returns the pixels it may have touched.
QRect paintDrawOp(QPainter& p, const DrawOp& op, QSize pixelSize, CardArt& art);

// The pixels an operation may touch on a picture of pixelSize pixels.
QRect opPixels(const DrawOp& op, QSize pixelSize);

// The pixels a card's picture covers when the card is drawn into the rectangle (x, y, w, h) in
// table units on a picture of pixelSize pixels (the picture keeps its proportions, centred).
QRect cardPicturePixels(double x, double y, double w, double h, QSize pixelSize);

// The whole drawing on the bare table, as a picture of the given size.
QImage renderTable(const DrawingList& drawing, QSize pixelSize);
// How wide a text of the table prints, in table units, on a table of the designed shape
// at any size (the widest of a few scales, since a font's pixel size is whole).
double tableTextWidth(const std::string& text, double size);

class TableSurface {
 public:
  // keepsPicture: the surface holds its picture and paints each new operation onto it (the
  // headless table reads it). Without, it holds the list and the size only, and a window
  // paints the pixels it shows from the list with paintRegion: the window's backing store
  // then holds the only copy of the table's pixels.
  explicit TableSurface(CardArt& art, bool keepsPicture = true) : art_(art), keepsPicture_(keepsPicture) {}

  // The size in device pixels (the window's size times its device pixel ratio).
  void resize(QSize pixelSize);
  QSize pixelSize() const { return size_; }

  void clear();
  // Returns the device pixels the new operation painted, or would paint (empty before the
  // first resize).
  QRect add(DrawOp op);

  const QImage& image() const { return image_; }
  const DrawingList& drawing() const { return list_; }
  bool isBare(double x, double y) const { return list_.isBare(x, y, kTableGreen); }

  // Paints the whole list afresh (the look of the cards or the cloth changed).
  void renderAll();
  // Paints the region (device pixels) from the list as the picture holds it: the cloth, then
  // every operation that reaches into the region, in order; p paints in device pixels.
  void paintRegion(QPainter& p, const QRect& region) const;

 private:
  // Paints the region of the picture afresh from the list, as a whole render would.
  void renderRegion(const QRect& region);

  CardArt& art_;
  const bool keepsPicture_;
  DrawingList list_;
  QSize size_;
  QImage image_;
};

}  // namespace rov
