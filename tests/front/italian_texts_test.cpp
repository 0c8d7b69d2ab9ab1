// The game in Italian: every text whole matches show (the table's prints, boxes,
// list and messages, the result sheet), the help texts, the menus and the windows,
// read under the Italian catalogue, hold no English word of the game's own texts
// and no part left unfilled; the same walk without the catalogue gives the
// English of tests/data/english_texts.txt byte for byte. The texts put together
// from parts are checked against whole Italian sentences.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "base/table_words.h"
#include "front/qt_command_line.h"
#include "front/qt_howto_window.h"
#include "front/qt_result_window.h"
#include "front/qt_statistics_window.h"
#include "front/qt_table_keys.h"
#include "front/qt_table_menus.h"
#include "help/help_texts.h"
#include "rules/trick_rules.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

// Gathers the texts of automatic matches, menus and windows in one Seen and judges them as a set.
// walk() fills it through walkMatches and then walkWindows; whether the texts come out Italian or
// English depends on whether the caller holds an Italian object. One test looks in them for
// leftover English words, another compares them with a kept file, and the rest call the text
// builders directly. The installed translator belongs to the whole application, so an Italian must
// be built before the texts are made.
const QString kCatalogue = QStringLiteral(ROV_TEST_DATA_DIR "/../../translations/rovagnolo_it.ts");
// Read by the English test and, when ROV_WRITE_ENGLISH_TEXTS is set, also overwritten by it.
const std::string kEnglishTexts = ROV_TEST_DATA_DIR "/english_texts.txt";

// Puts the catalogue in force for as long as the object lives.
class Italian {
 public:
  Italian() {
    // The result is kept in a flag because a googletest ASSERT cannot be used in a constructor; a
    // test that depends on the Italian asserts the flag itself.
    loaded = translator_.load(QStringLiteral("rovagnolo_it"), QStringLiteral(ROV_QM_DIR));
    QCoreApplication::installTranslator(&translator_);
  }
  // The body runs before translator_ is destroyed, so the application lets go of a whole object,
  // and later tests in the same process read English again.
  ~Italian() { QCoreApplication::removeTranslator(&translator_); }
  bool loaded = false;
  const QTranslator& translator() const { return translator_; }

 private:
  QTranslator translator_;
};

// Every text the walk meets; the players' names are data the user chose, not texts.
struct Seen {
  // Sorted and without duplicates: neither the order of the walk nor how often a text is met
  // reaches the kept file.
  std::set<std::string> texts;
  // Slots 1 and 2 are the players, as in the game; the Italian test cuts these names out before it
  // looks for English words.
  std::array<std::string, 3> names;
  void keep(const std::string& s) {
    if (!s.empty()) texts.insert(s);
  }
  void keep(const QString& s) { keep(s.toStdString()); }
};

// Reads what the boxes and the list hold at this moment, so it has to be called while the texts
// stand, again and again during play.
void keepBoxes(const Game& g, Seen& seen) {
  for (int p = 1; p <= 2; ++p) {
    seen.keep(g.TxtPlayer[p].text);
    seen.keep(g.TxtPoint[p].text);
  }
  for (const std::string& e : g.List1.entries) seen.keep(e);
}

// Whole matches of the automatic player from a fixed seed, enough of them for every
// kind of declaration and answer, every game of a match and both winners.
void walkMatches(Seen& seen) {
  // The seed decides the play and so the set of texts: another seed can change what the kept
  // English file must hold.
  TestGame t(20270103);
  seen.names = t.game.playerNames;
  // The boxes are read before the automatic player acts, since its move may replace what they say.
  t.waiter.actor = [&] {
    keepBoxes(t.game, seen);
    return autoPlay(t.game, t.sheet);
  };
  // The inner loop normally ends at its break; 60 hands is a ceiling, so a match that never
  // finishes cannot hold the test for ever.
  for (int match = 0; match < 12; ++match) {
    for (int hand = 0; hand < 60; ++hand) {
      // The run below stops when the sheet is visible; left over from the hand before, the flag
      // could stop it before a new hand is played.
      t.sheet.visible = false;
      // A failed ASSERT returns from this function only: the test is marked failed, but walk()
      // still goes on to the windows.
      ASSERT_EQ(t.run([&] { return t.sheet.visible && t.game.takesInput(); }, 400), VirtualWaiter::Outcome::Stopped);
      for (const PrintedText& p : t.sheet.texts) seen.keep(p.text);
      // With Continue disabled there is no further hand, so the match is over and the menu starts
      // the next one.
      if (!t.sheet.enabled(ResultItem::Continue)) break;
      continue_Click(t.game);
    }
    menu_NewGame_Click(t.game);
  }
  // Read once after the last match, unlike the boxes and the sheet, which are read during play.
  for (const PrintedText& p : t.table.texts) seen.keep(p.text);
  for (const std::string& m : t.table.messages) seen.keep(m);
  seen.keep(rulesText(t.table));
  // A fixed version and year keep the English file from changing with a release or the calendar.
  seen.keep(infoText("1.0.0", 2027, t.table));
  seen.keep(titleText(t.table));
  for (const HelpMessage& h : {adversaryHelp(t.table), dealerHelp(0, t.table), dealerHelp(1, t.table),
                               dealerHelp(2, t.table), dealerHelp(3, t.table)}) {
    seen.keep(h.title);
    seen.keep(h.text);
  }
}

