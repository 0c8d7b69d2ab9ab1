// Placing the table's side windows.
#include "front/qt_side_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "front/qt_table_window.h"
#include "front/qt_window_geometry.h"

namespace rov {

QRect besideTable(const QRect& tableFrame, const QRect& trick, const QRect& hand, QSize wanted, QSize smallest,
                  const QRect& screen) {
  const int height = std::min(wanted.height(), screen.height());
  const int top = std::clamp(tableFrame.top(), screen.top(), screen.bottom() + 1 - height);
  if (screen.right() - tableFrame.right() >= wanted.width())
    return QRect(tableFrame.right() + 1, top, wanted.width(), height);
  if (tableFrame.left() - screen.left() >= wanted.width())
    return QRect(tableFrame.left() - wanted.width(), top, wanted.width(), height);
  // Over the table: left of the trick, above the hand (a few pixels clear of both, for the
  // window's border), as large as that leaves.
  constexpr int kClear = 8;
  const QRect room(screen.topLeft(), QPoint(trick.left() - 1 - kClear, hand.top() - 1 - kClear));
  const QSize size(std::max(smallest.width(), std::min(wanted.width(), room.width())),
                   std::max(smallest.height(), std::min(wanted.height(), room.height())));
  return QRect(room.topLeft(), size);
}

void SideWindowPlace::show(QWidget& window, const TableWindow* table) {
  if (!shown_) {
    shown_ = true;
    if (!restoreWindowGeometry(window, record_) && table) {
      const QScreen* screen = table->screen() ? table->screen() : QGuiApplication::primaryScreen();
      const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
      // The decorations a window manager adds, taken from the table's own.
      const QRect frame = table->frameGeometry(), client = table->geometry();
      const QSize decorations(frame.width() - client.width(), frame.height() - client.height());
      const QSize wanted = window.size().expandedTo(window.minimumSizeHint()) + decorations;
      const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize()) + decorations;
      const QRect place = besideTable(frame, table->trickOnScreen(), table->handOnScreen(), wanted, smallest, area);
      window.resize(place.size() - decorations);
      window.move(place.topLeft());
    }
  }
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace rov
