// The table's controls: fixed looks of the window's design, everything else
// from the game's control data.
#include "front/qt_table_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <cmath>
#include <functional>

#include "base/colours.h"
#include "front/qt_surface.h"

namespace rov {

QString toDisplayText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

namespace {

void setColours(QWidget* w, Colour background, Colour text, QPalette::ColorRole backgroundRole,
                QPalette::ColorRole textRole) {
  QPalette pal = w->palette();
  pal.setColor(backgroundRole, toQColor(background));
  pal.setColor(textRole, toQColor(text));
  w->setPalette(pal);
}

QLineEdit* makeTextBox(QWidget* parent, Colour background) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setTextMargins(0, 0, 0, 0);
  setColours(box, background, kBlack, QPalette::Base, QPalette::Text);
  box->hide();
  return box;
}

QLabel* makeLabel(QWidget* parent, Colour background, Colour text) {
  auto* label = new QLabel(parent);
  label->setAutoFillBackground(true);
  label->setAlignment(Qt::AlignCenter);
  label->setTextFormat(Qt::PlainText);
  setColours(label, background, text, QPalette::Window, QPalette::WindowText);
  label->hide();
  return label;
}

int pixels(double units, double perUnit) { return int(std::lround(units * perUnit)); }

// Places a control as its box says, grown as grow says while it is shown; one with no
// area is not shown. Its text keeps its proportions and takes the smaller of the two
// scales, as the table's own texts do, so that it fits wherever it fits in the designed
// window. The geometry is set once, and only when it changes.
void place(QWidget* w, const Box& b, double sx, double sy, const std::function<QSize(QSize)>& grow = {}) {
  const int fontPixels = std::max(1, pixels(b.fontSize, std::min(sx, sy)));
  if (w->font().pixelSize() != fontPixels) {
    QFont f = w->font();
    f.setPixelSize(fontPixels);
    w->setFont(f);
  }
  QRect r(pixels(b.left, sx), pixels(b.top, sy), pixels(b.width, sx), pixels(b.height, sy));
  if (grow && b.visible) r.setSize(grow(r.size()));
  if (w->geometry() != r) w->setGeometry(r);
  w->setVisible(b.visible && r.width() > 0 && r.height() > 0);
}

void setLineText(QLineEdit* box, const std::string& text) {
  const QString s = toDisplayText(text);
  if (box->text() != s) box->setText(s);
  box->setCursorPosition(0);  // a text longer than its box shows its beginning
}

// A text box too narrow for its text grows to fit it, away from the edge that
// holds its neighbour: a declaration box leftwards from the centre line, a points
// box rightwards from the declaration box.
void fitText(QLineEdit* box, bool growLeft) {
  const int needed = box->fontMetrics().horizontalAdvance(box->text()) + box->fontMetrics().averageCharWidth();
  QRect r = box->geometry();
  if (box->isHidden() || needed <= r.width()) return;
  if (growLeft)
    r.setLeft(r.right() + 1 - needed);
  else
    r.setWidth(needed);
  box->setGeometry(r);
}

void setLabelText(QLabel* label, const QString& s) {
  if (label->text() != s) label->setText(s);
}
void setLabelText(QLabel* label, const std::string& text) { setLabelText(label, toDisplayText(text)); }

// The title's lines, each centred on its own: the text pads them with blanks of its own.
QString centredLines(const std::string& text) {
  QStringList lines = toDisplayText(text).split(QLatin1Char('\n'));
  for (QString& line : lines) line = line.trimmed();
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

TableControls::TableControls(QWidget* table) : QObject(table) {
  // Created in the order they stack: the help boxes lie over everything.
  const QFont sans(QStringLiteral("DejaVu Sans"));
  for (int p = 1; p <= 2; ++p) {
    player_[p] = makeTextBox(table, kWhite);
    point_[p] = makeTextBox(table, kLightYellow);
    point_[p]->installEventFilter(this);  // a click shows the last trick
  }

  title_ = makeLabel(table, kYellow, kBlack);
  QFont display(QStringLiteral("DejaVu Serif"));
  display.setBold(true);
  title_->setFont(display);
  title_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  title_->installEventFilter(this);

  list_ = new QListWidget(table);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setColours(list_, kWhite, kBlack, QPalette::Base, QPalette::Text);
  for (int i = 0; i < 8; ++i) list_->addItem(QString());
  list_->viewport()->installEventFilter(this);
  list_->hide();

  ok_ = makeLabel(table, kRed, kWhite);
  QFont bold = sans;
  bold.setBold(true);
  ok_->setFont(bold);
  ok_->installEventFilter(this);

  rules_ = new QPlainTextEdit(table);
  rules_->setReadOnly(true);
  rules_->setFocusPolicy(Qt::NoFocus);
  rules_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rules_->setContextMenuPolicy(Qt::NoContextMenu);
  setColours(rules_, kWhite, kBlack, QPalette::Base, QPalette::Text);
  rules_->viewport()->installEventFilter(this);
  rules_->hide();

  info_ = makeLabel(table, kWhite, kBlack);
  info_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  info_->setCursor(Qt::PointingHandCursor);
  info_->installEventFilter(this);

  for (QWidget* w : {static_cast<QWidget*>(player_[1]), static_cast<QWidget*>(player_[2]),
                     static_cast<QWidget*>(point_[1]), static_cast<QWidget*>(point_[2]), static_cast<QWidget*>(list_),
                     static_cast<QWidget*>(ok_), static_cast<QWidget*>(rules_)}) {
    QFont f = sans;
    f.setBold(w == ok_);
    w->setFont(f);
  }
  info_->setFont(sans);
}

void TableControls::greyEntries(const std::array<bool, 8>& greyed) {
  for (int i = 0; i < 8; ++i) {
    if (greyed[i] == greyed_[i]) continue;
    // No colour of its own when not greyed: the entry draws exactly as it always did.
    list_->item(i)->setData(Qt::ForegroundRole, greyed[i] ? QVariant(QColor(0xA0, 0xA0, 0xA0)) : QVariant());
  }
  greyed_ = greyed;
}

void TableControls::apply(const Controls& c, double sx, double sy) {
  for (int p = 1; p <= 2; ++p) {
    setLineText(player_[p], c.TxtPlayer[p].text);
    place(player_[p], c.TxtPlayer[p], sx, sy);
    fitText(player_[p], true);
    setLineText(point_[p], c.TxtPoint[p].text);
    place(point_[p], c.TxtPoint[p], sx, sy);
    fitText(point_[p], false);
  }

  setLabelText(title_, centredLines(c.testo.text));
  place(title_, c.testo, sx, sy);

  for (int i = 0; i < 8; ++i) {
    const QString entry = toDisplayText(c.List1.entries[i]);
    if (list_->item(i)->text() != entry) list_->item(i)->setText(entry);
  }
  {
    const QSignalBlocker block(list_);
    if (list_->currentRow() != c.List1.selected) list_->setCurrentRow(c.List1.selected);
  }
  // The list grows downwards until all eight entries show: its designed height holds
  // only seven at the designed font, and an entry to scroll to is easily missed. It
  // grows rightwards until its longest entry shows whole, which a table wider or
  // narrower than the designed window's shape needs.
  place(list_, c.List1, sx, sy, [this](QSize designed) {
    const int frame = 2 * list_->frameWidth();
    const int high = list_->sizeHintForRow(0) * list_->count() + frame;
    const int wide = list_->sizeHintForColumn(0) + frame;
    return QSize(std::max(designed.width(), wide), std::max(designed.height(), high));
  });

  setLabelText(ok_, c.LblOK.text);
  place(ok_, c.LblOK, sx, sy);

  if (rulesShown_ != c.TxtItaliano.text) {
    rules_->setPlainText(toDisplayText(c.TxtItaliano.text));
    rulesShown_ = c.TxtItaliano.text;
  }
  place(rules_, c.TxtItaliano, sx, sy);

  setLabelText(info_, c.Text3.text);
  place(info_, c.Text3, sx, sy);
  // A box may have been shown again since the others; the help boxes stay in front.
  rules_->raise();
  info_->raise();
}

QWidget* TableControls::widget(const std::string& name, int index) const {
  if (name == "TxtPlayer" && (index == 1 || index == 2)) return player_[index];
  if (name == "TxtPoint" && (index == 1 || index == 2)) return point_[index];
  if (name == "List1") return list_;
  if (name == "LblOK") return ok_;
  if (name == "testo") return title_;
  if (name == "TxtItaliano") return rules_;
  if (name == "Text3") return info_;
  return nullptr;
}

bool TableControls::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (watched == list_->viewport() && press) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = list_->indexAt(mouse->position().toPoint());
    if (onListPressed) onListPressed(at.isValid() ? at.row() : -1);
    return true;  // the game's data decides the selection shown
  }
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (!w->rect().contains(mouse->position().toPoint())) return false;  // released elsewhere
  std::string name;
  if (watched == ok_)
    name = "LblOK";
  else if (watched == title_)
    name = "testo";
  else if (watched == rules_->viewport())
    name = "TxtItaliano";
  else if (watched == info_)
    name = "Text3";
  else if (watched == point_[1] || watched == point_[2])
    name = "TxtPoint";
  if (name.empty() || !onClicked) return false;
  onClicked(name);
  return false;
}

}  // namespace rov
