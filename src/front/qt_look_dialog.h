// "Options" › "Card deck and table…": a small dialog to choose the card deck (the
// game's own or one installed on the machine, each shown by a court and a pip card),
// the back and the cloth, beside the design's look, which stays the default. The
// choice is kept in the look file and comes back at the next start.
#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <vector>

#include "front/qt_card_art.h"
#include "front/qt_card_decks.h"
#include "options/look_option.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace rov {

struct Game;
class TableWindow;

// The look the choices name, with the deck loaded; nothing (and the reason) when the
// chosen deck is not installed or cannot be used.
std::optional<TableLook> lookOf(const LookChoices& choices, const std::vector<InstalledDeck>& decks, QString* reason);

// A picture of King of Hearts, Seven of Spades and the back on the cloth, cards
// `cardHeight` pixels high.
QImage lookPreview(const TableLook& look, int cardHeight);

class LookDialog final : public QDialog {
 public:
  LookDialog(const LookChoices& current, std::vector<InstalledDeck> decks, QWidget* parent = nullptr);

  LookChoices choices() const;
  // The look chosen, loaded; valid while OK is enabled.
  const TableLook& look() const { return look_; }
  // Why the chosen deck cannot be used; empty when it can.
  QString problem() const;

 private:
  void update();

  std::vector<InstalledDeck> decks_;
  std::map<QString, std::shared_ptr<const SvgDeck>> loaded_;
  std::map<QString, QString> refused_;
  TableLook look_;
  QListWidget* deckList_;
  QComboBox* backs_;
  QComboBox* cloths_;
  QLabel* preview_;
  QLabel* problem_;
  QDialogButtonBox* buttons_;
};

// Reads the look file at start-up and shows the table in it (a damaged file, or a deck
// no longer installed or unusable, is told once and the design's look is used), and
// connects "menu_look" to the dialog, whose choice is shown at once and kept in the file.
void startLook(Game& g, TableWindow& table);

}  // namespace rov
