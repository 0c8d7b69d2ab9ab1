// Saving and restoring the windows' geometry, and the record file's text.
#include "front/qt_window_geometry.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace rov {

namespace {

constexpr char kSection[] = "[geometry]";
constexpr char kTableKey[] = "table";
constexpr char kResultKey[] = "result";
constexpr char kStatisticsKey[] = "statistics";
constexpr char kHowToKey[] = "howto";
constexpr char kPrefix[] = "@ByteArray(";

// A digit's value in base 8 or 16; -1 for what is none.
int digitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int d = -1;
  if (u >= u'0' && u <= u'9')
    d = u - u'0';
  else if (u >= u'a' && u <= u'f')
    d = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F')
    d = u - u'A' + 10;
  return d < base ? d : -1;
}

// The value of a settings line unquoted and unescaped as Qt reads it: nothing for a
// list (an unquoted comma), an escape Qt never writes or a character past one byte.
std::optional<QByteArray> unescaped(const QString& value) {
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u'"') {
      quoted = !quoted;
    } else if (c == u'\\') {
      if (++i == value.size()) return std::nullopt;
      const char16_t e = value[i].unicode();
      static constexpr std::pair<char16_t, char16_t> kSimple[] = {
          {u'a', 7},  {u'b', 8},    {u'f', 12},     {u'n', 10},     {u'r', 13},  {u't', 9},
          {u'v', 11}, {u'"', u'"'}, {u'\\', u'\\'}, {u'\'', u'\''}, {u'?', u'?'}};
      const auto simple = std::find_if(std::begin(kSimple), std::end(kSimple), [e](auto p) { return p.first == e; });
      if (simple != std::end(kSimple)) {
        out += QChar(simple->second);
        continue;
      }
      const bool hex = e == u'x';
      const int base = hex ? 16 : 8;
      if (!hex) --i;  // an octal escape starts with its first digit
      uint code = 0;
      int digits = 0;
      for (int d; i + 1 < value.size() && digits < 8 && (d = digitValue(value[i + 1], base)) >= 0; ++digits, ++i)
        code = code * uint(base) + uint(d);
      if (digits == 0 || code > 0xFF) return std::nullopt;
      out += QChar(char16_t(code));
    } else if (!quoted && c == u';') {
      break;  // a comment
    } else if (!quoted && c == u',') {
      return std::nullopt;  // a list of texts, not a record
    } else {
      out += c;
    }
  }
  if (quoted || !out.startsWith(QLatin1String(kPrefix)) || !out.endsWith(u')')) return std::nullopt;
  const QString inner = out.mid(qsizetype(sizeof kPrefix - 1), out.size() - qsizetype(sizeof kPrefix));
  QByteArray bytes;
  for (const QChar c : inner) {
    if (c.unicode() > 0xFF) return std::nullopt;
    bytes += char(c.unicode());
  }
  return bytes;
}

// A record as Qt writes it: escapes for what is no printable ASCII, and for a hex
// digit right after a number's escape, which would otherwise continue it.
QByteArray escaped(const QByteArray& record) {
  QByteArray out = kPrefix;
  bool afterNumber = false;
  for (const char ch : record) {
    const auto c = static_cast<unsigned char>(ch);
    if (afterNumber && digitValue(QChar(c), 16) >= 0) {
      out += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    afterNumber = false;
    if (c == 0) {
      out += "\\0";
      afterNumber = true;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x" + QByteArray::number(c, 16);
      afterNumber = true;
    } else {
      out += char(c);
    }
  }
  out += ')';
  if (out.contains(';') || out.contains(',') || out.contains('=')) out = '"' + out + '"';
  return out;
}

// The screen a frame lies most on; `fallback` when it lies on none.
int screenFor(const QRect& frame, const QList<QRect>& screens, int fallback) {
  qint64 most = 0;
  int best = fallback >= 0 && fallback < screens.size() ? fallback : 0;
  for (int i = 0; i < screens.size(); ++i) {
    const QRect common = screens[i].intersected(frame);
    const qint64 area = qint64(common.width()) * common.height();
    if (area > most) most = area, best = i;
  }
  return best;
}

QRect fittedInto(const QRect& frame, const QRect& screen) {
  const int w = std::min(frame.width(), screen.width()), h = std::min(frame.height(), screen.height());
  const int x = std::clamp(frame.x(), screen.x(), screen.x() + screen.width() - w);
  const int y = std::clamp(frame.y(), screen.y(), screen.y() + screen.height() - h);
  return {x, y, w, h};
}

// Qt's record, as this Qt writes it.
struct Record {
  quint32 magic = 0;
  quint16 major = 0, minor = 0;
  QRect frame, normal;
  qint32 screen = 0;
  quint8 maximized = 0, fullScreen = 0;
  qint32 screenWidth = 0;
  QRect geometry;
};
constexpr quint32 kMagic = 0x1D9D0CB;

}  // namespace