void keepMenus(const QList<QAction*>& actions, Seen& seen) {
  for (QAction* a : actions) {
    // The ampersand marks a shortcut letter and would split a word: "Pa&rtita" would be read as
    // "Pa" and "rtita".
    seen.keep(a->text().remove(QLatin1Char('&')));
    if (a->menu()) keepMenus(a->menu()->actions(), seen);
  }
}

void keepWidgets(const QWidget& w, Seen& seen) {
  seen.keep(w.windowTitle());
  // findChildren searches at every depth, so labels inside nested panels are read too.
  for (const QLabel* l : w.findChildren<QLabel*>()) seen.keep(l->text());
  for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) seen.keep(b->text().remove(QLatin1Char('&')));
}

void walkWindows(Seen& seen) {
  QMenuBar bar;
  TableMenus menus(&bar);
  keepMenus(bar.actions(), seen);
  ResultWindow result;
  keepMenus(result.menuBar()->actions(), seen);
  TestGame t;
  StatisticsWindow statistics(t.game);
  keepWidgets(statistics, seen);
  HowToWindow howTo(t.game, nullptr);
  howTo.open();
  keepWidgets(howTo, seen);
  // keepBoxes wants a Game, while a scene carries only its controls, so the same fields are read
  // here one by one.
  for (const TableScene* s : {&howTo.scenes().cut, &howTo.scenes().declaration, &howTo.scenes().exchange,
                              &howTo.scenes().answer, &howTo.scenes().trick}) {
    for (int p = 1; p <= 2; ++p) {
      seen.keep(s->controls.TxtPlayer[p].text);
      seen.keep(s->controls.TxtPoint[p].text);
    }
    for (const std::string& e : s->controls.List1.entries) seen.keep(e);
  }
  howTo.close();
}

Seen walk() {
  Seen seen;
  walkMatches(seen);
  walkWindows(seen);
  return seen;
}

// The words of the catalogue's English texts that none of its Italian texts uses:
// such a word in an Italian text is English left over.
std::set<QString> englishOnlyWords() {
  QFile file(kCatalogue);
  // EXPECT, because ASSERT cannot return from a function with a result. An unreadable catalogue
  // gives an empty set, which the caller's check for "enough" catches.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << kCatalogue.toStdString();
  QXmlStreamReader xml(&file);
  std::set<QString> english, italian;
  // Runs of two letters or more, accented ones included: "l'incontro" gives only "incontro", as
  // the single "l" is dropped.
  const QRegularExpression word(QStringLiteral("[A-Za-zÀ-ÿ]{2,}"));
  const auto words = [&](const QString& text, std::set<QString>& into) {
    for (auto it = word.globalMatch(text); it.hasNext();) into.insert(it.next().captured());
  };
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // Reading the text leaves the reader on the closing tag, still named "source", so the next
    // condition does not take it for a translation.
    if (xml.name() == QLatin1String("source")) words(xml.readElementText(), english);
    // IncludeChildElements takes in plural forms nested in a translation; by default a child
    // element would be an error.
    if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform"))
      words(xml.readElementText(QXmlStreamReader::IncludeChildElements), italian);
  }
  std::set<QString> only;
  // The comparison minds capitals, and a word both languages use is left out, so it is never
  // reported.
  for (const QString& w : english)
    if (!italian.count(w)) only.insert(w);
  return only;
}

