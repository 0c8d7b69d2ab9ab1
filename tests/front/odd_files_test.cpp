// Damaged and odd things in the place of the user's two files, in a real data
// folder, each met by both readers: the settings as start-up reads them, and
// the deal file as the replay reads it. Nothing blocks, nothing is read whole
// that is not a small plain file, nothing outside the folder is written, a file
// that reads well stays byte for byte as it is, and the user is told of the rest.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "base/random_source.h"
#include "expert/expert.h"
#include "front/qt_storage.h"
#include "options/options.h"
#include "rules/deal_file.h"
#include "support/dev_zero.h"
#include "support/file_snapshot.h"
#include "support/headless_table.h"
#include "support/virtual_waiter.h"

namespace rov {
namespace {

using test::bytesOf;
using test::putFile;
using test::snapshot;

enum class Kind {
  Text,          // a plain file holding the text
  NamedPipe,     // a FIFO
  DeviceLink,    // a link to /dev/zero, which never ends
  HugeFile,      // 1 GiB, sparse
  LinkOut,       // a link to a file holding the text, outside the folder
  LinkIn,        // a link to a file holding the text, inside the folder
  DanglingLink,  // a link to nothing
  Folder,
};

struct OddFile {
  const char* what;
  Kind kind;
  std::string settingsText, dealText;  // what the file holds, where it holds anything
  // The settings reader: the values the game starts with, and what the user is
  // told (nullptr: nothing). A told problem means the file is damaged: it is
  // written again where that is safe (a plain file in the folder) and left as
  // it is elsewhere.
  Settings settings;
  const char* settingsTold;
  // The deal file reader: the pack read back, or the reason it is refused.
  bool dealRead;
  const char* dealRefused;
};

Settings named(int rate, std::string a, std::string b) {
  Settings s;
  s.gameRate = rate;
  s.playerNames = {"", std::move(a), std::move(b)};
  return s;
}

const Pack kPack = [] {
  Pack p{};
  for (int i = 1; i <= 32; ++i) p[i] = static_cast<std::int16_t>(33 - i);
  return p;
}();

const std::string kGood = " 3 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n";
const std::string kDeal = formatDealFile(kPack);

std::string accented(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\xC3\xA0";  // à
  return s;
}

std::string lfCr(std::string text) {
  for (std::size_t i = 0; (i = text.find("\r\n", i)) != std::string::npos; i += 2) text.replace(i, 2, "\n\r");
  return text;
}

// Makes the odd thing under `name` in `folder`; `outside` is a folder of the user's other files.
void make(const OddFile& c, const std::string& text, const QString& folder, const QString& outside, const char* name) {
  const QString path = QDir(folder).filePath(name);
  const QString elsewhere = QDir(outside).filePath(QStringLiteral("notes-") + name);
  const QString beside = QDir(folder).filePath(QStringLiteral("kept-") + name);
  switch (c.kind) {
    case Kind::Text: ASSERT_TRUE(putFile(path, text)); break;
    case Kind::NamedPipe: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Kind::DeviceLink: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); break;
    case Kind::HugeFile: {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30));
      break;
    }
    case Kind::LinkOut: ASSERT_TRUE(putFile(elsewhere, text) && QFile::link(elsewhere, path)); break;
    case Kind::LinkIn: ASSERT_TRUE(putFile(beside, text) && QFile::link(beside, path)); break;
    case Kind::DanglingLink: ASSERT_TRUE(QFile::link(QDir(outside).filePath("gone"), path)); break;
    case Kind::Folder: ASSERT_TRUE(QDir(folder).mkdir(name)); break;
  }
}

struct FolderGame {
  explicit FolderGame(const QString& folder) : storage(folder) {
    g.report = [](const std::string&) {};
  }
  FileStorage storage;
  test::HeadlessTable table;
  test::HeadlessSheet sheet;
  test::VirtualWaiter waiter;
  SeededRandom random{1};
  expert::Expert engine{1};
  Game g{Ports{table, sheet, waiter, storage, random, engine}};
};

