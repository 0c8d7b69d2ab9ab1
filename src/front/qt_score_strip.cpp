// The score strip's texts and the room it takes.
#include "front/qt_score_strip.h"

#include <QCoreApplication>

namespace rov {

namespace {

// Fits the match's score into the bar beside the guidance sentence. present() measures that
// sentence at its smallest letters, then takes the first of longForm() and shortForm() that fits
// in the rest, or else an empty text of width zero. Fitting is measured in the label's own font,
// set in the constructor; longForm() is static and builds the same font again to elide the names.
constexpr int kNamePixels = 160;  // a long name is elided there, so the strip stays small
constexpr int kGuidanceSmallest = 10, kMargins = 16 + 24;

QString gameName(int game) {
  // The game's number is the index, unchecked: it must lie between 0 and 3.
  static const char* const names[] = {"", QT_TRANSLATE_NOOP("rov", "Game"), QT_TRANSLATE_NOOP("rov", "Return game"),
                                      QT_TRANSLATE_NOOP("rov", "Final game")};
  return QCoreApplication::translate("rov", names[game]);
}

}  // namespace

ScoreStripLabel::ScoreStripLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("score"));
  QFont f = font();
  f.setPixelSize(16);
  f.setBold(true);
  setFont(f);
  setContentsMargins(8, 0, 12, 0);
}

QString ScoreStripLabel::longForm(const ScoreStrip& s, const std::array<std::string, 3>& names) {
  QFont f;
  f.setPixelSize(16);
  f.setBold(true);
  const QFontMetrics m(f);
  const auto name = [&](int p) { return m.elidedText(QString::fromStdString(names[p]), Qt::ElideRight, kNamePixels); };
  return QCoreApplication::translate("rov", "%1 %2 · %3 %4 · %5 to %6")
      .arg(name(1))
      .arg(s.scores[1])
      .arg(name(2))
      .arg(s.scores[2])
      .arg(gameName(s.game))
      .arg(s.target);
}

QString ScoreStripLabel::shortForm(const ScoreStrip& s) {
  return QCoreApplication::translate("rov", "%1 – %2, to %3").arg(s.scores[1]).arg(s.scores[2]).arg(s.target);
}

void ScoreStripLabel::present(const ScoreStrip& s, const std::array<std::string, 3>& names, const QString& guidance,
                              int barWidth) {
  QFont small = font();
  small.setBold(false);
  small.setPixelSize(kGuidanceSmallest);
  const int sentence = QFontMetrics(small).horizontalAdvance(guidance) + kMargins;
  QString text;
  // The 20 is the label's own margins, 8 + 12. A sentence 300 wide counts as 340 with kMargins, so
  // a bar of 600 takes a form up to 240 wide.
  for (const QString& form : {longForm(s, names), shortForm(s)})
    if (fontMetrics().horizontalAdvance(form) + 20 + sentence <= barWidth) {
      text = form;
      break;
    }
  if (text != this->text()) setText(text);
  // Its width is its text's: the guidance line takes the rest.
  const int width = text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 20;
  // setFixedWidth() sets both bounds, so both are compared; an unchanged width asks for no new
  // layout.
  if (minimumWidth() != width || maximumWidth() != width) setFixedWidth(width);
}

}  // namespace rov
