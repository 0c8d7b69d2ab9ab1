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
// Gives a window that is not shown yet the size, place and state of a record (maximised
// again when it says so), and true. False, with the window left at the size it had,
// for an empty record, one of another length than this Qt writes (Qt would take a cut
// one for a window of one pixel), one Qt refuses, or one whose window is smaller than
// kSmallestRestored.
bool restoreWindowGeometry(QWidget& widget, const QByteArray& record);
inline constexpr int kSmallestRestored = 100;  // pixels either way
// Keeps the window's record (written when the settings are synced or go).
void saveGeometry(QSettings& settings, const QString& window, const QWidget& widget);

}  // namespace rov