// The deal file as the replay reads it: the pack, or why there is none.
std::optional<Pack> readDeal(const Storage& storage, std::string& why) {
  const auto text = storage.read(kDealFile, &why);
  if (!text) return std::nullopt;
  const auto pack = parseDealFile(*text);
  if (!pack) why = "damaged";
  return pack;
}

TEST(OddFiles, BothReadersHoldTheirGroundAndSaySoOnce) {
  const Settings d = kDefaultSettings;
  const std::string pastTheBound = kGood + std::string(kMaxUserFileBytes + 1 - kGood.size(), ' ');
  const std::string atTheBound = kGood + std::string(kMaxUserFileBytes - kGood.size(), ' ');
  const std::string dealAtTheBound = kDeal + std::string(kMaxUserFileBytes - kDeal.size(), ' ');
  const std::string dealPastTheBound = dealAtTheBound + " ";
  std::string dealByCommas;
  for (int i = 1; i <= 32; ++i) dealByCommas += std::to_string(kPack[i]) + (i % 8 ? "," : "\n");
  const std::string notes = "Buy milk.\nCall Anna, about the car.\n";

  const OddFile cases[] = {
      {"a named pipe", Kind::NamedPipe, "", "", d, "named pipe", false, "named pipe"},
      {"a link to an endless device", Kind::DeviceLink, "", "", d, "device", false, "device"},
      {"a 1 GiB file", Kind::HugeFile, "", "", d, "longer than 64 KiB", false, "longer than 64 KiB"},
      {"a byte past 64 KiB", Kind::Text, pastTheBound, dealPastTheBound, d, "longer than 64 KiB", false,
       "longer than 64 KiB"},
      {"64 KiB exactly", Kind::Text, atTheBound, dealAtTheBound, named(3, "Anna", "Bo"), nullptr, true, nullptr},
      {"a link out of the folder to the user's notes", Kind::LinkOut, notes, notes, d, "not a file in the data folder",
       false, "damaged"},
      {"a link out of the folder to good files", Kind::LinkOut, kGood, kDeal, named(3, "Anna", "Bo"), nullptr, true,
       nullptr},
      {"a link inside the folder to a damaged file", Kind::LinkIn, " 9 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n", "7\r\n",
       named(2, "Anna", "Bo"), "game rate 9", false, "damaged"},
      {"a link to nothing", Kind::DanglingLink, "", "", d, "does not exist", false, "does not exist"},
      {"a folder", Kind::Folder, "", "", d, "folder", false, "folder"},
      {"an empty file", Kind::Text, "", "", d, "missing", false, "damaged"},
      {"a byte-order mark", Kind::Text, "\xEF\xBB\xBF" + kGood, "\xEF\xBB\xBF" + kDeal, named(3, "Anna", "Bo"), nullptr,
       true, nullptr},
      {"LF CR line ends", Kind::Text, lfCr(kGood), lfCr(kDeal), named(3, "Anna", "Bo"), nullptr, true, nullptr},
      {"a 33-letter accented name, 66 bytes", Kind::Text, " 3 \r\n 0 \r\n 1 \r\n" + accented(33) + "\r\nBo\r\n",
       dealByCommas, named(3, accented(33), "Bo"), nullptr, true, nullptr},
      {"a name cut at its comma, a quoted one, blanks inside quotes", Kind::Text,
       " 3 \r\n 0 \r\n 1 \r\nRossi, Mario\r\n\"  Bo\"\r\n", dealByCommas, named(3, "Rossi", "  Bo"), nullptr, true,
       nullptr},
      {"a 65-letter accented name", Kind::Text, " 3 \r\n 0 \r\n 1 \r\n\"" + accented(65) + "\"\r\nBo\r\n", "",
       named(3, "Player", "Bo"), "player name 1", false, "damaged"},
  };
  for (const OddFile& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.kind == Kind::DeviceLink && !test::devZeroIsADevice()) {
      std::printf("%s: %s\n", c.what, test::kNoDevZero);
      continue;
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath("Rovagnolo"), outside = home.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(outside));
    make(c, c.settingsText, folder, outside, kSettingsFile);
    make(c, c.dealText, folder, outside, kDealFile);
    const QString settingsPath = QDir(folder).filePath(kSettingsFile);
    const std::string before = snapshot(settingsPath);
    const std::string dealBefore = snapshot(QDir(folder).filePath(kDealFile));

    FolderGame t(folder);
    Set_Read(t.g);
    applySettings(t.g);
    t.g.notices.tableIsUp();
    EXPECT_EQ(formatSettingsFile(currentSettings(t.g)), formatSettingsFile(c.settings));  // readable when it fails
    if (c.settingsTold) {
      ASSERT_EQ(t.table.messages.size(), 1u);
      EXPECT_NE(t.table.messages[0].find(c.settingsTold), std::string::npos) << t.table.messages[0];
      // Damaged: written again where it is a plain file of the folder (or a link to one), else left.
      const bool rewritable = c.kind == Kind::Text || c.kind == Kind::LinkIn || c.kind == Kind::HugeFile;
      if (rewritable) {
        EXPECT_EQ(bytesOf(settingsPath), formatSettingsFile(c.settings));
        EXPECT_EQ(QFileInfo(settingsPath).isSymLink(), c.kind == Kind::LinkIn);
      } else {
        EXPECT_EQ(snapshot(settingsPath), before);
      }
    } else {
      EXPECT_EQ(t.table.messages, std::vector<std::string>{});
      EXPECT_EQ(snapshot(settingsPath), before);  // read well: left byte for byte
    }
    EXPECT_TRUE(t.table.drawing.ops().empty());  // nothing is said on the table itself

    std::string why;
    const auto pack = readDeal(t.storage, why);
    if (c.dealRead) {
      EXPECT_EQ(pack, kPack) << why;
    } else {
      EXPECT_EQ(pack, std::nullopt);
      EXPECT_NE(why.find(c.dealRefused), std::string::npos) << why;
    }
    EXPECT_EQ(snapshot(QDir(folder).filePath(kDealFile)), dealBefore);
  }
}

