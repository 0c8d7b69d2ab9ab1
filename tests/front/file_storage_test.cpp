// The user's data files: written whole into a folder made on demand, read
// back byte for byte, and every failure reported in words; and where that
// folder is.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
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
  ASSERT_TRUE(storage.keepAside("partita", &error)) << error;
  EXPECT_FALSE(storage.exists("partita"));
  EXPECT_EQ(storage.read("partita.damaged"), "old");  // over the older one
  ASSERT_TRUE(storage.remove("partita.damaged", &error)) << error;
  EXPECT_FALSE(storage.exists("partita.damaged"));
  EXPECT_TRUE(storage.remove("partita", &error)) << "nothing to remove is no failure";
  EXPECT_FALSE(storage.keepAside("partita", &error));
  EXPECT_NE(error.find("partita"), std::string::npos) << error;

  QFile target(dir.filePath("elsewhere"));
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  target.write("kept");
  target.close();
  ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("linked")));
  ASSERT_TRUE(storage.remove("linked", &error)) << error;
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("linked")) || QFileInfo(dir.filePath("linked")).isSymLink());
  EXPECT_EQ(storage.read("elsewhere"), "kept");

  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  error.clear();
  EXPECT_FALSE(storage.remove("folder", &error));
  EXPECT_NE(error.find("a folder"), std::string::npos) << error;
  EXPECT_FALSE(storage.keepAside("folder", &error));
  EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());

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

TEST(SessionStorage, RemovesAndKeepsAside) {
  SessionStorage storage;
  ASSERT_TRUE(storage.write("partita", "old"));
  ASSERT_TRUE(storage.keepAside("partita"));
  EXPECT_FALSE(storage.exists("partita"));
  EXPECT_EQ(storage.read("partita.damaged"), "old");
  EXPECT_FALSE(storage.keepAside("partita"));
  EXPECT_TRUE(storage.remove("partita.damaged"));
  EXPECT_FALSE(storage.exists("partita.damaged"));
}

// The base-directory rules: a relative path counts as none, and with no home
// there is no folder at all (not the root's .local/share).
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
  QCoreApplication::setOrganizationName(organisation);
  QCoreApplication::setApplicationName(application);
}

}  // namespace
}  // namespace rov
