// The pictures of "How to play here": the scenes painted by the table's own
// view and controls, and the result by the result window itself, at any size.
#pragma once

#include <QImage>
#include <QSize>

#include "base/result_sheet_port.h"
#include "front/qt_sheet_surface.h"
#include "hand/howto_scenes.h"

namespace rov {

// A result sheet that only keeps its drawing and its menu states, measured as the result window measures.
class SceneSheet final : public ResultSheetPort {
 public:
  SheetSurface surface;
  void show() override {}
  void hide() override {}
  void clear() override { surface.drawing.clear(); }
  void fillRect(double x1, double y1, double x2, double y2, Colour c) override;
  void erase(double x1, double y1, double x2, double y2) override { surface.drawing.erase(x1, y1, x2, y2); }
  void outline(double x1, double y1, double x2, double y2, Colour c) override;
  void drawLine(double x1, double y1, double x2, double y2, Colour c) override;
  void printText(double x, double y, const std::string& text, double size, Colour c) override {
    surface.print(x, y, text, size, c);
  }
  double textWidth(const std::string& text, double size) const override { return surface.textWidth(text, size); }
  double lineHeight(double size) const override { return surface.lineHeight(size); }
  double pointsToUnits(double points) const override { return SheetSurface::pointsToUnits(points); }
  void setEnabled(ResultItem item, bool on) override { enabled_[static_cast<int>(item)] = on; }
  bool enabled(ResultItem item) const override { return enabled_[static_cast<int>(item)]; }

 private:
  bool enabled_[3] = {true, true, true};
};

// The table of a scene as the table window's client area shows it at that size
// (logical pixels, at the screen's pixel ratio): its drawing and its controls.
QImage tablePicture(const TableScene& scene, QSize size);

// The result window with the sheet's drawing, menu bar included, at that outer size.
QImage resultPicture(const SceneSheet& sheet, QSize size);

}  // namespace rov
