// "Options > Players' names...": a small dialog with the two names, checked as
// they are typed by the settings file's own test of a name, so that what OK
// writes reads back the same on the next start.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "rules/settings_file.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rov {

struct Game;
class TableWindow;

// Why a name cannot be kept, in the user's language; empty for NameProblem::None.
QString nameProblemText(NameProblem problem);

class NamesDialog final : public QDialog {
 public:
  // names(1..2): the user's and the computer's, prefilled.
  NamesDialog(const std::array<std::string, 3>& names, QWidget* parent);

  // The name in field p (1 the user's, 2 the computer's). A field left as it was
  // gives the name as it came, byte for byte, whatever its encoding.
  std::string name(int p) const;
  // Why the name in field p cannot be kept, shown under it; empty when it can.
  QString problem(int p) const;

  QLineEdit* field(int p) const { return fields_[p]; }
  QPushButton* okButton() const { return ok_; }

 private:
  void check();

  std::array<std::string, 3> given_;
  std::array<QLineEdit*, 3> fields_{};
  std::array<QLabel*, 3> problems_{};
  QPushButton* ok_ = nullptr;
};

// The menu item "menu_names" opens the dialog (one at a time); its OK hands the
// names to changePlayerNames.
void connectNamesDialog(TableWindow& table);

}  // namespace rov
