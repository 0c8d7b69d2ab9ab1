// Drawing the margins: a scale rounded to a step that reads well, labelled at
// its ends and at zero; each match has a slot of its own whatever their number.
#include "front/qt_margin_plot.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "rules/statistics_file.h"

namespace rov {

namespace {

// The smallest of 10, 20, 50, 100, 200, 500, ... at or above v.
int roundedUp(int v) {
  for (int step = 10;; step *= 10)
    for (int k : {1, 2, 5})
      if (k * step >= v) return k * step;
}

}  // namespace

MarginPlot::MarginPlot(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 160);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MarginPlot::setMargins(std::vector<int> margins) {
  margins_ = std::move(margins);
  update();
}

int MarginPlot::scaleTop() const {
  int top = 0;
  for (int m : margins_) top = std::max(top, m);
  return top > 0 ? roundedUp(top) : 10;
}

int MarginPlot::scaleBottom() const {
  int bottom = 0;
  for (int m : margins_) bottom = std::min(bottom, m);
  if (bottom < 0) return -roundedUp(-bottom);
  const bool anyWon = std::any_of(margins_.begin(), margins_.end(), [](int m) { return m > 0; });
  return anyWon ? 0 : -10;  // with no match lost by points the zero line sits at the bottom
}

QRectF MarginPlot::plotArea() const {
  const QFontMetrics fm(font());
  const double left = fm.horizontalAdvance(QStringLiteral("-0000")) + 12;
  const double top = fm.height() / 2.0 + 4, bottom = fm.height() + 10;
  return QRectF(left, top, std::max(10.0, width() - left - 10), std::max(10.0, height() - top - bottom));
}

double MarginPlot::zeroLineY() const {
  const QRectF a = plotArea();
  const int top = scaleTop(), bottom = scaleBottom();
  return a.top() + a.height() * top / double(top - bottom);
}

QRectF MarginPlot::bar(std::size_t i) const {
  const QRectF a = plotArea();
  const double slot = a.width() / double(kMaxMargins);
  const int top = scaleTop(), bottom = scaleBottom();
  const double perPoint = a.height() / double(top - bottom);
  const double y0 = zeroLineY(), y = y0 - margins_[i] * perPoint;
  return QRectF(a.left() + slot * (double(i) + 0.15), std::min(y, y0), slot * 0.7, std::abs(y - y0));
}

std::vector<std::pair<int, double>> MarginPlot::scaleLabels() const {
  const QRectF a = plotArea();
  const double clear = QFontMetricsF(font()).height();
  std::vector<std::pair<int, double>> labels{{0, zeroLineY()}};
  const auto addClear = [&](int value, double y) {
    for (const auto& [v, other] : labels)
      if (std::abs(other - y) < clear) return;
    labels.emplace_back(value, y);
  };
  addClear(scaleTop(), a.top());
  if (scaleBottom() < 0) addClear(scaleBottom(), a.bottom());
  return labels;
}

void MarginPlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  const QRectF a = plotArea();
  const QFontMetrics fm(font());
  const QColor text = palette().color(QPalette::Text);

  for (std::size_t i = 0; i < margins_.size(); ++i)
    p.fillRect(bar(i), QColor(margins_[i] >= 0 ? kWonColour : kLostColour));

  // The axes, then the zero line across the plot and the scale at its ends.
  p.setPen(QPen(text, 1));
  p.drawLine(a.bottomLeft(), a.topLeft());
  p.drawLine(a.bottomLeft(), a.bottomRight());
  const double y0 = zeroLineY();
  p.setPen(QPen(QColor(kZeroColour), 2));
  p.drawLine(QPointF(a.left(), y0), QPointF(a.right(), y0));
  p.setPen(text);
  const auto label = [&](double y, int value) {
    const QString s = QString::number(value);
    p.drawText(QPointF(a.left() - 6 - fm.horizontalAdvance(s), y + fm.ascent() / 2.0 - 1), s);
    p.drawLine(QPointF(a.left() - 4, y), QPointF(a.left(), y));
  };
  for (const auto& [value, y] : scaleLabels()) label(y, value);

  const double baseline = a.bottom() + fm.ascent() + 4;
  if (margins_.empty()) {
    const QString none = QCoreApplication::translate("rov", "No match played to its end yet");
    p.drawText(QPointF(a.center().x() - fm.horizontalAdvance(none) / 2.0, a.top() + a.height() / 3), none);
    return;
  }
  const QString oldest = QCoreApplication::translate("rov", "oldest");
  const QString latest = QCoreApplication::translate("rov", "latest");
  p.drawText(QPointF(a.left(), baseline), oldest);
  const double latestRight = bar(margins_.size() - 1).right();
  p.drawText(QPointF(std::max(a.left() + fm.horizontalAdvance(oldest) + 8, latestRight - fm.horizontalAdvance(latest)),
                     baseline),
             latest);
}

}  // namespace rov
