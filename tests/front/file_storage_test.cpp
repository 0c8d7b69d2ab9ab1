// The user's data files: written whole into a folder made on demand, read
// back byte for byte, and every failure reported in words; and where that
// folder is.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/storage.h"

#include "front/qt_storage.h"

namespace rov {
namespace {

TEST(FileStorage, WritesWholeFilesIntoAFolderItCreatesAndReadsThemBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FileStorage storage(dir.filePath("Ostravel/Rovagnolo"));
  const std::string deal = " 7 \r\n 32 \r\n";
  std::string error;
  ASSERT_TRUE(storage.write("dati", deal, &error)) << error;
  EXPECT_EQ(storage.read("dati", &error), deal);
  ASSERT_TRUE(storage.write("dati", "1\r\n", &error)) << error;  // a rewrite replaces the whole file
  EXPECT_EQ(storage.read("dati"), "1\r\n");
  EXPECT_EQ(QDir(storage.folder()).entryList(QDir::Files), QStringList({"dati"}));  // no temporary left
}

TEST(FileStorage, FailuresSayWhatAndWhere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FileStorage storage(dir.path());
  std::string error;
  EXPECT_EQ(storage.read("rovaset.osv", &error), std::nullopt);
  EXPECT_NE(error.find("rovaset.osv"), std::string::npos) << error;
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;

  // A folder that cannot be made: a plain file stands where it should be.
  QFile blocker(dir.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  FileStorage blocked(dir.filePath("blocked/Rovagnolo"));
  error.clear();
  EXPECT_FALSE(blocked.write("dati", "x", &error));
  EXPECT_NE(error.find("cannot create the folder"), std::string::npos) << error;
  EXPECT_FALSE(blocked.write("dati", "x"));  // no error text asked for: still no crash
}

// Removing and keeping aside touch the name alone: a link goes, never its target; a
// folder or a pipe stays; a read-only folder gives a reason and loses nothing.
TEST(FileStorage, RemovesAndKeepsAsideOnlyPlainFilesAndLinks) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FileStorage storage(dir.path());
  std::string error;
  ASSERT_TRUE(storage.write("partita", "old"));
  ASSERT_TRUE(storage.write("partita.damaged", "older"));
  EXPECT_EQ(storage.keepAside("partita", &error), "partita.damaged.2") << error;
  EXPECT_FALSE(storage.exists("partita"));
  EXPECT_EQ(storage.read("partita.damaged.2"), "old");
  EXPECT_EQ(storage.read("partita.damaged"), "older");  // the older one stays
  ASSERT_TRUE(storage.remove("partita.damaged", &error)) << error;
  ASSERT_TRUE(storage.remove("partita.damaged.2", &error)) << error;
  EXPECT_FALSE(storage.exists("partita.damaged"));
  EXPECT_TRUE(storage.remove("partita", &error)) << "nothing to remove is no failure";
  EXPECT_FALSE(storage.keepAside("partita", &error));
  EXPECT_NE(error.find("partita"), std::string::npos) << error;

  QFile target(dir.filePath("computer"));
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  target.write("kept");
  target.close();
  ASSERT_TRUE(QFile::link(dir.filePath("computer"), dir.filePath("dati")));
  ASSERT_TRUE(storage.remove("dati", &error)) << error;
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("dati")) || QFileInfo(dir.filePath("dati")).isSymLink());
  EXPECT_EQ(storage.read("computer"), "kept");

  ASSERT_TRUE(QDir(dir.path()).mkdir("statistics"));
  error.clear();
  EXPECT_FALSE(storage.remove("statistics", &error));
  EXPECT_NE(error.find("a folder"), std::string::npos) << error;
  EXPECT_FALSE(storage.keepAside("statistics", &error));
  EXPECT_TRUE(QFileInfo(dir.filePath("statistics")).isDir());

  ASSERT_TRUE(storage.write("partita", "x"));
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  if (::geteuid() != 0) {  // the superuser writes into any folder
    error.clear();
    EXPECT_FALSE(storage.remove("partita", &error));
    EXPECT_NE(error.find("cannot remove"), std::string::npos) << error;
    EXPECT_FALSE(storage.keepAside("partita", &error));
    EXPECT_EQ(storage.read("partita"), "x");
  }
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every kept-aside copy stays, numbered in the order they were made, up to the bound;
// past it the oldest goes first. Both storages number alike.
TEST(KeptAside, CopiesAreNumberedAndTheOldestGoesFirst) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FileStorage files(dir.path());
  SessionStorage session;
  for (Storage* storage : {static_cast<Storage*>(&files), static_cast<Storage*>(&session)}) {
    std::vector<std::string> kept;
    for (int i = 1; i <= kKeptAsideCopies + 2; ++i) {
      ASSERT_TRUE(storage->write("partita", "match " + std::to_string(i)));
      std::string error;
      const auto name = storage->keepAside("partita", &error);
      ASSERT_TRUE(name) << error;
      kept.push_back(*name);
      EXPECT_FALSE(storage->exists("partita"));
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"partita.damaged", "partita.damaged.2", "partita.damaged.3",
                                              "partita.damaged.4", "partita.damaged.5", "partita.damaged.5",
                                              "partita.damaged.5"}));
    for (int n = 1; n <= kKeptAsideCopies; ++n)  // the first two went, the others moved down
      EXPECT_EQ(storage->read(asideName("partita", n)), "match " + std::to_string(n + 2));
    EXPECT_FALSE(storage->keepAside("partita"));
  }
}

