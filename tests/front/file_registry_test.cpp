// Every file of the registry against the same hostile cases: what stands in its place
// (a pipe, a link out of the folder or to a device, a dangling link, a folder, a huge
// sparse file, a byte past its bound, an empty file, odd line ends, no right to read)
// and what may happen while it is written (a full disk, a kill at each step). Nothing
// blocks, nothing is read past its bound, nothing outside its folder is written, and
// an interrupted write leaves the old file whole. A name the program uses without an
// entry fails here too.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "base/file_registry.h"
#include "base/game.h"
#include "front/qt_storage.h"
#include "front/qt_window_geometry.h"
#include "options/computer_option.h"
#include "options/guidance_option.h"
#include "rules/statistics_file.h"
#include "scoring/match_keeping.h"
#include "support/file_snapshot.h"

namespace rov {
namespace {

using test::bytesOf;
using test::putFile;
using test::snapshot;

// A name the entry stands for ("music/*.mid" stands for any piece).
std::string sampleName(const RegisteredFile& f) {
  std::string name(f.name);
  if (const auto star = name.find('*'); star != std::string::npos) name.replace(star, 1, "piece");
  return name;
}

// A file's folder for the test, with the user's other files beside it.
struct Place {
  explicit Place(const RegisteredFile& f) : entry(f), name(sampleName(f)) {
    folder = home.filePath("folder");
    outside = home.filePath("elsewhere");
    QDir().mkpath(QFileInfo(QDir(folder).filePath(QString::fromStdString(name))).path());
    QDir().mkpath(outside);
  }
  QString path() const { return QDir(folder).filePath(QString::fromStdString(name)); }
  QString other(const char* file) const { return QDir(outside).filePath(file); }
  FileStorage storage() const { return FileStorage(folder, entry.folder); }
  QTemporaryDir home;
  const RegisteredFile& entry;
  std::string name;
  QString folder, outside;
};

enum class Read { Bytes, Refused };

struct HostileCase {
  const char* what;
  // Puts the case in the file's place.
  std::function<bool(const Place&)> make;
  Read read;
  const char* readReason;  // part of the refusal's reason
  bool writeTaken;         // a write of a written file goes through
  bool leadsOut = false;   // a link out of the folder: refused where links are read only inside it
};

const std::string kText = "kept bytes\r\n";

TEST(FileRegistry, EveryFileHoldsItsGroundAgainstEveryHostileCase) {
  const auto sized = [](std::size_t n) {
    return [n](const Place& p) { return putFile(p.path(), std::string(n, 'x')); };
  };
  const std::vector<HostileCase> cases = {
      {"a named pipe", [](const Place& p) { return ::mkfifo(QFile::encodeName(p.path()).constData(), 0600) == 0; },
       Read::Refused, "named pipe", false},
      {"a link out of the folder to the user's notes",
       [](const Place& p) { return putFile(p.other("notes"), kText) && QFile::link(p.other("notes"), p.path()); },
       Read::Bytes, nullptr, false, true},
      {"a link to a device", [](const Place& p) { return QFile::link("/dev/zero", p.path()); }, Read::Refused, "device",
       false, true},
      {"a dangling link", [](const Place& p) { return QFile::link(p.other("gone"), p.path()); }, Read::Refused,
       "does not exist", false, true},
      {"a folder", [](const Place& p) { return QDir().mkdir(p.path()); }, Read::Refused, "folder", false},
      {"a 1 GiB sparse file",
       [](const Place& p) {
         QFile f(p.path());
         return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30);
       },
       Read::Refused, "longer than", true},
      {"a byte past its bound", nullptr, Read::Refused, "longer than", true},
      {"its bound exactly", nullptr, Read::Bytes, nullptr, true},
      {"an empty file", sized(0), Read::Bytes, nullptr, true},
      {"a byte-order mark", [](const Place& p) { return putFile(p.path(), "\xEF\xBB\xBF" + kText); }, Read::Bytes,
       nullptr, true},
      {"LF CR line ends", [](const Place& p) { return putFile(p.path(), "kept\n\rbytes\n\r"); }, Read::Bytes, nullptr,
       true},
      {"a link inside the folder",
       [](const Place& p) {
         const QString beside = p.path() + ".mine";
         return putFile(beside, kText) && QFile::link(beside, p.path());
       },
       Read::Bytes, nullptr, true},
  };
  for (const RegisteredFile& entry : kRegisteredFiles) {
    for (const HostileCase& c : cases) {
      SCOPED_TRACE(std::string(entry.name) + ": " + c.what);
      Place p(entry);
      ASSERT_TRUE(p.home.isValid());
      const std::size_t bound = entry.maxBytes;
      std::function<bool(const Place&)> make = c.make;
      if (!make)
        make = [&](const Place& q) { return putFile(q.path(), std::string(bound + (c.read == Read::Refused), 'x')); };
      ASSERT_TRUE(make(p));
      const std::string before = snapshot(p.path());
      const std::string notesBefore = snapshot(p.other("notes"));
      FileStorage storage = p.storage();

      const bool refusedOut = c.leadsOut && linksReadOnlyInside(entry.folder);
      const Read expected = refusedOut ? Read::Refused : c.read;
      const char* reason = refusedOut ? "is a link out of the deck's folder" : c.readReason;
      std::string error;
      const auto read = storage.read(p.name, &error);
      if (expected == Read::Bytes) {
        ASSERT_TRUE(read) << error;
        const QFileInfo info(p.path());
        EXPECT_EQ(*read, bytesOf(info.isSymLink() ? info.symLinkTarget() : p.path()));  // byte for byte, no more
      } else {
        EXPECT_FALSE(read);
        EXPECT_NE(error.find(reason), std::string::npos) << error;
      }
      EXPECT_EQ(snapshot(p.path()), before) << "reading changes nothing";

      error.clear();
      const bool written = storage.write(p.name, "new\r\n", &error);
      if (!entry.written) {
        EXPECT_FALSE(written);  // shipped content is never written
        EXPECT_EQ(snapshot(p.path()), before);
      } else if (c.writeTaken) {
        EXPECT_TRUE(written) << error;
        const QFileInfo info(p.path());
        EXPECT_EQ(bytesOf(p.path()), "new\r\n");
        EXPECT_EQ(info.isSymLink(), before.rfind("link", 0) == 0) << "a link inside the folder stays a link";
      } else {
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(snapshot(p.path()), before);
      }
      EXPECT_EQ(snapshot(p.other("notes")), notesBefore) << "nothing outside the folder is written";
      EXPECT_EQ(snapshot(p.other("gone")), "nothing");
      // No temporary is left beside it, whatever happened.
      for (const QString& left : QDir(QFileInfo(p.path()).path())
                                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
        EXPECT_FALSE(isTemporaryOf(QFile::encodeName(left).toStdString(), QFileInfo(p.path()).fileName().toStdString()))
            << left.toStdString();
    }
  }
}

// A file the program may not read is refused with its reason. The superuser reads any
// file: the reading is then done by a child that has given up the superuser's rights.
TEST(FileRegistry, AFileWithoutTheRightToReadItIsRefusedWithItsReason) {
  for (const RegisteredFile& entry : kRegisteredFiles) {
    SCOPED_TRACE(std::string(entry.name));
    Place p(entry);
    ASSERT_TRUE(putFile(p.path(), kText));
    ASSERT_TRUE(QFile::setPermissions(p.path(), QFileDevice::WriteOwner));
    const auto refused = [&p] {
      std::string error;
      return !p.storage().read(p.name, &error) && error.find("Permission denied") != std::string::npos;
    };
    if (::geteuid() != 0) {
      EXPECT_TRUE(refused());
      continue;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;  // nobody
      ::_exit(!dropped ? 2 : refused() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
}

// A write ended by a kill at each of its steps: before the rename the old file is whole,
// after it the new one; the temporary it leaves goes at the next start.
TEST(FileRegistry, AWriteKilledAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
  using Step = FileStorage::WriteStep;
  for (const RegisteredFile& entry : kRegisteredFiles) {
    if (!entry.written) continue;
    for (const Step killedAt : {Step::Created, Step::Written, Step::Synced, Step::Renamed}) {
      SCOPED_TRACE(std::string(entry.name) + ", killed at step " + std::to_string(int(killedAt)));
      Place p(entry);
      ASSERT_TRUE(putFile(p.path(), kText));
      const std::string fresh(entry.maxBytes, 'n');  // as long as the file may be
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        FileStorage storage = p.storage();
        storage.onWriteStep = [killedAt](Step s) {
          if (s == killedAt) ::kill(::getpid(), SIGKILL);
        };
        storage.write(p.name, fresh);
        ::_exit(3);  // never reached: the kill came first
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
      EXPECT_EQ(bytesOf(p.path()), killedAt == Step::Renamed ? fresh : kText);
      FileStorage next = p.storage();
      EXPECT_EQ(next.removeStaleTemporaries(std::chrono::seconds(0)), killedAt == Step::Renamed ? 0 : 1);
      EXPECT_EQ(QDir(p.folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                QStringList{QString::fromStdString(p.name)});
    }
  }
}

// A full disk while each written file is written: refused with its reason, the old file
// whole, no temporary left. Mounting a small file system needs the right to (root, as in CI).
TEST(FileRegistry, AFullDiskDuringAWriteLeavesTheOldFileWhole) {
  for (const RegisteredFile& entry : kRegisteredFiles) {
    if (!entry.written) continue;
    SCOPED_TRACE(std::string(entry.name));
    Place p(entry);
    const QByteArray where = QFile::encodeName(p.folder);
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=65536,mode=0755") != 0)
      GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno) << ")";
    struct Unmount {
      QByteArray where;
      ~Unmount() { ::umount2(where.constData(), MNT_DETACH); }
    } unmount{where};
    ASSERT_TRUE(putFile(p.path(), kText));
    // Fill what is left.
    {
      QFile filler(QDir(p.folder).filePath("filler"));
      ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray page(4096, 'x');
      while (filler.write(page) == page.size()) {
      }
    }
    std::string error;
    EXPECT_FALSE(p.storage().write(p.name, std::string(entry.maxBytes, 'n'), &error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(bytesOf(p.path()), kText);
    EXPECT_EQ(QDir(p.folder).entryList(QDir::Files).size(), 2) << "the file and the filler only";
  }
}

// The names the program opens are the registry's, each in its folder: a file added to
// the program without an entry is refused by the storage and fails here.
TEST(FileRegistry, EveryNameTheProgramUsesHasAnEntry) {
  const struct {
    const char* name;
    FileFolder folder;
  } used[] = {
      {kSettingsFile, FileFolder::UserData},       {kDealFile, FileFolder::UserData},
      {kSavedMatchFile, FileFolder::UserData},     {kStatisticsFile, FileFolder::UserData},
      {kComputerFile, FileFolder::UserData},       {kGuidanceFile, FileFolder::UserData},
      {kWindowRecordFile, FileFolder::UserConfig}, {kSettingsFile, FileFolder::ProgramData},
      {"carta.wav", FileFolder::ProgramData},      {"music/Monk - Abide with me.mid", FileFolder::ProgramData},
  };
  for (const auto& u : used) EXPECT_TRUE(registeredFile(u.name, u.folder)) << u.name;
  for (const char* aside : {"partita.damaged", "partita.damaged.5", "statistics.damaged.2"})
    EXPECT_TRUE(registeredFile(aside, FileFolder::UserData)) << aside;
  for (const char* foreign : {"notes", "partita.damaged.6", "dati.damaged", "music/x.wav", "music/a/b.mid", "../dati"})
    EXPECT_FALSE(registeredFile(foreign, FileFolder::UserData) || registeredFile(foreign, FileFolder::ProgramData))
        << foreign;
}

}  // namespace
}  // namespace rov
