// The table port: what the game needs from the card table window. The real
// window and the tests' headless table implement it.
#pragma once

#include <string>

#include "base/colours.h"
#include "base/translatable.h"

namespace rov {

struct SizeTwips {
  double width = 0, height = 0;
};

// It is the game's Translator too: texts are shown in the user's language.
class TablePort : public Translator {
 public:
  virtual ~TablePort() = default;

  // Drawing, in table units (800 x 600, x right, y down). Persistent until clear().
  virtual void clear() = 0;
  virtual void fillRect(double x1, double y1, double x2, double y2, Colour c) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2, Colour c) = 0;
  virtual void drawCard(int cardId, double x, double y, double w, double h) = 0;
  virtual void drawBack(double x, double y, double w, double h) = 0;
  // Text with its top-left corner at (x, y); size is the font height in table units.
  virtual void printText(double x, double y, const std::string& text, double size, Colour c) = 0;
  virtual bool isBareTable(double x, double y) const = 0;
  // How wide a text prints, in table units, on a table of the designed shape (never less
  // on another). Unless measured, an upper bound for the letters of the table's font.
  virtual double textWidth(const std::string& text, double size) const;

  // The window's outer size and its client area, in twips (15 per pixel).
  virtual SizeTwips windowSize() const = 0;
  virtual SizeTwips clientSize() const = 0;

  // A message box with an OK button only. It does not block: the real window
  // holds the waiter while it is open.
  virtual void showMessage(const std::string& text, const std::string& title = {}) = 0;
  virtual void beep() = 0;
  // A refused choice's sign to the eye, beside the beep: an area in table units (a
  // card's place, the "OK" label), or an entry of the declaration list by its
  // position (-1: the whole list), flashes for a moment over the table and its
  // controls and leaves them as they were. The game does not wait for it.
  virtual void flashArea(double x, double y, double w, double h) = 0;
  virtual void flashListEntry(int position) = 0;
  virtual void playCardSound() = 0;
};

}  // namespace rov
