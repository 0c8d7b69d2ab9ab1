// The off-stage result sheet: it shows nothing and keeps nothing, for a game
// whose results no one reads off a window.
#pragma once

#include "base/result_sheet_port.h"

namespace rov {

class BlankSheet final : public ResultSheetPort {
 public:
  void show() override {}
  void hide() override {}
  void clear() override {}
  void fillRect(double, double, double, double, Colour) override {}
  void erase(double, double, double, double) override {}
  void outline(double, double, double, double, Colour) override {}
  void drawLine(double, double, double, double, Colour) override {}
  void printText(double, double, const std::string&, double, Colour) override {}
  double textWidth(const std::string&, double) const override { return 0; }
  double lineHeight(double) const override { return 1; }
  double pointsToUnits(double points) const override { return points; }
  void setEnabled(ResultItem, bool) override {}
  bool enabled(ResultItem) const override { return false; }
};

}  // namespace rov
