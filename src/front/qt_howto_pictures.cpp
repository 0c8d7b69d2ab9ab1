// The pictures of "How to play here": a table view and its controls, or a result
// window, made for the picture, never shown, and grabbed as the screen would show them.
#include "front/qt_howto_pictures.h"

#include <QPixmap>

#include "front/qt_result_window.h"
#include "front/qt_table_controls.h"
#include "front/qt_table_view.h"

namespace rov {

void SceneSheet::fillRect(double x1, double y1, double x2, double y2, Colour c) {
  surface.drawing.add(DrawOp::rect(DrawOp::Fill, x1, y1, x2, y2, c));
}
void SceneSheet::outline(double x1, double y1, double x2, double y2, Colour c) {
  surface.drawing.add(DrawOp::rect(DrawOp::Outline, x1, y1, x2, y2, c));
}
void SceneSheet::drawLine(double x1, double y1, double x2, double y2, Colour c) {
  surface.drawing.add(DrawOp::rect(DrawOp::Line, x1, y1, x2, y2, c));
}

QImage tablePicture(const TableScene& scene, QSize size) {
  TableView view;
  // Laid on before the view has a size, the drawing is rendered once, when it gets one.
  for (const DrawOp& op : scene.drawing.ops()) view.add(op);
  TableControls controls(&view);
  view.resize(size);
  controls.apply(scene.controls, view.pixelsPerUnitX(), view.pixelsPerUnitY());
  return view.grab().toImage();
}

QImage resultPicture(const SceneSheet& sheet, QSize size) {
  ResultWindow window;
  window.showDrawing(sheet.surface.drawing);
  for (ResultItem item : {ResultItem::NewGame, ResultItem::Replay, ResultItem::Continue})
    window.setEnabled(item, sheet.enabled(item));
  window.setWindowState(Qt::WindowNoState);
  window.resize(size);
  return window.grab().toImage();
}

}  // namespace rov
