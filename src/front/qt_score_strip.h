// The score strip at the right of the line under the table: the two game scores,
// the game and its target. It gives way to the guidance line: where the bar is too
// narrow for both it takes a short form, and at last says nothing.
#pragma once

#include <QLabel>
#include <array>
#include <string>

#include "guidance/score_strip.h"

namespace rov {

class ScoreStripLabel final : public QLabel {
 public:
  explicit ScoreStripLabel(QWidget* parent);
  // Shows the strip for the names and figures, leaving the guidance line room for its
  // sentence (at its smallest letters) in a bar of the given width.
  void present(const ScoreStrip& s, const std::array<std::string, 3>& names, const QString& guidance, int barWidth);

  // The two forms, as shown (for the tests).
  static QString longForm(const ScoreStrip& s, const std::array<std::string, 3>& names);
  static QString shortForm(const ScoreStrip& s);
};

}  // namespace rov
