// The table's keys and the focus outline.
#include "front/qt_table_keys.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include "base/card.h"
#include "base/card_drawing.h"
#include "base/table_words.h"
#include "front/qt_table_view.h"

namespace rov {

namespace {

// An outline over a list entry: a widget of its own over the list's viewport, since the
// list lies over the table's surface; it takes no clicks.
class EntryFrame final : public QWidget {
 public:
  explicit EntryFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Darker than on the table: the list is white.
    p.setPen(QPen(focusOutlineColour().darker(200), 2, Qt::DashLine));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

std::optional<TableKey> tableKey(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Left: return TableKey::Left;
    case Qt::Key_Right: return TableKey::Right;
    case Qt::Key_Up: return TableKey::Up;
    case Qt::Key_Down: return TableKey::Down;
    case Qt::Key_Tab: return e.modifiers() & Qt::ShiftModifier ? TableKey::BackTab : TableKey::Tab;
    case Qt::Key_Backtab: return TableKey::BackTab;
    case Qt::Key_Space: return TableKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TableKey::Enter;
    case Qt::Key_O: return TableKey::Confirm;
    default: return std::nullopt;
  }
}

}  // namespace

TableKeys::TableKeys(TableView& view, QListWidget& list) : QObject(&view), view_(view), list_(list) {
  entryFrame_ = new EntryFrame(list.viewport());
}

bool TableKeys::key(const QKeyEvent& event, const std::function<void(const std::function<void(Game&)>&)>& act) {
  if (event.key() == Qt::Key_F2 && event.modifiers() == Qt::NoModifier) {
    if (onNewMatch) onNewMatch();
    return true;
  }
  const Qt::KeyboardModifiers extra = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const std::optional<TableKey> k = tableKey(event);
  if (!k || extra != Qt::NoModifier) return false;
  shown_ = true;
  act([this, k](Game& g) { focus_ = keyDown(g, focus_, *k); });
  return true;
}

QString TableKeys::spokenName(const Game& g) const {
  using On = KeyFocus::On;
  switch (focus_.on) {
    case On::CentralPack: return QCoreApplication::translate("rov", "The pack, to cut");
    case On::List:
      return QCoreApplication::translate("rov", "Declaration list: %1")
          .arg(QString::fromStdString(g.List1.entries[static_cast<std::size_t>(focus_.row)]));
    case On::Hand:
    case On::Pack: {
      const int c = focusedCard(g, focus_);
      const double rowTop = focus_.on == On::Hand ? userRowY(g) : packRowY(g, focus_.pack);
      QString name = QString::fromStdString(cardName(g.table, c));
      if (focus_.on == On::Pack) name = QCoreApplication::translate("rov", "%1, in the pack").arg(name);
      // The word agrees with the card: Italian says "alzata" of a Queen, "alzato" of the others.
      if (liesLifted(g, c, rowTop))
        name = (ValCarta(c) == 12 ? QCoreApplication::translate("rov", "%1, raised", "a Queen")
                                  : QCoreApplication::translate("rov", "%1, raised"))
                   .arg(name);
      return name;
    }
    case On::Nothing: break;
  }
  return QCoreApplication::translate("rov", "The card table");
}

void TableKeys::apply(const Game& g) {
  focus_ = settled(g, focus_);
  std::optional<QRectF> outline;
  if (shown_)
    if (const std::optional<UnitRect> r = focusPlace(g, focus_)) outline = QRectF(r->x, r->y, r->w, r->h);
  view_.setFocusOutline(outline);

  const bool onEntry = shown_ && focus_.on == KeyFocus::On::List;
  if (onEntry) entryFrame_->setGeometry(list_.visualItemRect(list_.item(focus_.row)));
  entryFrame_->setVisible(onEntry);
  if (onEntry) entryFrame_->raise();

  const QString name = spokenName(g);
  if (view_.accessibleName() != name) {
    view_.setAccessibleName(name);
    QAccessibleEvent changed(&view_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace rov