WindowRecords parseWindowRecords(const std::string& text) {
  WindowRecords records;
  bool inSection = false;
  for (const QString& raw : QString::fromUtf8(text.data(), qsizetype(text.size())).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'[')) {
      inSection = line == QLatin1String(kSection);
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (!inSection || equals < 0) continue;
    const QString key = line.left(equals).trimmed();
    QByteArray* slot = key == QLatin1String(kTableKey)        ? &records.table
                       : key == QLatin1String(kResultKey)     ? &records.result
                       : key == QLatin1String(kStatisticsKey) ? &records.statistics
                       : key == QLatin1String(kHowToKey)      ? &records.howTo
                                                              : nullptr;
    if (!slot) continue;
    *slot = unescaped(line.mid(equals + 1).trimmed()).value_or(QByteArray());
  }
  return records;
}

std::string formatWindowRecords(const WindowRecords& records) {
  QByteArray text = QByteArray(kSection) + '\n';
  if (!records.result.isEmpty()) text += QByteArray(kResultKey) + '=' + escaped(records.result) + '\n';
  if (!records.table.isEmpty()) text += QByteArray(kTableKey) + '=' + escaped(records.table) + '\n';
  if (!records.statistics.isEmpty()) text += QByteArray(kStatisticsKey) + '=' + escaped(records.statistics) + '\n';
  if (!records.howTo.isEmpty()) text += QByteArray(kHowToKey) + '=' + escaped(records.howTo) + '\n';
  return text.toStdString();
}

QRect fittedFrame(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame;
  return fittedInto(frame, screens[screenFor(frame, screens, 0)]);
}

QByteArray fittedRecord(const QByteArray& record, const QList<QRect>& screens, int titleBar) {
  if (screens.isEmpty()) return record;
  Record r;
  {
    QDataStream in(record);
    in >> r.magic >> r.major >> r.minor >> r.frame >> r.normal >> r.screen >> r.maximized >> r.fullScreen >>
        r.screenWidth >> r.geometry;
    if (in.status() != QDataStream::Ok || !in.atEnd() || r.magic != kMagic || r.major != 3) return record;
  }
  const int screen = screenFor(r.frame, screens, r.screen);
  // The borders and the title bar, as the record's frame holds its window; Qt keeps at
  // least a title bar's height above the window in any case.
  // A maximised window's frame is the screen's: only a window shown at its own size tells them.
  QMargins drawn;
  if (!r.maximized && !r.fullScreen && r.frame.contains(r.normal))
    drawn = QMargins(r.normal.left() - r.frame.left(), r.normal.top() - r.frame.top(),
                     r.frame.right() - r.normal.right(), r.frame.bottom() - r.normal.bottom());
  QMargins margins = drawn;
  margins.setTop(std::max(drawn.top(), titleBar));
  const QRect outside = fittedInto(r.normal.marginsAdded(margins), screens[screen]);
  const QRect inside = outside.marginsRemoved(margins);
  const QRect normal(inside.topLeft(), r.normal.size().boundedTo(inside.size()));
  r.frame = r.maximized || r.fullScreen ? fittedInto(r.frame, screens[screen]) : normal.marginsAdded(drawn);
  r.normal = normal;
  r.screen = screen;
  if (r.maximized || r.fullScreen)
    r.geometry = fittedInto(r.geometry, screens[screen]);
  else
    r.geometry = normal;
  QByteArray out;
  QDataStream stream(&out, QIODevice::WriteOnly);
  stream << r.magic << r.major << r.minor << r.frame << r.normal << r.screen << r.maximized << r.fullScreen
         << r.screenWidth << r.geometry;
  return out;
}

bool restoreWindowGeometry(QWidget& widget, const QByteArray& record) {
  if (record.isEmpty() || record.size() != widget.saveGeometry().size()) return false;
  QList<QRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
  const QSize before = widget.size();
  const int titleBar = widget.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &widget);
  if (!widget.restoreGeometry(fittedRecord(record, screens, titleBar))) return false;
  const QSize restored = widget.normalGeometry().isValid() ? widget.normalGeometry().size() : widget.size();
  if (restored.width() >= kSmallestRestored && restored.height() >= kSmallestRestored) return true;
  widget.setWindowState(Qt::WindowNoState);
  widget.resize(before);
  return false;
}

}  // namespace rov
