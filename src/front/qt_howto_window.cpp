// "How to play here": short paragraphs, each beside the picture of the moment it
// explains, in a scrolled column as wide as the window.
#include "front/qt_howto_window.h"

#include "front/qt_table_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "base/game.h"

namespace rov {

namespace {

QLabel* paragraph(const QString& text, QWidget* parent, double scale = 1, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont f = label->font();
  if (scale != 1) f.setPointSizeF(f.pointSizeF() * scale);
  f.setBold(bold);
  label->setFont(f);
  return label;
}

}  // namespace

HowToPicture::HowToPicture(std::function<QImage(QSize)> make, QWidget* parent)
    : QWidget(parent), make_(std::move(make)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setMinimumWidth(200);
}

// Made when it comes into sight, at the size it is seen at, so it is as sharp as the table at
// that size, and a window dragged wider paints again only the pictures in sight.
void HowToPicture::paintEvent(QPaintEvent*) {
  if (madeFor_ != size()) {
    image_ = make_(size());
    madeFor_ = size();
  }
  QPainter(this).drawImage(rect(), image_);
}

HowToWindow::HowToWindow(const Game& game, QWidget* parent) : QWidget(parent, Qt::Window), game_(game) {
  setWindowTitle(QCoreApplication::translate("rov", "How to play here"));
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
  const QSize screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize() : QSize(1280, 1024);
  resize(std::min(760, screen.width()), std::min(900, screen.height() * 9 / 10));
}

HowToWindow::~HowToWindow() = default;

void HowToWindow::open() {
  const std::string names = game_.playerNames[1] + '\n' + game_.playerNames[2];
  if (!scenes_ || names != names_) {
    names_ = names;
    build();
  }
  place_.show(*this, dynamic_cast<const TableWindow*>(parentWidget()));
}

void HowToWindow::build() {
  QElapsedTimer timer;
  timer.start();
  // The pictures shown so far keep their scenes until the new page takes their place.
  auto sheet = std::make_unique<SceneSheet>();
  auto scenes =
      std::make_unique<HowToScenes>(playHowToScenes(*sheet, game_.playerNames[1], game_.playerNames[2], game_.table));
  makingMs_ = double(timer.nsecsElapsed()) / 1e6;

  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 12, 16, 16);
  column->setSpacing(8);
  pictures_.clear();
  const auto text = [&](const QString& s) { column->addWidget(paragraph(s, page)); };
  const auto heading = [&](const QString& s) {
    column->addSpacing(10);
    column->addWidget(paragraph(s, page, 1.25, true));
  };
  const auto table = [&](const TableScene& scene) {
    pictures_.push_back(new HowToPicture([&scene](QSize size) { return tablePicture(scene, size); }, page));
    column->addWidget(pictures_.back());
  };

  column->addWidget(paragraph(QCoreApplication::translate("rov", "How to play here"), page, 1.6, true));
  text(QCoreApplication::translate(
      "rov",
      "This window explains the table step by step. It may stay open while you play: the game goes on "
      "beside it. Every picture is drawn by the game itself, from a few fixed hands."));

  heading(QCoreApplication::translate("rov", "1. The cut"));
  text(QCoreApplication::translate(
      "rov",
      "A match starts with the choice of the dealer. Click the covered pack in the middle of the table "
      "twice: the first card goes to the computer, the second to you. The higher card deals (King highest, "
      "Ace lowest); equal cards are cut again. Here the computer has cut, and the pack waits for your click."));
  table(scenes->cut);

  heading(QCoreApplication::translate("rov", "2. Your declaration"));
  text(QCoreApplication::translate(
      "rov",
      "Each player gets twelve cards; eight stay on the table as a pack of five over a pack of three. The "
      "player who does not deal, the adversary, declares first and leads every trick."));
  text(QCoreApplication::translate(
      "rov",
      "When you declare, the list appears right of your hand. For a suit's sum, a straight or a tris or "
      "poker, first click the cards that make it: each one rises, and a second click lowers it. Then click "
      "the entry in the list. Here the five Clubs stand raised for \"1^ same suit\"."));
  table(scenes->declaration);
  text(QCoreApplication::translate(
      "rov",
      "A choice your cards do not support is refused with a beep, and the list waits again. \"Help\" › "
      "\"Adversary\" explains each declaration."));

