// The card table window.
#include "front/qt_table_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

#include "base/card_drawing.h"
#include "base/game.h"
#include "base/waiter.h"
#include "clicks/table_click.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "front/qt_refusal_flash.h"
#include "front/qt_score_strip.h"
#include "front/qt_speech_engine.h"
#include "front/qt_storage.h"
#include "front/qt_surface.h"
#include "front/qt_table_controls.h"
#include "front/qt_table_keys.h"
#include "front/qt_table_menus.h"
#include "front/qt_table_view.h"
#include "front/qt_translations.h"
#include "front/qt_window_geometry.h"
#include "guidance/guidance_line.h"
#include "guidance/playable.h"
#include "guidance/score_strip.h"
#include "hand/hand_driver.h"
#include "help/help_texts.h"

namespace rov {

namespace {
// The restored size of the window, set at start-up (outer size in pixels).
constexpr int kRestoredWidth = 783, kRestoredHeight = 560;
constexpr int kNoticeYear = 2026;  // the year of the maker's notice in the information box
// The guidance line's letters: 16 pixels high, smaller (down to 10) where the window is too
// narrow for the whole sentence, so it is never cut off. Its height stays that of 16 pixels.
class GuidanceLabel final : public QLabel {
 public:
  static constexpr int kLargest = 16, kSmallest = 10;
  explicit GuidanceLabel(QWidget* parent) : QLabel(parent) {
    QFont f = font();
    f.setPixelSize(kLargest);
    setFont(f);
  }
  void say(const QString& sentence) {
    if (sentence == text()) return;
    setText(sentence);
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    fit();
  }