// The storage takes only the names of the program's files, each in its own folder.
TEST(FileStorage, RefusesANameThatIsNoFileOfTheGame) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FileStorage data(dir.path()), config(dir.path(), FileFolder::UserConfig),
      shipped(dir.path(), FileFolder::ProgramData);
  for (const char* name : {"notes.txt", "../dati", "partita.damaged.9", "dati.damaged", "Rovagnolo.conf"}) {
    std::string error;
    EXPECT_FALSE(data.write(name, "x", &error)) << name;
    EXPECT_NE(error.find("no file named"), std::string::npos) << error;
    EXPECT_FALSE(data.read(name)) << name;
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("notes.txt")));
  EXPECT_TRUE(config.write("Rovagnolo.conf", "[geometry]\n"));
  EXPECT_FALSE(config.write("dati", "x"));
  std::string error;
  EXPECT_FALSE(shipped.write("rovaset.osv", "x", &error));  // shipped content is only read
  EXPECT_NE(error.find("never writes"), std::string::npos) << error;
}

// The base-directory rules: a relative path counts as none, and with no home
// there is no folder at all (not the root's .local/share or /.config).
TEST(UserDataFolder, FollowsTheBaseDirectoryRules) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString organisation = QCoreApplication::organizationName(), application = QCoreApplication::applicationName();
  QCoreApplication::setOrganizationName("Ostravel");
  QCoreApplication::setApplicationName("Rovagnolo");
  const struct {
    const char* what;
    QString xdgDataHome, home;
    std::optional<QString> folder;
  } cases[] = {
      {"XDG_DATA_HOME first", "/srv/data", home.path(), "/srv/data/Ostravel/Rovagnolo"},
      {"else HOME's .local/share", "", home.path(), home.filePath(".local/share/Ostravel/Rovagnolo")},
      {"a relative XDG_DATA_HOME is ignored", "data", home.path(), home.filePath(".local/share/Ostravel/Rovagnolo")},
      {"both unset", "", "", std::nullopt},
      {"a relative HOME", "", "home", std::nullopt},
      {"a HOME that is no folder", "", home.filePath("gone"), std::nullopt},
      {"a relative XDG_DATA_HOME and no HOME", "data", "", std::nullopt},
      {"XDG_DATA_HOME alone", "/srv/data/", "", "/srv/data/Ostravel/Rovagnolo"},
  };
  for (const auto& c : cases) EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.folder) << c.what;
  // The config folder by the same rules, under .config.
  const struct {
    const char* what;
    QString xdgConfigHome, home;
    std::optional<QString> folder;
  } configCases[] = {
      {"XDG_CONFIG_HOME first", "/srv/config", home.path(), "/srv/config/Ostravel"},
      {"else HOME's .config", "", home.path(), home.filePath(".config/Ostravel")},
      {"a relative XDG_CONFIG_HOME is ignored", "config", home.path(), home.filePath(".config/Ostravel")},
      {"both unset: no folder, not /.config", "", "", std::nullopt},
      {"a HOME that is no folder", "", home.filePath("gone"), std::nullopt},
      {"a relative XDG_CONFIG_HOME and no HOME", "config", "", std::nullopt},
  };
  for (const auto& c : configCases) EXPECT_EQ(userConfigFolder(c.xdgConfigHome, c.home), c.folder) << c.what;
  QCoreApplication::setOrganizationName(organisation);
  QCoreApplication::setApplicationName(application);
}

}  // namespace
}  // namespace rov

namespace rov {
namespace {

// What a write cut off by a kill leaves, a temporary of the program's own pattern, goes at
// the next start; nothing else of the folder does, nor a temporary another running game
// may be writing right now.
TEST(FileStorage, RemovesOnlyItsOwnStaleTemporaries) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto make = [&](const char* name, bool stale) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    if (stale)
      f.open(QIODevice::ReadWrite),
          f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  };
  make("rovaset.osv.AbC123", true);
  make("partita.x1y2z3", true);
  make("dati.QWERTY", false);       // being written by another game
  make("notes.txt.AbC123", true);   // not the game's
  make("rovaset.osv.AbC12", true);  // not its pattern
  make("rovaset.osv.AbC12-", true);
  make("partita.damaged", true);
  ASSERT_TRUE(QDir(dir.path()).mkdir("statistics.abcdef"));
  ASSERT_TRUE(QFile::link(dir.filePath("notes.txt.AbC123"), dir.filePath("guidance.abcdef")));
  FileStorage storage(dir.path());
  EXPECT_EQ(storage.removeStaleTemporaries(), 2);
  EXPECT_EQ(
      QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name),
      QStringList({"dati.QWERTY", "guidance.abcdef", "notes.txt.AbC123", "partita.damaged", "rovaset.osv.AbC12",
                   "rovaset.osv.AbC12-", "statistics.abcdef"}));
  FileStorage config(dir.path(), FileFolder::UserConfig);  // another folder's files are not its own
  EXPECT_EQ(config.removeStaleTemporaries(), 0);
}

}  // namespace
}  // namespace rov