  heading(QCoreApplication::translate("rov", "3. An exchange after \"White\""));
  text(QCoreApplication::translate(
      "rov",
      "With no Jack, Queen or King in your hand you may declare \"White\": it scores 10 and the pack turns "
      "face up. Click the cards of your hand you want to give away and as many cards of the pack, so that the "
      "same number stands raised in both, then click the red \"OK\" right of your hand. Here three Sevens go "
      "for two Kings and a Queen."));
  table(scenes->exchange);

  heading(QCoreApplication::translate("rov", "4. An answer"));
  text(QCoreApplication::translate(
      "rov",
      "When you deal, the computer declares first, and its box at the top shows what it declared. The list "
      "then offers only the answers that fit; the others read \"-----\". To answer \"Equal\" or \"Not "
      "enough\" to a suit's sum, first raise the cards of your suit, as the six Spades here, then click the "
      "answer. \"Ok\" needs no cards; \"Show\" against a tris or poker needs your own set raised, and against "
      "the Expert's straight a better straight of your own. \"Help\" › "
      "\"Dealer\" explains each answer."));
  table(scenes->answer);

  heading(QCoreApplication::translate("rov", "5. A trick"));
  text(QCoreApplication::translate(
      "rov",
      "The adversary leads every trick. Click a card of your hand to play it. When the computer has led, "
      "you must follow its suit if you can: here it led the Ace of Hearts, so one of your Hearts must go. A "
      "card of another suit is refused with a message naming the suit. The higher card of the led suit takes "
      "the trick."));
  table(scenes->trick);

  heading(QCoreApplication::translate("rov", "6. The result"));
  text(QCoreApplication::translate(
      "rov",
      "After the twelfth trick the result window shows the score table of the match. Its menu \"Partita\" "
      "holds \"Continua\" for the next hand, \"Ripeti ultima mano\" to play the same cards again and \"Nuova "
      "Partita\" for a new match; \"Esci\" ends the game. A game ends at 150 points (the Final game at 220) "
      "when the scores differ."));
  pictures_.push_back(new HowToPicture([kept = sheet.get()](QSize size) { return resultPicture(*kept, size); }, page));
  column->addWidget(pictures_.back());

  heading(QCoreApplication::translate("rov", "From the keyboard"));
  text(QCoreApplication::translate(
      "rov",
      "Left and Right move along your hand (and along the pack during an exchange), Space raises or lowers "
      "the card, and Enter plays it in a trick. Tab moves to the declaration list, where Up, Down and Enter "
      "choose. O confirms an exchange; Enter or Space cuts the pack. In the result window Enter is "
      "\"Continua\" and F2 \"Nuova Partita\", where the window offers it. F1 opens this window, Escape closes "
      "a message box and H asks for a hint."));

  heading(QCoreApplication::translate("rov", "Playing with a screen reader"));
  text(QCoreApplication::translate(
      "rov",
      "With a screen reader running, the game says everything that happens: the cut and who deals, the "
      "deal, each declaration and answer with its value, the cards shown, every card played, who takes "
      "each trick and how many tricks each has, and the result of the hand. A refusal says why. Four keys "
      "ask: C reads your hand by suit, T the trick on the table and the suit led, S the scores of the "
      "game, P the last trick. The result window reads as a table, with the line under it."));
  text(QCoreApplication::translate(
      "rov",
      "One more key, R, says the last sentence again. Where the screen reader does not speak what happens "
      "away from the focus, \"Options\" › \"Speak the game\" has the game say it aloud itself, through the "
      "desktop's speech engine and in the game's language; a refusal cuts in at once. It is off until you "
      "turn it on."));
  column->addStretch(1);

  scroll_->setWidget(page);  // the page shown before, if any, goes with its pictures
  sheet_ = std::move(sheet);
  scenes_ = std::move(scenes);
}

}  // namespace rov
