// The result window's picture is kept, not made anew: redrawn at the same size it
// is painted into the same pixels (a new 1920 x 1080 picture at every redraw, with
// the old one still alive, made the program grow hand after hand), and it shows
// what a picture made afresh shows, after a change of the drawing and of its size.
#include <gtest/gtest.h>

#include <QImage>

#include "front/qt_sheet_surface.h"

namespace rov {
namespace {

TEST(SheetSurface, RedrawsIntoTheSamePictureAtTheSameSize) {
  SheetSurface s;
  s.drawing.add(DrawOp::rect(DrawOp::Fill, 0, 0, 800, 160, kLightGreen));
  QImage kept;
  s.render(kept, QSize(1920, 1080), 1.0);
  const uchar* pixels = kept.constBits();
  s.drawing.add(DrawOp::rect(DrawOp::Line, 0, 23, 800, 23, kBlack));
  s.print(4, 30, "HONORS", 12, kDarkRed);
  s.render(kept, QSize(1920, 1080), 1.0);
  EXPECT_EQ(kept.constBits(), pixels) << "a new picture for a redraw";
  EXPECT_EQ(kept, s.render(QSize(1920, 1080), 1.0));
  for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
    s.render(kept, size, 2.0);
    EXPECT_EQ(kept, s.render(size, 2.0)) << size.width();
  }
}

}  // namespace
}  // namespace rov
