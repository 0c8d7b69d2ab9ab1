// The off-stage table: it keeps only its drawing, as the window's surface keeps
// it, so a click finds the bare table where the window would; messages, beeps,
// flashes and sounds go nowhere.
#pragma once

#include "base/colours.h"
#include "base/drawing_list.h"
#include "base/table_port.h"
#include "base/units.h"

namespace rov {

class DrawingTable final : public TablePort {
 public:
  DrawingList drawing;
  // The words its texts are put in: the game's English unless a window lends its own.
  const Translator* words = &english();
  std::string translated(const char* pattern) const override { return words->translated(pattern); }
  std::string translatedCount(const char* pattern, int n) const override { return words->translatedCount(pattern, n); }
  void clear() override { drawing.clear(); }
  void fillRect(double x1, double y1, double x2, double y2, Colour c) override {
    drawing.add(DrawOp::rect(DrawOp::Fill, x1, y1, x2, y2, c));
  }
  void drawLine(double x1, double y1, double x2, double y2, Colour c) override {
    drawing.add(DrawOp::rect(DrawOp::Line, x1, y1, x2, y2, c));
  }
  void drawCard(int cardId, double x, double y, double w, double h) override {
    drawing.add(DrawOp::cardAt(cardId, x, y, w, h));
  }
  void drawBack(double x, double y, double w, double h) override { drawing.add(DrawOp::cardAt(0, x, y, w, h)); }
  void printText(double x, double y, const std::string& text, double size, Colour c) override {
    drawing.add(DrawOp::textAt(x, y, text, size, c));
  }
  bool isBareTable(double x, double y) const override { return drawing.isBare(x, y, kTableGreen); }
  SizeTwips windowSize() const override { return {kDesignWidthTwips, kDesignHeightTwips}; }
  SizeTwips clientSize() const override { return {kDesignWidthTwips, kDesignHeightTwips}; }
  void showMessage(const std::string&, const std::string&) override {}
  void beep() override {}
  void flashArea(double, double, double, double) override {}
  void flashListEntry(int) override {}
  void playCardSound() override {}
};

}  // namespace rov