TEST(ItalianTexts, EveryTextTheGameShowsIsItalianWithNothingLeftUnfilled) {
  Italian italian;
  ASSERT_TRUE(italian.loaded);
  const Seen seen = walk();
  std::set<QString> english = englishOnlyWords();
  // The design's own Italian says "versione full screen", as Italian often does.
  english.erase(QStringLiteral("full"));
  english.erase(QStringLiteral("screen"));
  // With an empty set no text could be found at fault and the loop below would pass without
  // checking anything.
  ASSERT_TRUE(english.count(QStringLiteral("enough"))) << "the catalogue's English words were read";
  const QRegularExpression word(QStringLiteral("[A-Za-zÀ-ÿ]{2,}"));
  // Qt's places for parts: %1, %2 and so on, and %n for a count.
  const QRegularExpression unfilled(QStringLiteral("%[0-9n]"));
  for (const std::string& text : seen.texts) {
    QString t = QString::fromStdString(text);
    for (int p = 1; p <= 2; ++p) t.replace(QString::fromStdString(seen.names[p]), QString());
    QStringList left;
    for (auto it = word.globalMatch(t); it.hasNext();) {
      const QString w = it.next().captured();
      if (english.count(w)) left << w;
    }
    EXPECT_TRUE(left.isEmpty()) << "English left (" << left.join(QLatin1Char(' ')).toStdString() << ") in: " << text;
    EXPECT_FALSE(t.contains(unfilled)) << "a part left unfilled in: " << text;
  }
  // The walk met the texts it is meant to read, not a table that never got going.
  for (const char* expected : {"Buono", "Non basta", "ONORI", "Vince l'incontro Computer", "Scegli"})
    EXPECT_TRUE(std::any_of(seen.texts.begin(), seen.texts.end(), [&](const std::string& s) {
      // any_of over no texts is false, so a walk that kept nothing fails here, though the loop
      // above had nothing to object to.
      return s.find(expected) != std::string::npos;
    })) << expected;
}

TEST(ItalianTexts, WithoutTheCatalogueTheEnglishIsTheGamesOwnToTheByte) {
  const Seen seen = walk();
  std::ostringstream now;
  // A text may hold line breaks of its own, so a line of two dashes marks where each one ends.
  for (const std::string& text : seen.texts) now << text << "\n--\n";
  std::ifstream file(kEnglishTexts, std::ios::binary);
  std::ostringstream kept;
  kept << file.rdbuf();
  // The old file has been read already, so a run that rewrites it still compares with the old
  // content and can fail; the next run compares with the new.
  if (std::getenv("ROV_WRITE_ENGLISH_TEXTS")) std::ofstream(kEnglishTexts, std::ios::binary) << now.str();
  const std::string a = now.str(), b = kept.str();
  // The four-iterator mismatch stops at the end of the shorter text: "abc" against "ab" gives 2.
  // So the offset never passes the end of either, and both substr calls below stay in range.
  const std::size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
  EXPECT_TRUE(a == b) << "the English texts changed at byte " << at << ": now \"" << a.substr(at, 80) << "\", kept \""
                      << b.substr(std::min(at, b.size()), 80)
                      << "\"; where that is meant, run the test once with ROV_WRITE_ENGLISH_TEXTS=1 and look at "
                         "the file's difference";
}

