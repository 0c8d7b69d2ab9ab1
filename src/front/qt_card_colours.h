// The inks the card faces and the court figures share. Every colour keeps its
// red and blue well above zero, so neither a colour nor an antialiased blend of
// two of them can ever be the table's dark green.
#pragma once

#include <QColor>

namespace rov::card_colours {

inline const QColor kPaper(255, 255, 255);
inline const QColor kOutline(40, 32, 36);
inline const QColor kGold(232, 178, 44);
inline const QColor kGoldDark(168, 118, 28);

}  // namespace rov::card_colours