// A link out of the folder is read but never written through, also when the
// user changes an option or a hand is dealt: the user's other file stays whole
// and the user is told once, however often it comes back.
TEST(OddFiles, NothingOutsideTheFolderIsWrittenThroughALink) {
  QTemporaryDir home;
  const QString folder = home.filePath("Rovagnolo"), notes = home.filePath("notes.txt");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(putFile(notes, kGood));
  ASSERT_TRUE(QFile::link(notes, QDir(folder).filePath(kSettingsFile)));
  FolderGame t(folder);
  Set_Read(t.g);
  t.g.notices.tableIsUp();
  EXPECT_EQ(t.g.gameRate, 3);
  velocita_gioco_Click(t.g, 1);
  velocita_gioco_Click(t.g, 2);
  EXPECT_EQ(t.g.gameRate, 2);  // the choice holds for the session
  EXPECT_EQ(bytesOf(notes), kGood);
  EXPECT_TRUE(QFileInfo(QDir(folder).filePath(kSettingsFile)).isSymLink());
  ASSERT_EQ(t.table.messages.size(), 1u);
  EXPECT_NE(t.table.messages[0].find("not a file in the data folder"), std::string::npos) << t.table.messages[0];

  ASSERT_TRUE(QFile::link(notes, QDir(folder).filePath(kDealFile)));
  std::string error;
  EXPECT_FALSE(t.storage.write(kDealFile, kDeal, &error));
  EXPECT_NE(error.find("notes.txt"), std::string::npos) << error;
  EXPECT_EQ(bytesOf(notes), kGood);
}

}  // namespace
}  // namespace rov
