// The sheet as an accessible table: the canvas is the table, its cells are objects of
// their own made when first asked for and kept while the sheet reads the same.
#include "front/qt_sheet_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>
#include <map>
#include <memory>

namespace rov {

namespace {

// Lets a screen reader walk the painted sheet as a table of numbers with row and column headers.
// exposeSheet() hangs a reading function on the canvas as a property; when Qt asks for the
// canvas's accessible object, sheetFactory() finds that property and makes a SheetTable with the
// function. The table reads the sheet anew at questions about its size, name or children, and
// drops its cells when the reading has changed. The cells hold only their kind and place, and take
// their texts from the table's last reading.
constexpr const char* kReader = "rovSheetReader";

class SheetTable;

// A cell: a number, a row's label (column 0), a column's heading or the outcome line.
class SheetCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  enum class Kind { Number, RowLabel, Heading, Outcome };
  SheetCell(SheetTable& table, Kind kind, int row, int column)
      : table_(table), kind_(kind), row_(row), column_(column) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override {
    switch (kind_) {
      case Kind::Number: return QAccessible::Cell;
      case Kind::RowLabel: return QAccessible::RowHeader;
      case Kind::Heading: return QAccessible::ColumnHeader;
      case Kind::Outcome: return QAccessible::StaticText;
    }
    return QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
  // Only numbers and row labels stand in the grid, so headings and the outcome line offer no cell
  // interface. The cast comes before the pointer turns into void*, because with two base classes
  // the second one lies at another address.
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface && (kind_ == Kind::Number || kind_ == Kind::RowLabel)
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  SheetTable& table_;
  Kind kind_;
  int row_, column_;
};

// The canvas as the table. Column 0 holds the rows' labels; columns 1.. the numbers.
class SheetTable final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  SheetTable(QWidget* w, std::function<SheetReading()> read)
      : QAccessibleWidget(w, QAccessible::Table), read_(std::move(read)) {}
  // The cells hold a reference to this table, so they must go before it does.
  ~SheetTable() override { forget(); }

  // What a cell reads: the sheet as the table last read it (a cell never reads it afresh,
  // since that may replace the cells).
  const SheetReading& cached() const { return reading_; }
  // The sheet as it stands now; when it has changed, the cells of the old reading go.
  const SheetReading& reading() const {
    // Nothing tells the table of a new hand: it finds out by reading again and comparing at each
    // such question. On a change the cells are deleted, so a cell pointer obtained earlier must
    // not be used after a call that comes through here, as rows(), columns() and childCount() do.
    SheetReading now = read_();
    if (now.cells != reading_.cells || now.columns.size() != reading_.columns.size() ||
        outcomeLine(now) != outcomeLine(reading_) || now.caption != reading_.caption) {
      const_cast<SheetTable*>(this)->forget();
      reading_ = std::move(now);
    }
    return reading_;
  }

  // The cell's object, one per place, registered with Qt so that it has an id on the bus.
  QAccessibleInterface* cell(SheetCell::Kind kind, int row, int column) const {
    // The kind is part of the key along with the place. Headings use row -1 and the outcome line
    // -1, -1, so neither can meet a cell of the grid.
    const auto key = std::make_tuple(static_cast<int>(kind), row, column);
    auto it = cells_.find(key);
    if (it == cells_.end()) {
      auto* c = new SheetCell(const_cast<SheetTable&>(*this), kind, row, column);
      QAccessible::registerAccessibleInterface(c);
      it = cells_.emplace(key, c).first;
    }
    return it->second;
  }

