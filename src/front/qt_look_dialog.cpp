// The look of the table: the dialog that chooses it, the preview, and the look file
// read at start-up and written on a choice.
#include "front/qt_look_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "base/card.h"
#include "base/game.h"
#include "base/translatable.h"
#include "front/qt_surface.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"

namespace rov {

namespace {

// The names the dialog shows for the file's words.
QString backCaption(std::string_view back) {
  // The last return also catches a word that no test matches: a new entry in kOwnBacks would be
  // listed as "Blue" until it gets a line here.
  if (back == kDeckBack) return QCoreApplication::translate("rov", "The deck's own");
  if (back == "Red") return QCoreApplication::translate("rov", "Red");
  if (back == "Green") return QCoreApplication::translate("rov", "Green");
  if (back == "Black") return QCoreApplication::translate("rov", "Black");
  return QCoreApplication::translate("rov", "Blue");
}

// As with the backs, a cloth without a line of its own is shown as "Green".
QString clothCaption(std::string_view cloth) {
  if (cloth == "Blue") return QCoreApplication::translate("rov", "Blue");
  if (cloth == "Burgundy") return QCoreApplication::translate("rov", "Burgundy");
  if (cloth == "Grey") return QCoreApplication::translate("rov", "Grey");
  return QCoreApplication::translate("rov", "Green");
}

// The style number is the position in kOwnBacks, so the order of that array matters. A word not
// found there, be it kDeckBack or an unknown one, gives the deck's own back; callers must deal
// with that when there is no deck.
int backStyle(std::string_view back) {
  for (std::size_t i = 0; i < kOwnBacks.size(); ++i)
    if (kOwnBacks[i] == back) return int(i);
  return TableLook::kDeckBackStyle;
}

// Points into `decks`, so the result holds only while that vector lives unchanged; null when no
// deck has the id.
const InstalledDeck* findDeck(const std::vector<InstalledDeck>& decks, const QString& id) {
  for (const InstalledDeck& d : decks)
    if (d.id == id) return &d;
  return nullptr;
}

// A failed write is told to the player but undoes nothing: the look is already on the table by
// then.
void writeLook(Game& g, const LookChoices& c) {
  std::string error;
  if (!g.storage.write(kLookFile, formatLookFile(c), &error))
    g.notices.tell(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov", "Cannot write the table's look file %1: %2; the look holds until the game ends.")),
                    {kLookFile, error}));
}

}  // namespace

// Builds the look in the order back, cloth, deck, and then corrects the back if there is no deck
// to supply it. For the game's own deck `decks` is not searched and may be empty.
std::optional<TableLook> lookOf(const LookChoices& choices, const std::vector<InstalledDeck>& decks, QString* reason) {
  TableLook look;
  look.back = backStyle(choices.back);
  look.cloth = clothColour(choices.cloth);
  if (choices.deck != kOwnDeck) {
    const InstalledDeck* deck = findDeck(decks, QString::fromStdString(choices.deck));
    if (!deck) {
      *reason = QCoreApplication::translate("rov", "the card deck \"%1\" is not installed")
                    .arg(QString::fromStdString(choices.deck));
      return std::nullopt;
    }
    look.deck = SvgDeck::load(*deck, reason);
    if (!look.deck) return std::nullopt;
  }
  // Without a loaded deck there is no deck's own back to show, so style 0, the first of kOwnBacks,
  // takes its place. This also covers an unknown back word in the file.
  if (look.back == TableLook::kDeckBackStyle && !look.deck) look.back = 0;
  return look;
}

QImage lookPreview(const TableLook& look, int cardHeight) {
  // Rounded down to an even number of pixels: 77 becomes 76.
  const int cardWidth = int(cardHeight * kCardAspect) / 2 * 2;
  const int gap = cardHeight / 8;
  // Three cards with a gap before, between and after them. For a height of 110 the gap is 13 and
  // the image 136 high.
  QImage image(3 * cardWidth + 4 * gap, cardHeight + 2 * gap, QImage::Format_RGB32);
  image.fill(toQColor(look.cloth));
  // An artist of its own, so that trying out a look leaves the table's cards as they are.
  CardArt art;
  art.setLook(look);
  QPainter p(&image);
  const QSize size(cardWidth, cardHeight);
  p.drawImage(gap, gap, art.face(cardOf(13, Hearts), size));
  p.drawImage(2 * gap + cardWidth, gap, art.face(cardOf(7, Spades), size));
  p.drawImage(3 * gap + 2 * cardWidth, gap, art.back(size));
  return image;
}

