// The controls on the table as widgets: the declaration and points boxes, the
// declaration list, the "OK" label and the title, rules and information boxes.
// They show the game's control data, placed and sized in table units, and
// report the presses and clicks the game has handlers for.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <string>

#include "base/controls.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace rov {

// Text as the game writes it (CR LF or CR line breaks) as Qt shows it.
QString toDisplayText(const std::string& text);

class TableControls final : public QObject {
 public:
  explicit TableControls(QWidget* table);

  // Shows the data at the table's present scale (logical pixels per unit).
  void apply(const Controls& c, double pixelsPerUnitX, double pixelsPerUnitY);

  // Greys the list entries of the positions given ("Playable cards"); the others show as designed.
  void greyEntries(const std::array<bool, 8>& greyed);

  // "TxtPlayer", "TxtPoint" (index 1..2), "List1", "LblOK", "testo", "TxtItaliano", "Text3".
  QWidget* widget(const std::string& name, int index = 0) const;

  // Any mouse button pressed on the list, with the entry under it (-1: none).
  std::function<void(int row)> onListPressed;
  // A click on "LblOK", "testo", "TxtItaliano" or "Text3".
  std::function<void(const std::string& name)> onClicked;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLineEdit*, 3> player_{};
  std::array<QLineEdit*, 3> point_{};
  QListWidget* list_ = nullptr;
  QLabel* ok_ = nullptr;
  QLabel* title_ = nullptr;
  QPlainTextEdit* rules_ = nullptr;
  QLabel* info_ = nullptr;
  std::string rulesShown_;
  std::array<bool, 8> greyed_{};
};

}  // namespace rov
