// The players' names dialog and its menu item.
#include "front/qt_names_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "front/qt_table_window.h"
#include "options/options.h"

namespace rov {

QString nameProblemText(NameProblem problem) {
  switch (problem) {
    case NameProblem::None: return {};
    case NameProblem::Blank: return QCoreApplication::translate("rov", "A name cannot be empty or blanks only.");
    case NameProblem::ControlCharacter:
      return QCoreApplication::translate("rov", "A name cannot hold a control character such as a tab.");
    case NameProblem::FormatCharacter:
      return QCoreApplication::translate("rov",
                                         "A name cannot hold an invisible character such as a zero-width space.");
    case NameProblem::LineSeparator:
      return QCoreApplication::translate("rov", "A name cannot hold a line or paragraph separator.");
    case NameProblem::TooLong:
      return QCoreApplication::translate("rov", "A name can have at most %1 characters.").arg(kMaxNameLength);
    case NameProblem::CommaAndQuote:
      return QCoreApplication::translate(
          "rov", "A name with a comma cannot hold a double quote: the settings file could not keep it whole.");
    case NameProblem::LeadingBlankAndQuote:
      return QCoreApplication::translate(
          "rov",
          "A name that begins with a blank cannot hold a double quote: the settings file could not keep it whole.");
    case NameProblem::LeadingQuote:
      return QCoreApplication::translate(
          "rov", "A name cannot begin with a double quote: the settings file would read it as a quoted name.");
  }
  return {};
}

NamesDialog::NamesDialog(const std::array<std::string, 3>& names, QWidget* parent) : QDialog(parent), given_(names) {
  setWindowTitle(QCoreApplication::translate("rov", "Players' names"));
  auto* form = new QFormLayout;
  const QString labels[] = {
      {}, QCoreApplication::translate("rov", "&Your name:"), QCoreApplication::translate("rov", "&Computer's name:")};
  for (int p = 1; p <= 2; ++p) {
    fields_[p] = new QLineEdit(QString::fromStdString(names[p]), this);
    fields_[p]->setMinimumWidth(fields_[p]->fontMetrics().averageCharWidth() * 32);
    form->addRow(labels[p], fields_[p]);
    // Why the name above cannot be kept, right under it; hidden while it can.
    problems_[p] = new QLabel(this);
    problems_[p]->setWordWrap(true);
    problems_[p]->setStyleSheet(QStringLiteral("color: #b00000"));
    form->addRow(QString(), problems_[p]);
    connect(fields_[p], &QLineEdit::textChanged, this, [this] { check(); });
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // it grows to show a reason, and shrinks back
  layout->addLayout(form);
  layout->addWidget(buttons);
  check();
}

std::string NamesDialog::name(int p) const {
  const QString text = fields_[p]->text();
  if (text == QString::fromStdString(given_[p])) return given_[p];
  return text.toStdString();
}

QString NamesDialog::problem(int p) const { return problems_[p]->text(); }

void NamesDialog::check() {
  bool fine = true;
  for (int p = 1; p <= 2; ++p) {
    const NameProblem problem = nameProblem(name(p));
    problems_[p]->setText(nameProblemText(problem));
    problems_[p]->setVisible(problem != NameProblem::None);
    fine = fine && problem == NameProblem::None;
  }
  ok_->setEnabled(fine);
}

void connectNamesDialog(TableWindow& table) {
  // The window calls a copy of its handler: the open dialog is shared by the copies.
  auto open = std::make_shared<QPointer<NamesDialog>>();
  table.setHandler("menu_names", [&table, open](Game& g, int) {
    if (*open) {
      (*open)->raise();
      (*open)->activateWindow();
      return;
    }
    auto* dialog = new NamesDialog(g.playerNames, &table);
    *open = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [&table, &g, dialog] {
      changePlayerNames(g, dialog->name(1), dialog->name(2));
      table.applyState();
    });
    dialog->open();
  });
}

}  // namespace rov
