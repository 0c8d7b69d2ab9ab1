// Saving and restoring the windows' geometry.
#include "front/qt_window_geometry.h"

#include <QSettings>
#include <QWidget>

namespace rov {

namespace {
QString key(const QString& window) { return QStringLiteral("geometry/") + window; }
}  // namespace

QByteArray savedGeometry(QSettings& settings, const QString& window) {
  const QVariant value = settings.value(key(window));
  // Anything but a byte array (a number or a list someone wrote there) is no record.
  if (value.typeId() != QMetaType::QByteArray) return {};
  return value.toByteArray();
}

bool restoreWindowGeometry(QWidget& widget, const QByteArray& record) {
  if (record.isEmpty() || record.size() != widget.saveGeometry().size()) return false;
  const QSize before = widget.size();
  if (!widget.restoreGeometry(record)) return false;
  const QSize restored = widget.normalGeometry().isValid() ? widget.normalGeometry().size() : widget.size();
  if (restored.width() >= kSmallestRestored && restored.height() >= kSmallestRestored) return true;
  widget.setWindowState(Qt::WindowNoState);
  widget.resize(before);
  return false;
}

void saveGeometry(QSettings& settings, const QString& window, const QWidget& widget) {
  settings.setValue(key(window), widget.saveGeometry());
}

}  // namespace rov
