// The table's keys: turns key presses into the game's keys (hand/keyboard.h),
// keeps the focus, outlines it once the keyboard is used and names it for
// assistive technology through the view's accessible name.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "hand/keyboard.h"

class QKeyEvent;
class QListWidget;
class QWidget;

namespace rov {

class TableView;

class TableKeys final : public QObject {
 public:
  TableKeys(TableView& view, QListWidget& list);

  // A key pressed on the table; false for a key the table has no use for. act runs a
  // handler as a click's is run (the window's handle: then its effects are shown).
  bool key(const QKeyEvent& event, const std::function<void(const std::function<void(Game&)>&)>& act);
  // The mouse is used again: the outline goes until the next key.
  void mousePressed() { shown_ = false; }
  // The hint has been given: the focus goes to what it suggests, outlined.
  void followHint(const Game& g) {
    focus_ = hinted(g, focus_);
    shown_ = true;
  }
  // Shows the focus as the game's state now places it.
  void apply(const Game& g);

  const KeyFocus& focus() const { return focus_; }
  bool shown() const { return shown_; }

  // F2: "Nuova Partita", as the result window offers it.
  std::function<void()> onNewMatch;

 private:
  QString spokenName(const Game& g) const;

  TableView& view_;
  QListWidget& list_;
  QWidget* entryFrame_ = nullptr;  // the outline of the focused list entry
  KeyFocus focus_;
  bool shown_ = false;
};

}  // namespace rov