// Fills the lists, selects the current choices, and only then connects the signals, so that
// setting up does not run update() for every selection; the one call at the end does it all.
LookDialog::LookDialog(const LookChoices& current, std::vector<InstalledDeck> decks, QWidget* parent)
    : QDialog(parent), decks_(std::move(decks)) {
  setWindowTitle(QCoreApplication::translate("rov", "Card deck and table"));
  setObjectName(QStringLiteral("look_dialog"));
  deckList_ = new QListWidget(this);
  deckList_->setObjectName(QStringLiteral("look_decks"));
  auto* own = new QListWidgetItem(QStringLiteral("Rovagnolo"), deckList_);
  // Each entry keeps the look file's word as its data, apart from the caption shown; choices()
  // reads the data, so translating a caption does not alter what is stored.
  own->setData(Qt::UserRole, QString::fromUtf8(kOwnDeck.data(), qsizetype(kOwnDeck.size())));
  for (const InstalledDeck& d : decks_) {
    auto* item = new QListWidgetItem(d.name, deckList_);
    item->setData(Qt::UserRole, d.id);
  }
  if (decks_.empty()) {
    auto* none = new QListWidgetItem(QCoreApplication::translate("rov", "(no other decks are installed)"), deckList_);
    // Without flags the row can be neither selected nor chosen; it only informs.
    none->setFlags(Qt::NoItemFlags);
  }
  backs_ = new QComboBox(this);
  backs_->setObjectName(QStringLiteral("look_backs"));
  for (std::string_view b : kOwnBacks)
    backs_->addItem(backCaption(b), QString::fromUtf8(b.data(), qsizetype(b.size())));
  // Must stay the last row: update() finds the deck's own back by count() - 1.
  backs_->addItem(backCaption(kDeckBack), QString::fromUtf8(kDeckBack.data(), qsizetype(kDeckBack.size())));
  cloths_ = new QComboBox(this);
  cloths_->setObjectName(QStringLiteral("look_cloths"));
  for (const Cloth& c : kCloths)
    cloths_->addItem(clothCaption(c.name), QString::fromUtf8(c.name.data(), qsizetype(c.name.size())));
  preview_ = new QLabel(this);
  preview_->setAlignment(Qt::AlignCenter);
  problem_ = new QLabel(this);
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("rov", "Card &deck:"), deckList_);
  form->addRow(QCoreApplication::translate("rov", "Card &back:"), backs_);
  form->addRow(QCoreApplication::translate("rov", "&Table:"), cloths_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(preview_);
  layout->addWidget(problem_);
  layout->addWidget(buttons_);

  for (int i = 0; i < deckList_->count(); ++i)
    if (deckList_->item(i)->data(Qt::UserRole).toString().toStdString() == current.deck) deckList_->setCurrentRow(i);
  // A deck that is no longer in the list leaves nothing selected, so the game's own, at row 0, is
  // taken. Likewise findData() gives -1 for an unknown back or cloth, and max() turns that into
  // the first row.
  if (!deckList_->currentItem()) deckList_->setCurrentRow(0);
  backs_->setCurrentIndex(std::max(0, backs_->findData(QString::fromStdString(current.back))));
  cloths_->setCurrentIndex(std::max(0, cloths_->findData(QString::fromStdString(current.cloth))));
  connect(deckList_, &QListWidget::currentRowChanged, this, [this] { update(); });
  connect(backs_, &QComboBox::currentIndexChanged, this, [this] { update(); });
  connect(cloths_, &QComboBox::currentIndexChanged, this, [this] { update(); });
  update();
}

LookChoices LookDialog::choices() const {
  LookChoices c;
  if (const QListWidgetItem* item = deckList_->currentItem())
    c.deck = item->data(Qt::UserRole).toString().toStdString();
  c.back = backs_->currentData().toString().toStdString();
  c.cloth = cloths_->currentData().toString().toStdString();
  return c;
}

QString LookDialog::problem() const { return problem_->text(); }

