// The windows' size, position and maximised state from one run to the next:
// Qt's own geometry records, kept in the record file "Rovagnolo.conf" of the user's
// config folder, read and written through the storage like every other file. Its
// text is the settings layout Qt writes ("[geometry]", "table=@ByteArray(…)"), read
// and written here, so that a record of an earlier run still reads. A record that
// is missing, damaged or foreign leaves the window as it starts today; a restored
// window lies on a screen that exists now.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <string>

class QWidget;

namespace rov {

inline constexpr const char* kWindowRecordFile = "Rovagnolo.conf";

// The windows' records; an empty one is none.
struct WindowRecords {
  QByteArray table, result;
  QByteArray statistics, howTo;  // the windows that open beside the table, once they have been shown
};

// The records of a record file's text; none for what cannot be read.
WindowRecords parseWindowRecords(const std::string& text);
std::string formatWindowRecords(const WindowRecords& records);

// Gives a window that is not shown yet the size, place and state of a record (maximised
// again when it says so), and true. False, with the window left at the size it had,
// for an empty record, one of another length than this Qt writes (Qt would take a cut
// one for a window of one pixel), one Qt refuses, or one whose window is smaller than
// kSmallestRestored. The record is first fitted to the screens there are now.
bool restoreWindowGeometry(QWidget& widget, const QByteArray& record);
inline constexpr int kSmallestRestored = 100;  // pixels either way

// A window's frame (title bar and borders included) as it must lie on the screens:
// no larger than the screen it is most on (the first one when it is on none), and
// wholly inside it.
QRect fittedFrame(const QRect& frame, const QList<QRect>& screens);
// A record with its window fitted so, on the screens' available areas, with at least
// `titleBar` pixels above the window; a record that is not of this Qt's layout comes
// back as it was.
QByteArray fittedRecord(const QByteArray& record, const QList<QRect>& screens, int titleBar = 0);

}  // namespace rov
