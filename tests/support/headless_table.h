// The tests' table and result sheet: they keep the drawing as a drawing list,
// record texts, messages, beeps and card sounds, and can render a picture.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QSize>

#include "base/drawing_list.h"
#include "base/result_sheet_port.h"
#include "base/storage.h"
#include "base/table_port.h"
#include "base/units.h"
#include "base/waiter.h"

namespace rov {
class TableSurface;
}

namespace rov::test {

struct PrintedText {
  double x, y;
  std::string text;
  double size;
  Colour colour;
};

class HeadlessTable final : public TablePort {
 public:
  // Measured as the window measures, with the table's font.
  double textWidth(const std::string& text, double size) const override;
  DrawingList drawing;
  // When set, every operation is painted onto it too, as it comes, as the window does.
  TableSurface* screen = nullptr;
  std::vector<PrintedText> texts;     // every text printed since the start
  std::vector<std::string> messages;  // every message box shown
  int beeps = 0;
  std::vector<std::array<double, 4>> flashedAreas;  // x, y, w, h of every refusal's flash
  std::vector<int> flashedEntries;                  // the list positions flashed (-1: the list)
  int cardSounds = 0;
  int clears = 0;
  SizeTwips window{kDesignWidthTwips, kDesignHeightTwips};
  SizeTwips client{kDesignWidthTwips, kDesignHeightTwips};
  // When set, a message box holds this waiter until closeMessage(), as the window's box
  // does; otherwise a box is only recorded and counts as closed at once.
  Waiter* modal = nullptr;
  bool messageOpen() const { return modal && modal->held(); }
  void closeMessage() {
    if (messageOpen()) modal->release();
  }

  // Through the toolkit's translators, as the window does: English unless a test installs one.
  std::string translated(const char* pattern) const override;
  std::string translatedCount(const char* pattern, int n) const override;
  void clear() override;
  void fillRect(double x1, double y1, double x2, double y2, Colour c) override;
  void drawLine(double x1, double y1, double x2, double y2, Colour c) override;
  void drawCard(int cardId, double x, double y, double w, double h) override;
  void drawBack(double x, double y, double w, double h) override;
  void printText(double x, double y, const std::string& text, double size, Colour c) override;
  bool isBareTable(double x, double y) const override { return drawing.isBare(x, y, kTableGreen); }
  SizeTwips windowSize() const override { return window; }
  SizeTwips clientSize() const override { return client; }
  void showMessage(const std::string& text, const std::string& title) override;
  void beep() override { ++beeps; }
  void flashArea(double x, double y, double w, double h) override { flashedAreas.push_back({x, y, w, h}); }
  void flashListEntry(int position) override { flashedEntries.push_back(position); }
  void playCardSound() override { ++cardSounds; }

  // The card drawn last whose rectangle holds (x, y), or -1 for none (0 = a back).
  int cardAt(double x, double y) const;
  bool printed(const std::string& text) const;
  // The drawing as the table window would show it at the given pixel size.
  QImage picture(QSize pixelSize) const;

 private:
  void add(DrawOp op);
};

class HeadlessSheet final : public ResultSheetPort {
 public:
  DrawingList drawing;
  std::vector<PrintedText> texts;  // since the last clear
  bool visible = false;
  int shows = 0;
  std::map<ResultItem, bool> items{
      {ResultItem::NewGame, true}, {ResultItem::Replay, true}, {ResultItem::Continue, true}};

  void show() override {
    visible = true;
    ++shows;
  }
  void hide() override { visible = false; }
  void clear() override {
    drawing.clear();
    texts.clear();
  }
  void fillRect(double x1, double y1, double x2, double y2, Colour c) override;
  void erase(double x1, double y1, double x2, double y2) override { drawing.erase(x1, y1, x2, y2); }
  void outline(double x1, double y1, double x2, double y2, Colour c) override;
  void drawLine(double x1, double y1, double x2, double y2, Colour c) override;
  void printText(double x, double y, const std::string& text, double size, Colour c) override;
  // Fixed metrics: a blank is half the font height wide, a line 1.2 heights.
  double textWidth(const std::string& text, double size) const override { return 0.5 * size * double(text.size()); }
  double lineHeight(double size) const override { return 1.2 * size; }
  double pointsToUnits(double points) const override { return designFontUnits(points); }
  void setEnabled(ResultItem item, bool enabled) override { items[item] = enabled; }
  bool enabled(ResultItem item) const override { return items.at(item); }
  bool printed(const std::string& text) const;
};

class MemoryStorage final : public Storage {
 public:
  std::map<std::string, std::string> files;
  bool failWrites = false;
  int writes = 0;
  std::function<void(const std::string& name)> written;  // after each write that succeeded
  bool write(const std::string& name, const std::string& bytes, std::string* error) override;
  std::optional<std::string> read(const std::string& name, std::string* error) const override;
  bool exists(const std::string& name) const override { return files.count(name) != 0; }
  bool remove(const std::string& name, std::string* error) override;
  bool move(const std::string& from, const std::string& to, std::string* error) override;
};

}  // namespace rov::test
