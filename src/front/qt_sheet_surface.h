// The result window's surface: its drawing list in 800 x 600 units painted at
// the real pixel size, and the text metrics of its font (DejaVu Sans) in units.
//
// The sheet is one picture scaled to the window: its text has a fixed size in
// units, so the columns that the text cursor lays out stand the same at every
// window size and after any resize, and no digit reaches a dividing line.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <string>

#include "base/drawing_list.h"

namespace rov {

class SheetSurface {
 public:
  SheetSurface();

  DrawingList drawing;

  // Prints text with its measured extent, as the game prints on the sheet; blanks paint
  // nothing (kept, they would outlast every erase of the column they move along).
  void print(double x, double y, const std::string& text, double size, Colour c);

  // The drawing painted at the given size and device pixel ratio.
  QImage render(QSize size, qreal dpr) const;
  // The same painted into `into`, whose pixels are reused when it has that size
  // already: a window that redraws keeps one picture, not one per redraw.
  void render(QImage& into, QSize size, qreal dpr) const;
  // The same painted by a painter whose device has that size and ratio: the window
  // paints straight into its backing store and keeps no picture of its own.
  void paint(QPainter& painter, QSize size, qreal dpr) const;

  // size is the font's height in units, as the game passes it.
  double textWidth(const std::string& text, double size) const;
  double lineHeight(double size) const;
  static double pointsToUnits(double points);

 private:
  QFont font_;  // at the reference pixel size; text is scaled from it
};

}  // namespace rov
