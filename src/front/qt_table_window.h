// frmGioco, the card table: the main window with its drawing surface, its
// controls and its menu bar. It implements the table port for the game and
// hands what the user does to the game's handlers, then lets the waiter look
// again at what the game waits for.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/table_port.h"
#include "front/qt_announcer.h"
#include "front/qt_speaker.h"
#include "guidance/narration.h"

class QAction;
class QKeyEvent;
class QTimer;
class QLabel;

namespace rov {

// Pixels a message box keeps beside its title for the window manager's buttons.
inline constexpr int kTitleBarButtonsRoom = 160;

struct Game;
class Waiter;
class TableView;
class TableControls;
class TableMenus;
class TableKeys;
class ScoreStripLabel;

class TableWindow final : public QMainWindow, public TablePort {
 public:
  explicit TableWindow(Waiter& waiter, QWidget* parent = nullptr);
  ~TableWindow() override;

  // The game whose handlers the window calls and whose controls it shows.
  void attach(Game& game);

  // The window's design size and start-up: restored size of 783 x 560 pixels, shown
  // maximised; or as a geometry record saved by an earlier run (saveGeometry) has it.
  void showAtStartUp(const QByteArray& saved = {});

  // A handler for a menu item (by its name, e.g. "velocita_gioco", with the
  // item's index), for the opening of the "&Music" menu ("menu_music") and for
  // clicks on the boxes "testo", "TxtItaliano" and "Text3". Items without one do nothing.
  using Handler = std::function<void(Game& g, int index)>;
  void setHandler(const std::string& name, Handler handler);

  QAction* action(const std::string& name, int index = 0) const;
  QWidget* control(const std::string& name, int index = 0) const;

  // Shows the game's controls and menu states as they stand.
  void applyState();

  // Plays the card sound; filled in by the audio.
  std::function<void()> cardSoundHook;

  // TablePort
  void clear() override;
  void fillRect(double x1, double y1, double x2, double y2, Colour c) override;
  void drawLine(double x1, double y1, double x2, double y2, Colour c) override;
  void drawCard(int cardId, double x, double y, double w, double h) override;
  void drawBack(double x, double y, double w, double h) override;
  void printText(double x, double y, const std::string& text, double size, Colour c) override;
  bool isBareTable(double x, double y) const override;
  double textWidth(const std::string& text, double size) const override;
  SizeTwips windowSize() const override;
  SizeTwips clientSize() const override;
  void showMessage(const std::string& text, const std::string& title = {}) override;
  std::string translated(const char* pattern) const override;
  std::string translatedCount(const char* pattern, int n) const override;
  void beep() override;
  void flashArea(double x, double y, double w, double h) override;
  void flashListEntry(int position) override;
  void playCardSound() override;

  TableView& view() const { return *view_; }
  // The guidance line under the table (in the status bar, outside the table's 800 x 600 units).
  QLabel& guidance() const { return *guidance_; }
  // The score strip beside it ("Show the score on the table").
  QLabel& scoreLabel() const;
  TableKeys& keys() const { return *keys_; }
  // What a screen reader is told of the game (the status and the refusals' alert).
  QtAnnouncer& announcer() const { return *announcer_; }
  // The program's own voice ("Speak the game"); the tests give it an engine of theirs.
  Speaker& speaker() const { return *speaker_; }

  // The last trick taken this hand, shown over the table: from a press of the key L for as
  // long as it is held and at least 2 s, or from a click on a points box for 2 s; the beep
  // before the first trick is taken.
  void showLastTrick(bool held);
  // Where the trick's places and the user's row lie on the screen (global pixels), which
  // a window opened over the table leaves in sight.
  QRect trickOnScreen() const;
  QRect handOnScreen() const;
  void lastTrickKeyReleased();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs a handler of the game, then shows its effects and wakes the waiter.
  void handle(const std::function<void(Game&)>& handler);
  void handleNamed(const std::string& name, int index);
  bool helpBoxKey(const QKeyEvent& event);
  bool askKey(const QKeyEvent& event);
  void askQuit();
  void makeGuidanceLine();
  void applyLastTrick();

  Waiter& waiter_;
  Game* game_ = nullptr;
  TableView* view_ = nullptr;
  TableControls* controls_ = nullptr;
  TableMenus* menus_ = nullptr;
  QLabel* guidance_ = nullptr;
  ScoreStripLabel* score_ = nullptr;
  TableKeys* keys_ = nullptr;
  std::map<std::string, Handler> handlers_;
  std::unique_ptr<QtAnnouncer> announcer_;
  std::unique_ptr<Speaker> speaker_;  // between the narrator and the reader: "Speak the game"
  std::unique_ptr<Narrator> narrator_;
  QLabel* demoBanner_ = nullptr;      // "Demo — press any key" while the demo plays
  QTimer* lastTrickTimer_ = nullptr;  // the 2 s the last trick stays at least
  bool lastTrickHeld_ = false, lastTrickShown_ = false;
};

}  // namespace rov
