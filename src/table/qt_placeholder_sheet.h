// A stand-in for the result window until it is built: it takes the drawing
// and the menu states and shows nothing.
#pragma once

#include <map>

#include "scoring/result_sheet_port.h"

namespace rov {

class PlaceholderSheet final : public ResultSheetPort {
 public:
  void show() override {}
  void hide() override {}
  void clear() override {}
  void fillRect(double, double, double, double, Colour) override {}
  void outline(double, double, double, double, Colour) override {}
  void drawLine(double, double, double, double, Colour) override {}
  void printText(double, double, const std::string&, double, Colour) override {}
  double textWidth(const std::string& text, double size) const override { return 0.5 * size * double(text.size()); }
  double lineHeight(double size) const override { return 1.2 * size; }
  double pointsToUnits(double points) const override { return points * 20.0 * 800.0 / 15432.0; }
  void setEnabled(ResultItem item, bool enabled) override { items_[item] = enabled; }
  bool enabled(ResultItem item) const override {
    const auto it = items_.find(item);
    return it == items_.end() || it->second;
  }

 private:
  std::map<ResultItem, bool> items_;
};

}  // namespace rov
