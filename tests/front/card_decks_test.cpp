// The card decks of the machine: every installed deck draws every card of the pack,
// each apart from the others, at small, middle and large sizes; a broken deck is
// refused with its reason, and the dialog never lets one be chosen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <set>

#include "base/card.h"
#include "front/qt_card_art.h"
#include "front/qt_card_decks.h"
#include "front/qt_look_dialog.h"

namespace rov {
namespace {

QSize cardSize(int height) { return QSize(int(height * kCardAspect) / 2 * 2, height); }

TEST(CardDecks, EveryInstalledDeckDrawsEveryCardApartAtEverySize) {
  const std::vector<InstalledDeck> decks = installedDecks();
  if (decks.empty()) GTEST_SKIP() << "no card decks are installed (Debian's kdegames-card-data-kf5 brings them)";
  for (const InstalledDeck& deck : decks) {
    SCOPED_TRACE(deck.folder.toStdString());
    QString reason;
    const auto svg = SvgDeck::load(deck, &reason);
    ASSERT_TRUE(svg) << reason.toStdString();
    EXPECT_FALSE(deck.name.isEmpty());
    for (int height : {40, 110, 400}) {
      CardArt art;
      art.setLook(TableLook{svg, TableLook::kDeckBackStyle, kTableGreen});
      std::set<QByteArray> pictures;
      for (int card = 0; card <= kCards; ++card) {
        const QImage& image = card ? art.face(card, cardSize(height)) : art.back(cardSize(height));
        ASSERT_EQ(image.size(), cardSize(height));
        // Something is drawn, in the middle of the card's place.
        EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0) << card;
        pictures.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
      }
      EXPECT_EQ(pictures.size(), std::size_t(kCards + 1)) << "two cards look the same at " << height << " px";
    }
  }
}

TEST(CardDecks, EachCardIsTheDecksPictureOfItsSuitAndRank) {
  struct Case {
    int rank, suit;
    const char* element;
  };
  const Case cases[] = {{1, Hearts, "1_heart"},     {7, Diamonds, "7_diamond"},  {10, Clubs, "10_club"},
                        {11, Spades, "jack_spade"}, {12, Hearts, "queen_heart"}, {13, Diamonds, "king_diamond"},
                        {9, Spades, "9_spade"},     {8, Clubs, "8_club"}};
  for (const Case& c : cases) EXPECT_EQ(deckElement(cardOf(c.rank, c.suit)), QString::fromLatin1(c.element));
  EXPECT_EQ(deckElement(0), QStringLiteral("back"));
}

// A small deck of the format: one coloured rectangle per card and the back.
QByteArray smallDeck(const QString& leaveOut = {}) {
  QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\">\n";
  for (int card = 0; card <= kCards; ++card) {
    const QString id = deckElement(card);
    if (id == leaveOut) continue;
    svg += QStringLiteral("<rect id=\"%1\" x=\"%2\" y=\"%3\" width=\"40\" height=\"60\" fill=\"#%4\"/>\n")
               .arg(id)
               .arg(card % 8 * 45)
               .arg(card / 8 * 65)
               .arg(0x102030 + card * 0x050301, 6, 16, QLatin1Char('0'))
               .toUtf8();
  }
  return svg + "</svg>\n";
}

QByteArray gzipped(const QByteArray& bytes) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  QByteArray out(int(deflateBound(&z, uLong(bytes.size()))), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = uInt(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(int(z.total_out));
  deflateEnd(&z);
  return out;
}

void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A data folder with a "carddecks/" of good and broken decks, each named for what it is.
struct DeckFolder {
  QTemporaryDir dir;
  QString decks() const { return dir.filePath("carddecks"); }

  QString add(const QString& id, const QString& svgName, bool index = true) {
    const QString folder = QDir(decks()).filePath(id);
    QDir().mkpath(folder);
    if (index)
      put(QDir(folder).filePath("index.desktop"),
          QStringLiteral("[KDE Backdeck]\nName=Deck %1\nName[it]=Mazzo %1\nSVG=%2\nBack=x\n")
              .arg(id, svgName)
              .toUtf8());
    return folder;
  }

  DeckFolder() {
    put(QDir(add("good", "deck.svg")).filePath("deck.svg"), smallDeck());
    put(QDir(add("packed", "deck.svgz")).filePath("deck.svgz"), gzipped(smallDeck()));
    put(QDir(add("missing-card", "deck.svg")).filePath("deck.svg"), smallDeck("queen_spade"));
    put(QDir(add("not-svg", "deck.svg")).filePath("deck.svg"), "This is no picture.\n");
    const QString huge = QDir(add("huge", "deck.svg")).filePath("deck.svg");
    put(huge, smallDeck());
    EXPECT_EQ(::truncate(QFile::encodeName(huge).constData(), 100 * 1024 * 1024), 0);
    EXPECT_EQ(::mkfifo(QFile::encodeName(QDir(add("fifo", "deck.svg")).filePath("deck.svg")).constData(), 0600), 0);
    put(dir.filePath("elsewhere.svg"), smallDeck());
    QFile::link(dir.filePath("elsewhere.svg"), QDir(add("link-out", "deck.svg")).filePath("deck.svg"));
    // A small file that unpacks past any deck's size.
    put(QDir(add("bomb", "deck.svgz")).filePath("deck.svgz"), gzipped(QByteArray(40 * 1024 * 1024, ' ')));
    put(QDir(add("no-index", "deck.svg", false)).filePath("deck.svg"), smallDeck());
    put(QDir(add("escaping-index", "../elsewhere.svg")).filePath("x"), "");
  }

  const InstalledDeck* find(const std::vector<InstalledDeck>& all, const QString& id) const {
    for (const InstalledDeck& d : all)
      if (d.id == id) return &d;
    return nullptr;
  }
};

TEST(CardDecks, ABrokenDeckIsRefusedWithItsReason) {
  DeckFolder folder;
  const std::vector<InstalledDeck> all = installedDecks({folder.dir.path()});
  // The decks with no usable index are not listed at all.
  EXPECT_FALSE(folder.find(all, "no-index"));
  EXPECT_FALSE(folder.find(all, "escaping-index"));
  QString reason;
  EXPECT_FALSE(readDeckIndex(QDir(folder.decks()).filePath("no-index"), &reason));
  EXPECT_TRUE(reason.contains("index.desktop")) << reason.toStdString();

  struct Case {
    const char* id;
    const char* reason;  // a part of the reason; nullptr for a deck that loads
  };
  const Case cases[] = {
      {"good", nullptr},
      {"packed", nullptr},
      {"missing-card", "queen_spade"},
      {"not-svg", "not an SVG"},
      {"huge", "longer than"},
      {"fifo", "named pipe"},
      {"link-out", "link out of the deck's folder"},
      {"bomb", "unpacks to more than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const InstalledDeck* deck = folder.find(all, c.id);
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->name, QStringLiteral("Deck %1").arg(c.id));  // this test runs in English
    reason.clear();
    const auto svg = SvgDeck::load(*deck, &reason);
    if (!c.reason) {
      EXPECT_TRUE(svg) << reason.toStdString();
      continue;
    }
    EXPECT_FALSE(svg);
    EXPECT_TRUE(reason.contains(QString::fromLatin1(c.reason))) << reason.toStdString();
  }
}

TEST(CardDecks, TheDialogNeverTakesABrokenDeck) {
  DeckFolder folder;
  const std::vector<InstalledDeck> all = installedDecks({folder.dir.path()});
  LookDialog dialog(LookChoices{}, all);
  auto* list = dialog.findChild<QListWidget*>("look_decks");
  QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  ASSERT_TRUE(list && ok);
  EXPECT_EQ(dialog.choices(), LookChoices{});  // the game's own deck first, as the file's defaults
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_FALSE(dialog.look().deck);
  for (int row = 1; row < list->count(); ++row) {
    list->setCurrentRow(row);
    const std::string id = dialog.choices().deck;
    SCOPED_TRACE(id);
    const bool usable = id == "good" || id == "packed";
    EXPECT_EQ(ok->isEnabled(), usable);
    EXPECT_EQ(dialog.problem().isEmpty(), usable) << dialog.problem().toStdString();
    if (usable) {
      EXPECT_TRUE(dialog.look().deck);
    }
  }
  // A deck that is gone by the next start is told, and the game's own cards stand in.
  QString reason;
  EXPECT_FALSE(lookOf(LookChoices{"svg-gone", "Deck", "Blue"}, all, &reason));
  EXPECT_TRUE(reason.contains("svg-gone"));
  const auto own = lookOf(LookChoices{"Rovagnolo", "Red", "Blue"}, all, &reason);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->back, 1);
  EXPECT_EQ(own->cloth, clothColour("Blue"));
}

}  // namespace
}  // namespace rov
