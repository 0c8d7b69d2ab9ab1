// The table's client area: shows the drawing surface, keeps it at the widget's
// real pixel size and turns mouse presses into table units.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "front/qt_card_art.h"
#include "front/qt_surface.h"

namespace rov {

// The keyboard's focus outline: apart from the hint's yellow and the refusal's red.
inline QColor focusOutlineColour() { return QColor(90, 200, 255); }

class TableView final : public QWidget {
 public:
  explicit TableView(QWidget* parent = nullptr);

  // Logical pixels per table unit, x and y apart.
  double pixelsPerUnitX() const { return width() / 800.0; }
  double pixelsPerUnitY() const { return height() / 600.0; }

  void add(DrawOp op);
  // Outlines drawn over the surface (the hint's cards), rectangles in table units.
  void setOutlines(std::vector<QRectF> outlines);
  // Cards shown dimmed over the surface ("Playable cards"), rectangles in table units.
  void setDimmed(std::vector<QRectF> dimmed);
  // The keyboard's focus outline over the surface (none until a key is used), in table units.
  void setFocusOutline(std::optional<QRectF> outline);
  // The last trick's two cards shown over the surface, left of the trick's places (the
  // computer's above, the user's below), under a caption; none to hide them.
  struct LastTrick {
    int computer = 0, user = 0;
    QRectF computerPlace, userPlace;  // in table units
    QString caption;
    bool operator==(const LastTrick&) const = default;
  };
  void setLastTrick(std::optional<LastTrick> shown);
  // Texts over the surface ("Tricks taken"): each ends at its point's x, its top at the point's
  // y, in table units, in the names' letters.
  struct Note {
    QPointF rightTop;
    QString text;
    bool operator==(const Note&) const = default;
  };
  void setNotes(std::vector<Note> notes);
  const std::vector<Note>& notes() const { return notes_; }
  const std::optional<LastTrick>& lastTrick() const { return lastTrick_; }
  const std::optional<QRectF>& focusOutline() const { return focusOutline_; }
  void clear();
  const TableSurface& surface() const { return surface_; }

  // Another deck, back or cloth: the whole table is painted again in it.
  void setLook(TableLook look);
  const TableLook& look() const { return art_.look(); }

  // A mouse button pressed on the bare surface, at (x, y) in table units.
  std::function<void(double x, double y)> onPressed;
  // The client area has a new size (the controls follow it).
  std::function<void()> onResized;
  // Called once, after the surface has first been painted on screen.
  std::function<void()> onFirstPaint;
  // A key pressed on the table (Tab included); false lets it go on to the window.
  std::function<bool(QKeyEvent* event)> onKey;
  std::function<void(QKeyEvent* event)> onKeyReleased;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // Tab moves the table's own focus, not Qt's from widget to widget.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  QSize devicePixelSize() const;

  bool painted_ = false;
  std::vector<QRectF> outlines_;
  std::vector<QRectF> dimmed_;
  std::optional<QRectF> focusOutline_;
  std::optional<LastTrick> lastTrick_;
  std::vector<Note> notes_;
  CardArt art_;
  TableSurface surface_{art_, false};  // the backing store holds the pixels shown
};

}  // namespace rov
