// The plot of the player's last match margins: one bar a match, oldest on the
// left, above the zero line for a match won by points, below for one lost.
#pragma once

#include <QRectF>
#include <QWidget>
#include <utility>
#include <vector>

namespace rov {

class MarginPlot final : public QWidget {
 public:
  explicit MarginPlot(QWidget* parent = nullptr);

  void setMargins(std::vector<int> margins);
  const std::vector<int>& margins() const { return margins_; }

  // Where things are drawn at the present size, in the widget's pixels.
  QRectF plotArea() const;
  double zeroLineY() const;
  QRectF bar(std::size_t i) const;  // the bar of margins()[i]
  // The points the plot's top and bottom stand for: rounded out to 10, 20, 50, 100, ...
  int scaleTop() const;
  // The scale's labels, value and height: zero always, each end only where it stands a
  // line clear of zero, so no two labels overlap on a short plot.
  std::vector<std::pair<int, double>> scaleLabels() const;
  int scaleBottom() const;

  static constexpr QRgb kWonColour = 0x2e7d32, kLostColour = 0xc62828, kZeroColour = 0x000000;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<int> margins_;
};

}  // namespace rov
