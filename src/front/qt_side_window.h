// Where a window of the table's own (the statistics, "How to play here") first opens:
// beside the table where the screen has room for it, else over the table's left part,
// clear of the trick and of the user's hand. Later it opens where the user left it,
// also in the next run (its geometry record).
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

class QWidget;

namespace rov {

class TableWindow;

// The frame (title bar included) for a window that wants `wanted` (its frame) and may
// not be smaller than `smallest`: right of the table's frame, else left of it, when the
// screen's area has the width; else inside the area left of `trick` and above `hand`
// (global rectangles of the table), at most as large as that.
QRect besideTable(const QRect& tableFrame, const QRect& trick, const QRect& hand, QSize wanted, QSize smallest,
                  const QRect& screen);

// Shows a window of the table's: at its record when it has one (the first time), beside
// the table when not, and later where the user left it. Over the table means in the
// screen's area left of the trick and above the hand, from the area's top left corner.
class SideWindowPlace {
 public:
  void setStartRecord(const QByteArray& record) { record_ = record; }
  void show(QWidget& window, const TableWindow* table);
  bool shown() const { return shown_; }

 private:
  QByteArray record_;
  bool shown_ = false;
};

}  // namespace rov
