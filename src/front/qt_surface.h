// The drawing surface of a table: its drawing list rendered onto an image at
// the real pixel size. New operations are painted onto the image as they come;
// a new size renders the whole list again, so the drawing persists and stays
// sharp at any size and device pixel ratio.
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
  explicit TableSurface(CardArt& art) : art_(art) {}

  // The size in device pixels (the window's size times its device pixel ratio).
  void resize(QSize pixelSize);
  QSize pixelSize() const { return image_.size(); }

  void clear();
  // Returns the device pixels the new operation painted (empty before the first resize).
  QRect add(DrawOp op);

  const QImage& image() const { return image_; }
  const DrawingList& drawing() const { return list_; }
  bool isBare(double x, double y) const { return list_.isBare(x, y, kTableGreen); }

  // Paints the whole list afresh (the look of the cards or the cloth changed).
  void renderAll();

 private:
  // Paints the region afresh from the list, as a whole render would.
  void renderRegion(const QRect& region);

  CardArt& art_;
  DrawingList list_;
  QImage image_;
};

}  // namespace rov
