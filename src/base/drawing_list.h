// The drawing of a surface as a list of operations since its last full clear,
// in table units. Windows render it at their real pixel size, so the drawing
// persists and stays sharp at any size; the click handler asks it whether a
// point shows bare table.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/colours.h"

namespace rov {

struct DrawOp {
  enum Kind { Fill, Outline, Line, Card, Back, Text } kind = Fill;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rectangle corners or line ends; for cards x1,y1,x2-x1,y2-y1
  Colour colour = 0;
  int card = 0;      // Card: the CardId
  std::string text;  // Text: printed with its top-left at (x1, y1); (x2, y2) its
                     // measured bottom right when the surface knows its metrics
  double size = 0;   // Text: font height in table units

  static DrawOp rect(Kind k, double x1, double y1, double x2, double y2, Colour c) {
    DrawOp op;
    op.kind = k;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = c;
    return op;
  }
  static DrawOp cardAt(int card, double x, double y, double w, double h) {
    DrawOp op = rect(card ? Card : Back, x, y, x + w, y + h, 0);
    op.card = card;
    return op;
  }
  // Text: the bottom right it is taken to reach when no surface measured it;
  // generous, since a text may run wider than its estimate.
  std::pair<double, double> estimatedEnd() const {
    return {x1 + size * (0.7 * double(text.size()) + 1), y1 + size * 1.3};
  }
  static DrawOp textAt(double x, double y, std::string t, double size, Colour c) {
    DrawOp op = rect(Text, x, y, x, y, c);
    op.text = std::move(t);
    op.size = size;
    return op;
  }
};

class DrawingList {
 public:
  void clear() { ops_.clear(); }
  // Appends an operation; operations it hides completely are dropped (and moved to
  // *hidden when given, so that a picture of the list can be mended where they lay).
  void add(DrawOp op, std::vector<DrawOp>* hidden = nullptr);
  // Takes away the operations that lie wholly inside the rectangle, so what was
  // drawn beneath them shows again.
  void erase(double x1, double y1, double x2, double y2);
  const std::vector<DrawOp>& ops() const { return ops_; }

  // True when the topmost painted thing at (x, y) is the table colour (or nothing).
  bool isBare(double x, double y, Colour background) const;

 private:
  std::vector<DrawOp> ops_;
};

}  // namespace rov