// Texts put together from numbers, cards and reasons, as an Italian sentence says them.
TEST(ItalianTexts, PartsAgreeWithTheirNumbersAndCards) {
  Italian italian;
  ASSERT_TRUE(italian.loaded);
  TestGame t;
  const Translator& it = t.table;
  // The Queen is feminine in Italian, the King and Jack masculine, so these cards try both "alla
  // Donna" and "al Fante".
  const CardId kingOfHearts = cardOf(13, 1), queenOfHearts = cardOf(12, 1), jackOfClubs = cardOf(11, 3);
  const struct {
    std::string made, english, italian;
  } cases[] = {
      {scoreBoxText(10, 1, it), scoreBoxText(10, 1), "10 onori + 1 punto"},
      {scoreBoxText(1, 2, it), scoreBoxText(1, 2), "1 onore + 2 punti"},
      {honorsText(it, 1), honorsText(english(), 1), "1 onore"},
      {honorsText(it, 0), honorsText(english(), 0), "0 onori"},
      {setText(it, 3, queenOfHearts), setText(english(), 3, queenOfHearts), "Tris di Donne"},
      {setText(it, 4, kingOfHearts), setText(english(), 4, kingOfHearts), "Poker di Re"},
      {straightText(it, QT_TRANSLATE_NOOP("rov", " straight of %1"), 4, queenOfHearts),
       straightText(english(), QT_TRANSLATE_NOOP("rov", " straight of %1"), 4, queenOfHearts), "scala di 4 alla Donna"},
      {straightText(it, QT_TRANSLATE_NOOP("rov", "straight of  %1"), 3, jackOfClubs),
       straightText(english(), QT_TRANSLATE_NOOP("rov", "straight of  %1"), 3, jackOfClubs), "scala di 3 al Fante"},
  };
  // Same order and length as the cases above, since one index serves both. Odd spacing and "1
  // honors" are the exact English expected.
  const char* englishWanted[] = {
      "10 honors  +    1 points", "1 honors  +    2 points", "1 honors", "0 honors", "Tris of Queen", "Poker of King",
      " straight of 4 to Queen",  "straight of  3 to Jack"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].made, cases[i].italian);
    EXPECT_EQ(cases[i].english, englishWanted[i]);
  }

  // A raised card's word agrees with it.
  const auto raised = [&it](CardId c) {
    // The third argument tells apart two catalogue entries with the same English: rank 12 takes
    // the one marked "a Queen" and gives "alzata", rank 13 the plain one and gives "alzato".
    return (ValCarta(c) == 12 ? QCoreApplication::translate("rov", "%1, raised", "a Queen")
                              : QCoreApplication::translate("rov", "%1, raised"))
        .arg(QString::fromStdString(cardName(it, c)))
        .toStdString();
  };
  EXPECT_EQ(raised(kingOfHearts), "Re di Cuori, alzato");
  EXPECT_EQ(raised(queenOfHearts), "Donna di Cuori, alzata");

  // Each file problem inside the sentences that carry it.
  const auto tr = [](const char* s) { return QCoreApplication::translate("rov", s); };
  // The reason is translated by itself and then set into the translated sentence, so its article
  // and verb must fit there. Passing both parts to one arg call keeps a "%2" inside a file name
  // from being filled.
  EXPECT_EQ(tr("cannot read %1: it is %2").arg(QStringLiteral("dati"), tr("not a plain file")).toStdString(),
            "impossibile leggere dati: è un file speciale, non un file normale");
  EXPECT_EQ(tr("cannot write %1: it is %2").arg(QStringLiteral("dati"), tr("a folder")).toStdString(),
            "impossibile scrivere dati: è una cartella");
  EXPECT_EQ(tr("cannot read %1: it is %2").arg(QStringLiteral("dati"), tr("a named pipe")).toStdString(),
            "impossibile leggere dati: è una pipe con nome");
  EXPECT_EQ(tr("Card sound %1 cannot be played (%2): cards are put down in silence.")
                .arg(QStringLiteral("carta.wav"), tr("not a regular file"))
                .toStdString(),
            "Il suono delle carte carta.wav non si può riprodurre (non è un file normale): le carte si posano in "
            "silenzio.");
  EXPECT_EQ(tr("The saved match cannot be resumed (%1). It is kept as %2; a new match starts.")
                .arg(tr("it is cut short"), QStringLiteral("partita.damaged"))
                .toStdString(),
            "L'incontro salvato non può essere ripreso (è troncato). È conservato come partita.damaged; inizia un "
            "nuovo incontro.");
  // The same check for sentences filled by fillPattern, with the table as translator, instead of
  // by Qt's arg.
  const auto fill = [&](const char* s, std::initializer_list<std::string> parts) {
    return fillPattern(it.translated(s), parts);
  };
  EXPECT_EQ(fill("Computer choice file %1: %2; the Classic computer plays.",
                 {"computer", it.translated("holds neither Classic nor Expert")}),
            "File della scelta del computer: non contiene né \"Classic\" né \"Expert\"; gioca il computer Classico.");
}

// A short text under a long title: the box is wide enough for the whole title.
TEST(ItalianTexts, AMessageBoxIsWideEnoughForItsTitle) {
  Italian italian;
  WindowedGame w;
  w.showWindow();
  const HelpMessage help = adversaryHelp(w.window);
  w.window.showMessage(w.window.translated("Repeat, please"), help.title);
  QMessageBox* box = w.window.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  // Lets events run until the box is on screen, so the width read below is that of the box as
  // shown.
  QTRY_VERIFY(box->isVisible());
  QFont bold = box->font();
  // The title is measured in bold, which usually takes more room than the box's own font.
  bold.setBold(true);
  EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + kTitleBarButtonsRoom)
      << box->windowTitle().toStdString();
  box->accept();
}

// --help is read before the application and its translators exist: the translation is given.
TEST(ItalianTexts, HelpOnTheCommandLineIsItalianWithTheCatalogue) {
  Italian italian;
  ASSERT_TRUE(italian.loaded);
  const QStringList help{QStringLiteral("rovagnolo"), QStringLiteral("--help")};
  EXPECT_TRUE(readCommandLine(help, installedToolkitChoices, [&](const char* text) {
                return italian.translator().translate("rov", text);
              }).text.startsWith(QStringLiteral("Uso: rovagnolo")));
  // The catalogue is still installed here, yet English is expected: the language of this text
  // comes from the function passed in, not from the application.
  EXPECT_TRUE(readCommandLine(help).text.startsWith(QStringLiteral("Usage: rovagnolo")));
}

}  // namespace
}  // namespace rov::test
