// The figures of the Jacks, Queens and Kings: one half of a double-headed
// court card, painted by code in a 38 x 45.5 grid (the card art turns it round
// for the other half and frames it).
#pragma once

#include <QPointF>

#include <functional>

class QPainter;

namespace rov {

inline constexpr double kCourtHalfWidth = 38;
inline constexpr double kCourtHalfHeight = 45.5;

// Paints the upper half's figure of the court card (Jack, Queen or King
// of suit 1..4). pip(centre, height) paints the card's suit symbol,
// which some attributes carry.
void paintCourtHalf(QPainter& p, int suit, int rank, const std::function<void(QPointF, double)>& pip);

}  // namespace rov
