// The result window's sheet for assistive technology: the picture is one image, so a
// screen reader is given the table it shows as a table (rows HONORS … TOTAL, a column
// for each hand and player, headed by the player's name) and the line under it as text.
#pragma once

#include <functional>

#include "scoring/sheet_reading.h"

class QWidget;

namespace rov {

// Makes the widget (the sheet's canvas) read by `read` whenever a screen reader asks.
void exposeSheet(QWidget& canvas, std::function<SheetReading()> read);

}  // namespace rov