 private:
  void fit() {
    QFont f = font();
    int size = kLargest;
    for (; size > kSmallest; --size) {
      f.setPixelSize(size);
      if (QFontMetrics(f).horizontalAdvance(text()) <= contentsRect().width()) break;
    }
    f.setPixelSize(size);
    if (f != font()) setFont(f);
  }
};

}  // namespace

TableWindow::TableWindow(Waiter& waiter, QWidget* parent) : QMainWindow(parent), waiter_(waiter) {
  setWindowTitle(QStringLiteral("Ostravel - Rovagnolo"));
  setWindowIcon(QIcon(programDataFile(QStringLiteral("rovagnolo.svg"))));
  view_ = new TableView(this);
  setCentralWidget(view_);
  controls_ = new TableControls(view_);
  menus_ = new TableMenus(menuBar());
  makeGuidanceLine();
  keys_ = new TableKeys(*view_, *static_cast<QListWidget*>(controls_->widget("List1")));
  view_->setFocus();
  announcer_ = std::make_unique<QtAnnouncer>(*view_);
  speaker_ = std::make_unique<Speaker>(
      *announcer_, [] { return makeSystemSpeechEngine(gameLanguage()); },
      [this](const std::string& line) {
        if (game_) game_->notices.tell(line);
      });
  narrator_ = std::make_unique<Narrator>(*speaker_);

  // The hint's outline stays until the user acts on the table, the list or "OK".
  view_->onPressed = [this](double x, double y) {
    keys_->mousePressed();
    handle([x, y](Game& g) {
      g.hintCards = 0;
      g.hintReason.clear();
      Form_MouseDown(g, x, y);
    });
  };
  view_->onResized = [this] { applyState(); };
  view_->onKey = [this](QKeyEvent* event) {
    if (helpBoxKey(*event) || askKey(*event)) return true;
    if (event->key() == Qt::Key_L && event->modifiers() == Qt::NoModifier) {
      if (!event->isAutoRepeat()) showLastTrick(true);
      return true;
    }
    return keys_->key(*event, [this](const std::function<void(Game&)>& handler) { handle(handler); });
  };
  view_->onKeyReleased = [this](QKeyEvent* event) {
    if (event->key() == Qt::Key_L && !event->isAutoRepeat()) lastTrickKeyReleased();
  };
  // Over the bare table left of the trick, above the last trick's place: the demo says it is one.
  demoBanner_ = new QLabel(QCoreApplication::translate("rov", "Demo — press any key"), view_);
  demoBanner_->setObjectName(QStringLiteral("demoBanner"));
  demoBanner_->setAlignment(Qt::AlignCenter);
  demoBanner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  demoBanner_->setStyleSheet(
      QStringLiteral("color: white; background: rgba(0, 0, 0, 150); border-radius: 6px; font-weight: bold;"));
  demoBanner_->hide();
  lastTrickTimer_ = new QTimer(this);
  lastTrickTimer_->setSingleShot(true);
  lastTrickTimer_->setInterval(2000);
  lastTrickTimer_->setTimerType(Qt::PreciseTimer);
  connect(lastTrickTimer_, &QTimer::timeout, this, [this] {
    if (lastTrickHeld_) return;
    lastTrickShown_ = false;
    applyLastTrick();
  });
  controls_->onListPressed = [this](int row) {
    keys_->mousePressed();
    handle([row](Game& g) {
      g.hintCards = 0;
      g.hintReason.clear();
      List1_MouseDown(g, row);
    });
  };
  controls_->onClicked = [this](const std::string& name) {
    if (name == "TxtPoint") {
      showLastTrick(false);
      return;
    }
    if (name != "LblOK") {
      handleNamed(name, 0);
      return;
    }
    keys_->mousePressed();
    handle([](Game& g) {
      g.hintCards = 0;
      g.hintReason.clear();
      LblOK_Click(g);
    });
  };
  menus_->onChosen = [this](const std::string& name, int index) { handleNamed(name, index); };
}

TableWindow::~TableWindow() {
  if (game_) waiter_.onSuspend = nullptr;
}

void TableWindow::attach(Game& game) {
  game_ = &game;
  // The boxes' fixed texts, as the window's design holds them.
  game.testo.text = titleText(*this);
  game.TxtItaliano.text = rulesText(*this);
  game.Text3.text = infoText(ROV_VERSION, kNoticeYear, *this);
  waiter_.onSuspend = [this] { applyState(); };
  applyState();
}

void TableWindow::showAtStartUp(const QByteArray& saved) {
  resize(kRestoredWidth, kRestoredHeight);
  if (restoreWindowGeometry(*this, saved)) {
    show();  // maximised again when the record says so
    return;
  }
  showMaximized();
}

void TableWindow::setHandler(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

QAction* TableWindow::action(const std::string& name, int index) const { return menus_->action(name, index); }

QWidget* TableWindow::control(const std::string& name, int index) const { return controls_->widget(name, index); }

// Black on the status bar's light grey, one line that keeps its height when
// empty: the table above resizes only when the line is shown or hidden.
void TableWindow::showLastTrick(bool held) {
  if (!game_ || game_->lastTrick[1] == 0) {
    QApplication::beep();  // no trick taken yet this hand
    return;
  }
  lastTrickHeld_ = held;
  lastTrickShown_ = true;
  lastTrickTimer_->start();
  applyLastTrick();
}

namespace {
QRect onScreen(const QWidget& view, double x, double y, double w, double h) {
  const double sx = view.width() / 800.0, sy = view.height() / 600.0;
  const QRect local = QRectF(x * sx, y * sy, w * sx, h * sy).toAlignedRect();
  return QRect(view.mapToGlobal(local.topLeft()), local.size());
}
}  // namespace

QRect TableWindow::trickOnScreen() const {
  const Game& g = *game_;
  return onScreen(*view_, trickLeft(g), computerTrickTop(g), g.cardWidth,
                  userTrickTop(g) + g.cardHeight - computerTrickTop(g));
}

QRect TableWindow::handOnScreen() const {
  const Game& g = *game_;
  return onScreen(*view_, rowLeft(g), userRowY(g) - kLift, rowRight(g) - rowLeft(g), g.cardHeight + kLift);
}

void TableWindow::lastTrickKeyReleased() {
  lastTrickHeld_ = false;
  if (lastTrickShown_ && !lastTrickTimer_->isActive()) {
    lastTrickShown_ = false;
    applyLastTrick();
  }
}

// Left of the trick's places, at their heights: beside the trick being played, never over it.
void TableWindow::applyLastTrick() {
  if (!lastTrickShown_ || game_->lastTrick[1] == 0) {
    lastTrickShown_ = false;
    view_->setLastTrick(std::nullopt);
    return;
  }
  const Game& g = *game_;
  const double left = trickLeft(g) - 2.4 * g.cardWidth;
  TableView::LastTrick t;
  t.computer = g.lastTrick[2];
  t.user = g.lastTrick[1];
  t.computerPlace = QRectF(left, computerTrickTop(g), g.cardWidth, g.cardHeight);
  t.userPlace = QRectF(left, userTrickTop(g), g.cardWidth, g.cardHeight);
  t.caption = QCoreApplication::translate("rov", "Last trick");
  view_->setLastTrick(t);
}

void TableWindow::makeGuidanceLine() {
  guidance_ = new GuidanceLabel(this);
  guidance_->setObjectName(QStringLiteral("guidance"));
  guidance_->setFixedHeight(guidance_->fontMetrics().height() + 10);
  guidance_->setContentsMargins(8, 0, 8, 0);
  // Its letters shrink to fit (GuidanceLabel), so the window and the score strip beside it
  // set its width, not its sentence.
  guidance_->setMinimumWidth(1);
  QPalette palette = guidance_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  guidance_->setPalette(palette);
  QStatusBar* bar = statusBar();
  QPalette barPalette = bar->palette();
  barPalette.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
  bar->setPalette(barPalette);
  bar->setAutoFillBackground(true);
  bar->setSizeGripEnabled(false);
  bar->addWidget(guidance_, 1);
  score_ = new ScoreStripLabel(this);
  score_->setPalette(palette);
  bar->addPermanentWidget(score_);
  bar->hide();  // until the game's options say
}

void TableWindow::applyState() {
  if (!game_) return;
  const GameMoment moment = momentOf(waiter_);
  if (lastTrickShown_) applyLastTrick();  // the next trick taken, or a new hand
  std::vector<TableView::Note> notes;
  if (game_->trickCounts && game_->namesPrintedFor >= 0) {  // while the names are on the table
    const double tops[] = {0, userNameTop(*game_), computerNameTop(*game_)};
    for (int p = 1; p <= 2; ++p) {
      const int tricks = game_->cardsTaken[p] / 2;
      const QString text = tricks == 1 ? QCoreApplication::translate("rov", "1 trick")
                                       : QCoreApplication::translate("rov", "%1 tricks").arg(tricks);
      notes.push_back({QPointF(nameLeft(*game_) - 12, tops[p]), text});
    }
  }
  view_->setNotes(std::move(notes));
  if (game_->demoPlaying) {
    const double sx = view_->pixelsPerUnitX(), sy = view_->pixelsPerUnitY();
    QFont f = demoBanner_->font();
    f.setPixelSize(std::max(10, int(std::lround(13 * std::min(sx, sy)))));
    demoBanner_->setFont(f);
    const int w = demoBanner_->fontMetrics().horizontalAdvance(demoBanner_->text()) + 32;
    const int h = demoBanner_->fontMetrics().height() + 12;
    demoBanner_->setGeometry(int(std::lround(250 * sx)) - w / 2,
                             int(std::lround(computerTrickTop(*game_) * sy)) - h - 6, w, h);
    demoBanner_->show();
    demoBanner_->raise();
  } else if (demoBanner_->isVisible()) {
    demoBanner_->hide();
  }
  QStatusBar* bar = statusBar();
  const bool barShown = game_->showGuidance || game_->showScore;
  if (bar->isHidden() == barShown) bar->setVisible(barShown);
  const QString line = game_->showGuidance ? QString::fromStdString(guidanceLine(*game_, moment)) : QString();
  if (game_->showScore) {
    score_->present(scoreStrip(*game_), game_->playerNames, line, width());  // the bar spans the window
    score_->setVisible(true);
  } else if (score_->isVisible()) {
    score_->hide();
  }
  static_cast<GuidanceLabel*>(guidance_)->say(line);
  controls_->apply(*game_, view_->pixelsPerUnitX(), view_->pixelsPerUnitY());
  // "Playable cards": what the rules forbid at this wait, also while a box opened during it
  // ("You have Hearts", a help text) waits for its OK.
  const GameMoment aids =
      moment == GameMoment::MessageOpen && waiter_.waitsForUser() ? GameMoment::AwaitingUser : moment;
  std::vector<QRectF> dimmed;
  std::array<bool, 8> greyed{};
  if (game_->playableCards) {
    const std::uint32_t forbidden = forbiddenCards(*game_, aids);
    for (int c = 1; c <= kCards; ++c)
      if (forbidden >> (c - 1) & 1u)
        dimmed.emplace_back(game_->carta[c].left, game_->carta[c].top, game_->cardWidth, game_->cardHeight);
    greyed = unsupportedEntries(*game_, aids);
  }
  view_->setDimmed(std::move(dimmed));
  controls_->greyEntries(greyed);
  std::vector<QRectF> outlines;
  for (int c = 1; c <= kCards; ++c)
    if (game_->hintCards >> (c - 1) & 1u)
      outlines.emplace_back(game_->carta[c].left, game_->carta[c].top, game_->cardWidth, game_->cardHeight);
  view_->setOutlines(std::move(outlines));
  keys_->apply(*game_);
  menus_->apply(game_->menus);
  speaker_->setOn(game_->speakGame);
  narrator_->follow(*game_);
}

void TableWindow::handle(const std::function<void(Game&)>& handler) {
  // While a message box waits for its OK the table takes no input, as under a modal box.
  if (!game_ || waiter_.held()) return;
  handler(*game_);
  applyState();
  waiter_.poke();
}

// The rules and the information box lie over the table: Escape closes them as a click on
// them does, and Page Up and Page Down scroll the rules.
bool TableWindow::helpBoxKey(const QKeyEvent& event) {
  if (!game_ || event.modifiers() != Qt::NoModifier) return false;
  const bool rules = game_->TxtItaliano.visible, info = game_->Text3.visible;
  if (event.key() == Qt::Key_Escape && (rules || info)) {
    handleNamed(info ? "Text3" : "TxtItaliano", 0);
    return true;
  }
  if (rules && (event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown)) {
    auto* text = static_cast<QPlainTextEdit*>(controls_->widget("TxtItaliano"));
    text->verticalScrollBar()->triggerAction(event.key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                                           : QAbstractSlider::SliderPageStepAdd);
    return true;
  }
  return false;
}

// The keys that ask: C the hand by suit, T the trick on the table, S the scores, P the
// last trick, R the last sentence again. They change nothing; the answer goes to the
// screen reader, and to the voice at once, before what it was still to say.
bool TableWindow::askKey(const QKeyEvent& event) {
  if (!game_ || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const int key = event.key();
  if (key == Qt::Key_R) {
    speaker_->repeat();
    return true;
  }
  if (key == Qt::Key_C || key == Qt::Key_T || key == Qt::Key_S || key == Qt::Key_P) speaker_->hurry();
  switch (key) {
    case Qt::Key_C: narrator_->say(spokenHand(*game_)); return true;
    case Qt::Key_T: narrator_->say(spokenTrick(*game_)); return true;
    case Qt::Key_S: narrator_->say(spokenScores(*game_)); return true;
    case Qt::Key_P: narrator_->say(narrator_->lastTrick(*game_)); return true;
    default: return false;
  }
}

// "Quit" in the middle of a hand asks first: what the user did since the present step of the
// hand began is lost (the kept match holds the hand as that step found it; the demo's match and a
// match with a person keep no hand here). Between hands, and on a Yes, the program ends at once.
void TableWindow::askQuit() {
  if (!game_ || !handInPlay(*game_)) {
    close();
    return;
  }
  if (findChild<QMessageBox*>(QStringLiteral("quitQuestion"))) return;  // asked already
  auto* box = new QMessageBox(
      QMessageBox::Question, QCoreApplication::applicationName(),
      game_->demoInMatch || game_->seat
          ? QCoreApplication::translate("rov",
                                        "Quit in the middle of the hand? The hand is not scored; the match is kept "
                                        "as it stood after the last hand.")
          : QCoreApplication::translate("rov",
                                        "Quit in the middle of the hand? The match is kept with this hand as it "
                                        "stood when its present step began."),
      QMessageBox::Yes | QMessageBox::No, this);
  box->setObjectName(QStringLiteral("quitQuestion"));
  box->setDefaultButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);  // as showMessage's boxes: the close box still ends the program
  waiter_.hold();
  connect(box, &QMessageBox::finished, this, [this, box] {
    waiter_.release();
    if (box->clickedButton() == box->button(QMessageBox::Yes)) {
      close();
      return;
    }
    applyState();
  });
  box->show();
}

void TableWindow::handleNamed(const std::string& name, int index) {
  if (name == "menu_quit") {
    askQuit();  // menu_quit_Click
    return;
  }
  const auto it = handlers_.find(name);
  if (it == handlers_.end() || !it->second || !game_) {
    applyState();  // a check mark Qt toggled by itself goes back to what the game says
    return;
  }
  const Handler handler = it->second;  // a handler may replace itself
  handle([&handler, index](Game& g) { handler(g, index); });
  if (name == "menu_hint") {  // the keys act on what the hint suggests, so Enter does what it shows
    keys_->followHint(*game_);
    applyState();
  }
}

void TableWindow::closeEvent(QCloseEvent* event) {
  // Closing the table ends the program at once, whatever the game is waiting for.
  event->accept();
  QCoreApplication::exit(0);
}

void TableWindow::clear() { view_->clear(); }

void TableWindow::fillRect(double x1, double y1, double x2, double y2, Colour c) {
  view_->add(DrawOp::rect(DrawOp::Fill, x1, y1, x2, y2, c));
}

void TableWindow::drawLine(double x1, double y1, double x2, double y2, Colour c) {
  view_->add(DrawOp::rect(DrawOp::Line, x1, y1, x2, y2, c));
}

void TableWindow::drawCard(int cardId, double x, double y, double w, double h) {
  view_->add(DrawOp::cardAt(cardId, x, y, w, h));
}

void TableWindow::drawBack(double x, double y, double w, double h) { view_->add(DrawOp::cardAt(0, x, y, w, h)); }

void TableWindow::printText(double x, double y, const std::string& text, double size, Colour c) {
  view_->add(DrawOp::textAt(x, y, text, size, c));
}

bool TableWindow::isBareTable(double x, double y) const { return view_->surface().isBare(x, y); }

SizeTwips TableWindow::windowSize() const {
  const QSize outer = frameGeometry().size();
  return {outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel};
}

SizeTwips TableWindow::clientSize() const {
  return {view_->width() * kTwipsPerPixel, view_->height() * kTwipsPerPixel};
}

std::string TableWindow::translated(const char* pattern) const {
  return QCoreApplication::translate("rov", pattern).toStdString();
}

std::string TableWindow::translatedCount(const char* pattern, int n) const {
  return QCoreApplication::translate("rov", pattern, nullptr, n).toStdString();
}

namespace {

// Wide enough for its title and the window manager's buttons beside it: a short text
// ("Ripeti, per favore") gave a box whose title bar was cut down to "R…lo".
void widenForTitle(QMessageBox& box) {
  QFont titleFont = box.font();
  titleFont.setBold(true);  // as title bars mostly write it
  const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsRoom;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

QLabel& TableWindow::scoreLabel() const { return *score_; }

double TableWindow::textWidth(const std::string& text, double size) const { return tableTextWidth(text, size); }

void TableWindow::showMessage(const std::string& text, const std::string& title) {
  const QString caption = title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title);
  auto* box = new QMessageBox(QMessageBox::NoIcon, caption, toDisplayText(text), QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  widenForTitle(*box);
  // Not modal: Qt drops the close box of a window a modal box blocks, and closing
  // the table must end the program also while a box is open. handle() keeps the
  // table from taking input meanwhile.
  box->setWindowModality(Qt::NonModal);
  // The game stands still while the box waits for its OK.
  waiter_.hold();
  connect(box, &QMessageBox::finished, this, [this] {
    waiter_.release();
    applyState();  // the guidance line: the game waits for the user again, or goes on
  });
  box->show();  // open() would make it window-modal again
}

void TableWindow::beep() { QApplication::beep(); }

void TableWindow::flashArea(double x, double y, double w, double h) {
  if (game_) {
    const Box& ok = game_->LblOK;
    const bool onOk = ok.visible && x == ok.left && y == ok.top;
    narrator_->refused(*game_, onOk ? Refused::Ok : Refused::Card);
  }
  const double sx = view_->pixelsPerUnitX(), sy = view_->pixelsPerUnitY();
  const QRect area(QPoint(int(std::floor(x * sx)), int(std::floor(y * sy))),
                   QPoint(int(std::ceil((x + w) * sx)) - 1, int(std::ceil((y + h) * sy)) - 1));
  new RefusalFlash(view_, area);
}

// Over the entry in the list's viewport, so the flash goes where the list goes: the
// list is off the table while the choice is checked and comes back when it is asked again.
void TableWindow::flashListEntry(int position) {
  if (game_) narrator_->refused(*game_, Refused::ListEntry, position);
  auto* list = static_cast<QListWidget*>(controls_->widget("List1"));
  if (position >= 0 && position < list->count())
    new RefusalFlash(list->viewport(), list->visualItemRect(list->item(position)));
  else
    new RefusalFlash(list->viewport(), list->viewport()->rect());
}

void TableWindow::playCardSound() {
  if (cardSoundHook) cardSoundHook();
}

}  // namespace rov
