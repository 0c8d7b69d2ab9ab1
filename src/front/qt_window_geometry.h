// The windows' size, position and maximised state from one run to the next:
// Qt's own geometry records, kept with QSettings in the user's config folder
// ($XDG_CONFIG_HOME, else ~/.config: "Ostravel/Rovagnolo.conf"). A record that
// is missing, damaged or foreign leaves the window as it starts today; Qt keeps
// a restored window on a screen.
#pragma once

#include <QByteArray>
#include <QString>

class QSettings;
class QWidget;

namespace rov {

// The windows' names in the settings.
inline constexpr const char* kTableGeometry = "table";
inline constexpr const char* kResultGeometry = "result";

// The record saved for a window; empty when there is none.
QByteArray savedGeometry(QSettings& settings, const QString& window);
// Keeps the window's record (written when the settings are synced or go).
void saveGeometry(QSettings& settings, const QString& window, const QWidget& widget);

}  // namespace rov
