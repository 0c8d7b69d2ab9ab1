// The tests' headless table, result sheet and in-memory storage.
#include "support/headless_table.h"

#include <QCoreApplication>

#include "front/qt_surface.h"

namespace rov::test {

std::string HeadlessTable::translated(const char* pattern) const {
  return QCoreApplication::translate("rov", pattern).toStdString();
}

std::string HeadlessTable::translatedCount(const char* pattern, int n) const {
  return QCoreApplication::translate("rov", pattern, nullptr, n).toStdString();
}

void HeadlessTable::clear() {
  drawing.clear();
  if (screen) screen->clear();
  ++clears;
}
void HeadlessTable::add(DrawOp op) {
  if (screen) screen->add(op);
  drawing.add(std::move(op));
}
void HeadlessTable::fillRect(double x1, double y1, double x2, double y2, Colour c) {
  add(DrawOp::rect(DrawOp::Fill, x1, y1, x2, y2, c));
}
void HeadlessTable::drawLine(double x1, double y1, double x2, double y2, Colour c) {
  add(DrawOp::rect(DrawOp::Line, x1, y1, x2, y2, c));
}
void HeadlessTable::drawCard(int cardId, double x, double y, double w, double h) {
  add(DrawOp::cardAt(cardId, x, y, w, h));
}
void HeadlessTable::drawBack(double x, double y, double w, double h) { add(DrawOp::cardAt(0, x, y, w, h)); }
double HeadlessTable::textWidth(const std::string& text, double size) const { return tableTextWidth(text, size); }

void HeadlessTable::printText(double x, double y, const std::string& text, double size, Colour c) {
  texts.push_back({x, y, text, size, c});
  add(DrawOp::textAt(x, y, text, size, c));
}
void HeadlessTable::showMessage(const std::string& text, const std::string&) {
  messages.push_back(text);
  if (modal) modal->hold();
}

int HeadlessTable::cardAt(double x, double y) const {
  const auto& ops = drawing.ops();
  for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
    if (x < it->x1 || x >= it->x2 || y < it->y1 || y >= it->y2) continue;
    if (it->kind == DrawOp::Fill) return -1;
    if (it->kind == DrawOp::Card) return it->card;
    if (it->kind == DrawOp::Back) return 0;
  }
  return -1;
}

QImage HeadlessTable::picture(QSize pixelSize) const { return renderTable(drawing, pixelSize); }

bool HeadlessTable::printed(const std::string& text) const {
  for (const auto& t : texts)
    if (t.text == text) return true;
  return false;
}

void HeadlessSheet::fillRect(double x1, double y1, double x2, double y2, Colour c) {
  drawing.add(DrawOp::rect(DrawOp::Fill, x1, y1, x2, y2, c));
}
void HeadlessSheet::outline(double x1, double y1, double x2, double y2, Colour c) {
  drawing.add(DrawOp::rect(DrawOp::Outline, x1, y1, x2, y2, c));
}
void HeadlessSheet::drawLine(double x1, double y1, double x2, double y2, Colour c) {
  drawing.add(DrawOp::rect(DrawOp::Line, x1, y1, x2, y2, c));
}
void HeadlessSheet::printText(double x, double y, const std::string& text, double size, Colour c) {
  texts.push_back({x, y, text, size, c});
  if (text.find_first_not_of(' ') == std::string::npos) return;  // as the window: blanks paint nothing
  DrawOp op = DrawOp::textAt(x, y, text, size, c);
  op.x2 = x + textWidth(text, size);
  op.y2 = y + lineHeight(size);
  drawing.add(std::move(op));
}
bool HeadlessSheet::printed(const std::string& text) const {
  for (const auto& t : texts)
    if (t.text == text) return true;
  return false;
}

bool MemoryStorage::write(const std::string& name, const std::string& bytes, std::string* error) {
  if (failWrites) {
    if (error) *error = "the folder is read-only";
    return false;
  }
  ++writes;
  files[name] = bytes;
  if (written) written(name);
  return true;
}

bool MemoryStorage::remove(const std::string& name, std::string* error) {
  if (failWrites && files.count(name)) {
    if (error) *error = "the folder is read-only";
    return false;
  }
  files.erase(name);
  return true;
}

bool MemoryStorage::move(const std::string& from, const std::string& to, std::string* error) {
  if (failWrites || !files.count(from)) {
    if (error) *error = failWrites ? "the folder is read-only" : "no such file";
    return false;
  }
  files[to] = files[from];
  files.erase(from);
  return true;
}

std::optional<std::string> MemoryStorage::read(const std::string& name, std::string* error) const {
  const auto it = files.find(name);
  if (it == files.end()) {
    if (error) *error = "no such file";
    return std::nullopt;
  }
  return it->second;
}

}  // namespace rov::test
