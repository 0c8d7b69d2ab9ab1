// Drawing list: occlusion on append keeps long animations from growing it.
#include "base/drawing_list.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace rov {

namespace {
struct Rect {
  double l, t, r, b;
};
Rect boundsOf(const DrawOp& op) {
  if (op.kind == DrawOp::Text) {
    if (op.x2 > op.x1) return {op.x1, op.y1, op.x2, op.y2};  // measured by the surface that printed it
    const auto [right, bottom] = op.estimatedEnd();
    return {op.x1, op.y1, right, bottom};
  }
  return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
}
bool inside(const Rect& in, const Rect& out) {
  return in.l >= out.l && in.r <= out.r && in.t >= out.t && in.b <= out.b;
}
bool contains(const Rect& r, double x, double y) { return x >= r.l && x < r.r && y >= r.t && y < r.b; }
}  // namespace

void DrawingList::add(DrawOp op, std::vector<DrawOp>* hidden) {
  // A filled rectangle hides everything that lies wholly inside it. Card
  // pictures have rounded corners, so they hide nothing but a card painted
  // exactly over another, corners included.
  std::function<bool(const DrawOp&)> hides;
  if (op.kind == DrawOp::Fill) {
    const Rect cover = boundsOf(op);
    hides = [cover](const DrawOp& o) { return inside(boundsOf(o), cover); };
  } else if (op.kind == DrawOp::Card || op.kind == DrawOp::Back) {
    hides = [&op](const DrawOp& o) {
      return (o.kind == DrawOp::Card || o.kind == DrawOp::Back) && o.x1 == op.x1 && o.y1 == op.y1 && o.x2 == op.x2 &&
             o.y2 == op.y2;
    };
  }
  if (hides) {
    const auto from = std::stable_partition(ops_.begin(), ops_.end(), [&](const DrawOp& o) { return !hides(o); });
    if (hidden) hidden->insert(hidden->end(), std::make_move_iterator(from), std::make_move_iterator(ops_.end()));
    ops_.erase(from, ops_.end());
  }
  ops_.push_back(std::move(op));
}

void DrawingList::erase(double x1, double y1, double x2, double y2) {
  const Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  std::erase_if(ops_, [&](const DrawOp& o) { return inside(boundsOf(o), r); });
}

bool DrawingList::isBare(double x, double y, Colour background) const {
  for (auto it = ops_.rbegin(); it != ops_.rend(); ++it) {
    if (it->kind != DrawOp::Fill && it->kind != DrawOp::Card && it->kind != DrawOp::Back) continue;
    if (!contains(boundsOf(*it), x, y)) continue;
    if (it->kind == DrawOp::Fill) return it->colour == background;
    return false;
  }
  return true;
}

}  // namespace rov