// Brings the back list, preview, message and OK button in line with the current selection. It
// hides QWidget::update(), so a plain update() in this class calls this one and not a repaint.
void LookDialog::update() {
  const LookChoices c = choices();
  const QString id = QString::fromStdString(c.deck);
  const bool own = c.deck == kOwnDeck;
  // A deck is read and parsed once, when first chosen.
  if (!own && !loaded_.count(id) && !refused_.count(id)) {
    // A failure is remembered as well as a success, so changing the back or cloth does not load a
    // bad deck again.
    QString reason;
    if (const InstalledDeck* deck = findDeck(decks_, id)) {
      if (auto svg = SvgDeck::load(*deck, &reason))
        loaded_.emplace(id, std::move(svg));
      else
        refused_.emplace(id, reason);
    } else {
      refused_.emplace(id, QCoreApplication::translate("rov", "the card deck \"%1\" is not installed").arg(id));
    }
  }
  // "The deck's own" back needs a deck of the machine's.
  const int deckBackRow = backs_->count() - 1;
  // Changing the index sends the signal that calls update() again, inside this call. The inner run
  // finds row 0 and finishes, then this one goes on.
  if (own && backs_->currentIndex() == deckBackRow) backs_->setCurrentIndex(0);
  if (auto* model = qobject_cast<QStandardItemModel*>(backs_->model())) model->item(deckBackRow)->setEnabled(!own);

  const auto refused = refused_.find(id);
  // `look_` keeps the last usable look here; disabling OK is what stops it from being accepted
  // under the wrong deck's name.
  if (refused != refused_.end()) {
    problem_->setText(QCoreApplication::translate("rov", "This deck cannot be used: %1.").arg(refused->second));
    preview_->clear();
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    return;
  }
  problem_->clear();
  TableLook look;
  // at() finds the deck: an id that is neither the game's own nor refused was loaded above, now or
  // earlier.
  look.deck = own ? nullptr : loaded_.at(id);
  // Asked for anew, because `c` was read before the back could be reset to row 0 above.
  look.back = backStyle(choices().back);
  look.cloth = clothColour(c.cloth);
  look_ = look;
  preview_->setPixmap(QPixmap::fromImage(lookPreview(look_, 110)));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(true);
}

namespace {

// The look file's choices at start-up and the look they give; a damaged file, or a
// deck no longer installed or unusable, is told once and the design's look stands in.
LookChoices readLook(Game& g, TableWindow& table) {
  std::string error;
  const auto text = g.storage.read(kLookFile, &error);
  if (!text) return {};  // no choice made yet: the design's look
  const auto choices = parseLookFile(*text);
  if (!choices) {
    g.notices.tell(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov",
                        "The table's look file %1 holds no lines \"Card deck: …\", \"Card back: …\" and \"Table: …\"; "
                        "the game's own cards and the green cloth are used.")),
                    {kLookFile}));
    return {};
  }
  // The default choices need no setLook(): the view is left as it is.
  if (*choices == LookChoices{}) return *choices;
  QString reason;
  const std::vector<InstalledDeck> decks = choices->deck == kOwnDeck ? std::vector<InstalledDeck>{} : installedDecks();
  if (auto look = lookOf(*choices, decks, &reason)) {
    table.view().setLook(std::move(*look));
    return *choices;
  }
  // Only the deck is replaced; the chosen cloth stays, and so does the back unless it was the
  // deck's own. The file is not rewritten, so it still names the missing deck until a choice is
  // accepted in the dialog.
  LookChoices fallback = *choices;
  fallback.deck = kOwnDeck;
  if (fallback.back == kDeckBack) fallback.back = kOwnBacks[0];
  g.notices.tell(fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                                 "rov", "The chosen card deck cannot be used: %1. The game's own cards are used.")),
                             {reason.toStdString()}));
  // An empty list is enough, since the game's own deck is not looked up.
  if (auto look = lookOf(fallback, {}, &reason)) table.view().setLook(std::move(*look));
  return fallback;
}

}  // namespace

// The handler runs long after this function has returned, so the current choices and the pointer
// to the open dialog live in shared pointers that it holds. `g` and `table` are held by reference
// and must outlive it.
void startLook(Game& g, TableWindow& table) {
  auto current = std::make_shared<LookChoices>(readLook(g, table));
  auto open = std::make_shared<QPointer<LookDialog>>();
  table.setHandler("menu_look", [&table, &g, current, open](Game&, int) {
    // One dialog at a time: a second call brings the open one forward. The QPointer turns null by
    // itself when the dialog is deleted.
    if (*open) {
      (*open)->raise();
      (*open)->activateWindow();
      return;
    }
    // The decks are listed afresh at each opening, so one installed while the game runs can be
    // chosen.
    auto* dialog = new LookDialog(*current, installedDecks(), &table);
    *open = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [&table, &g, current, dialog] {
      // The look goes on the table first, and only then are the choices remembered and written.
      table.view().setLook(dialog->look());
      *current = dialog->choices();
      writeLook(g, *current);
    });
    // Returns at once, unlike exec(), so the result arrives through the accepted signal; that is
    // why the dialog is on the heap and deletes itself on closing.
    dialog->open();
  });
}

}  // namespace rov
