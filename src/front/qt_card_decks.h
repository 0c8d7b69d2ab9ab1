// The card decks installed on the machine in the desktop's card-deck format: a folder
// under a data folder's "carddecks/" holding an "index.desktop" (a [KDE Backdeck]
// group: the deck's name, translated, and its SVG file) and the SVG, plain or
// compressed, with one element per card ("1_heart", "7_club", "king_spade", "back").
// Every file is read by the project's file rules and handed to Qt SVG as bytes, so a
// pipe, a device, a link out of the deck's folder or a huge file is refused, never
// opened or read whole.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace rov {

struct InstalledDeck {
  QString id;      // its folder's name, e.g. "svg-standard": what the look file keeps
  QString name;    // its name in the user's language, e.g. "Standard"
  QString folder;  // the folder's path
  QString svg;     // the SVG file's name in the folder
};

// The deck an index file describes, or nothing with the reason.
std::optional<InstalledDeck> readDeckIndex(const QString& folder, QString* reason);

// Every deck under "carddecks/" of the given data folders (the system's, by default),
// by name; where two folders hold a deck of one id, the first wins. A folder whose
// index cannot be read is left out.
std::vector<InstalledDeck> installedDecks(const QStringList& dataFolders);
std::vector<InstalledDeck> installedDecks();

// The SVG element of a card (1..32) in the format; "back" for 0.
QString deckElement(int cardId);

// A deck's pictures, parsed once.
class SvgDeck {
 public:
  ~SvgDeck();
  // The deck's SVG, read, parsed and checked to hold every card of the pack and a back;
  // nothing with the reason when it does not.
  static std::shared_ptr<const SvgDeck> load(const InstalledDeck& deck, QString* reason);

  const InstalledDeck& deck() const { return deck_; }
  // Paints a card (1..32) or the back (0) into r, keeping the deck's own proportions, centred.
  void paint(QPainter& p, const QRectF& r, int cardId) const;

 private:
  SvgDeck(InstalledDeck deck, std::unique_ptr<QSvgRenderer> renderer);
  InstalledDeck deck_;
  std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace rov