  int rows() const { return static_cast<int>(reading().rows.size()); }
  // One more than the reading's columns, for the row labels. An empty reading thus still has one
  // column, and childCount() gives 0 * 1 + 1 + 1 = 2.
  int columns() const { return 1 + static_cast<int>(reading().columns.size()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromStdString(reading().caption);
    if (t == QAccessible::Description)
      return QCoreApplication::translate("rov", "%1. Enter: Continua")
          .arg(QString::fromStdString(outcomeLine(reading())));
    return QAccessibleWidget::text(t);
  }
  // The numbers row by row, then the headings, then the outcome line.
  int childCount() const override { return rows() * columns() + columns() + 1; }
  // With 3 rows and 4 columns of numbers, columns() is 5 and the grid takes indices 0 to 14: child
  // 7 is row 1, column 2. Indices 15 to 19 are the headings, the first of them the nameless one
  // over the row labels, and 20 is the outcome line.
  QAccessibleInterface* child(int i) const override {
    const int grid = rows() * columns();
    if (i < 0 || i >= childCount()) return nullptr;
    if (i < grid) return cellAt(i / columns(), i % columns());
    if (i < grid + columns()) return cell(SheetCell::Kind::Heading, -1, i - grid);
    return cell(SheetCell::Kind::Outcome, -1, -1);
  }
  // Comparing pointers works because cell() returns the same object for a place as long as the
  // reading stands. The search makes the cells it passes that do not exist yet.
  int indexOfChild(const QAccessibleInterface* c) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == c) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rows() || column < 0 || column >= columns()) return nullptr;
    return cell(column == 0 ? SheetCell::Kind::RowLabel : SheetCell::Kind::Number, row, column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    // A heading cell asks for its text through here, so the cached reading is used: a fresh one
    // could delete that very cell in the middle of its call. Column 1 is the reading's column 0,
    // as the labels take the table's column 0.
    const SheetReading& r = cached();
    if (column <= 0 || column > static_cast<int>(r.columns.size())) return {};
    const SheetReading::Column& c = r.columns[static_cast<std::size_t>(column - 1)];
    return QCoreApplication::translate("rov", "Hand %1, %2").arg(c.hand).arg(QString::fromStdString(c.name));
  }
  QString rowDescription(int row) const override {
    const SheetReading& r = cached();
    return row >= 0 && row < static_cast<int>(r.rows.size())
               ? QString::fromStdString(r.rows[static_cast<std::size_t>(row)])
               : QString();
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return columns(); }
  int rowCount() const override { return rows(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // The cells of a reading that has changed go; new ones are made when asked for.
  void forget() {
    // Qt holds the registered objects, so they are deleted through their id, which also takes them
    // out of its register; a plain delete would leave the id pointing at a dead object. The map is
    // emptied afterwards so that cell() makes new ones.
    for (auto& [key, c] : cells_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
    cells_.clear();
  }

  std::function<SheetReading()> read_;
  mutable SheetReading reading_;
  mutable std::map<std::tuple<int, int, int>, QAccessibleInterface*> cells_;
};

QWindow* SheetCell::window() const { return table_.window(); }
QAccessibleInterface* SheetCell::parent() const { return &table_; }
QAccessibleInterface* SheetCell::table() const { return &table_; }
// A cell answers with the whole table's rectangle, and childAt() finds no child by position.
QRect SheetCell::rect() const { return table_.rect(); }

QString SheetCell::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  const SheetReading& r = table_.cached();
  switch (kind_) {
    case Kind::Number:
      // The row is checked first, so cells[0] exists when its length is taken; that length stands
      // for each row's, so the rows must be equally long. The column is at least 1 here, because
      // cellAt() makes a RowLabel for column 0, and column - 1 cannot fall below zero.
      if (row_ >= static_cast<int>(r.cells.size()) || column_ > static_cast<int>(r.cells[0].size())) return {};
      return QString::number(r.cells[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_ - 1)]);
    case Kind::RowLabel: return table_.rowDescription(row_);
    case Kind::Heading: return table_.columnDescription(column_);
    case Kind::Outcome: return QString::fromStdString(outcomeLine(r));
  }
  return {};
}

QList<QAccessibleInterface*> SheetCell::columnHeaderCells() const {
  // The row labels in column 0 have no headers of their own; a number has one heading and one
  // label.
  if (column_ <= 0) return {};
  return {table_.cell(Kind::Heading, -1, column_)};
}
QList<QAccessibleInterface*> SheetCell::rowHeaderCells() const {
  if (column_ <= 0) return {};
  return {table_.cell(Kind::RowLabel, row_, 0)};
}

// Qt offers the factory objects of all sorts. The property marks the right widget, whatever its
// class name, and a null answer leaves the others to Qt's usual handling.
QAccessibleInterface* sheetFactory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  const QVariant reader = w->property(kReader);
  if (!reader.isValid()) return nullptr;
  const auto* read = static_cast<const std::function<SheetReading()>*>(reader.value<void*>());
  // The table takes its own copy of the function, so it does not depend on the one kept with the
  // widget.
  return new SheetTable(w, *read);
}

}  // namespace

void exposeSheet(QWidget& canvas, std::function<SheetReading()> read) {
  // The factory serves the whole program, so it is installed once, at the first call, however many
  // widgets are exposed.
  static const bool installed = [] {
    QAccessible::installFactory(sheetFactory);
    return true;
  }();
  (void)installed;
  // Kept with the widget for as long as it lives.
  auto* kept = new std::function<SheetReading()>(std::move(read));
  // The property holds a bare pointer and frees nothing, so the function is deleted when the
  // widget's destroyed signal comes.
  QObject::connect(&canvas, &QObject::destroyed, [kept] { delete kept; });
  canvas.setProperty(kReader, QVariant::fromValue(static_cast<void*>(kept)));
}

}  // namespace rov
