// The user's data files, the user's data folder and the program's data folder.
//
// Reading goes through the system's own calls: a named pipe opened by QFile
// blocks until someone writes into it, and readAll() on a device never ends.
#include "front/qt_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace rov {

namespace {

bool fail(std::string* error, const QString& text) {
  if (error) *error = text.toStdString();
  return false;
}

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// What stands under a name that is not a plain file, in words.
QString kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QCoreApplication::translate("rov", "a folder");
  if (S_ISFIFO(mode)) return QCoreApplication::translate("rov", "a named pipe");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("rov", "a device");
  if (S_ISSOCK(mode)) return QCoreApplication::translate("rov", "a socket");
  return QCoreApplication::translate("rov", "not a plain file");
}

QString tooLong(const QString& file) {
  return QCoreApplication::translate("rov", "%1 is longer than %2 KiB: it is damaged")
      .arg(file)
      .arg(kMaxUserFileBytes / 1024);
}

// Why a file is not read, if it is not: only a plain file of a few bytes is.
std::optional<QString> unreadable(const QString& file, const struct stat& st) {
  if (!S_ISREG(st.st_mode))
    return QCoreApplication::translate("rov", "cannot read %1: it is %2").arg(file, kindOf(st.st_mode));
  if (static_cast<unsigned long long>(st.st_size) > kMaxUserFileBytes) return tooLong(file);
  return std::nullopt;
}

// Closes the descriptor however the reading ends.
struct Descriptor {
  explicit Descriptor(int opened) : fd(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  const int fd;
};

}  // namespace

QString FileStorage::path(const std::string& name) const {
  return QDir(folder_).filePath(QString::fromStdString(name));
}

bool FileStorage::exists(const std::string& name) const {
  struct stat st {};
  return ::lstat(QFile::encodeName(path(name)).constData(), &st) == 0;
}

bool FileStorage::write(const std::string& name, const std::string& bytes, std::string* error) {
  if (folder_.isEmpty())
    return fail(error, QCoreApplication::translate("rov", "there is no folder for the user's data"));
  if (!QDir().mkpath(folder_))
    return fail(error, QCoreApplication::translate("rov", "cannot create the folder %1").arg(folder_));
  const QString file = path(name);
  const QFileInfo info(file);
  if (info.isSymLink()) {
    // The save file would write the link's target: only one of the folder's own files may be.
    const QString target = info.canonicalFilePath();
    if (target.isEmpty() || !target.startsWith(QDir(folder_).canonicalPath() + QLatin1Char('/')))
      return fail(error,
                  QCoreApplication::translate("rov",
                                              "cannot write %1: it is a link to %2, which is not a file in the data "
                                              "folder; the game writes over none of the user's other files")
                      .arg(file, info.symLinkTarget()));
  }
  if (info.exists() && !info.isFile()) {
    struct stat st {};
    ::stat(QFile::encodeName(file).constData(), &st);
    return fail(error, QCoreApplication::translate("rov", "cannot write %1: it is %2").arg(file, kindOf(st.st_mode)));
  }
  // Unbuffered: a buffered write() reports every byte written, and commit()
  // renames even when emptying the buffer fails on a full disk. The old file
  // must stay until every byte is known to be out.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return fail(error, QCoreApplication::translate("rov", "cannot write %1: %2").arg(file, out.errorString()));
  qint64 written = 0;
  while (written < qint64(bytes.size())) {  // a short write is retried, to learn why it was short
    const qint64 n = out.write(bytes.data() + written, qint64(bytes.size()) - written);
    if (n <= 0) break;
    written += n;
  }
  if (written != qint64(bytes.size()) || !out.flush()) {
    const QString reason = out.errorString();
    out.cancelWriting();
    return fail(error, QCoreApplication::translate("rov", "cannot write %1: %2").arg(file, reason));
  }
  if (!out.commit())
    return fail(error, QCoreApplication::translate("rov", "cannot write %1: %2").arg(file, out.errorString()));
  return true;
}

// Why the name may not be removed or moved, if it may not: only a plain file or a link may.
static std::optional<QString> unmovable(const QString& file, const struct stat& st) {
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return std::nullopt;
  return QCoreApplication::translate("rov", "cannot remove or move %1: it is %2").arg(file, kindOf(st.st_mode));
}

bool FileStorage::remove(const std::string& name, std::string* error) {
  const QString file = path(name);
  const QByteArray native = QFile::encodeName(file);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  if (const auto reason = unmovable(file, st)) return fail(error, *reason);
  if (::unlink(native.constData()) != 0 && errno != ENOENT)
    return fail(error, QCoreApplication::translate("rov", "cannot remove %1: %2").arg(file, systemError(errno)));
  return true;
}

bool FileStorage::keepAside(const std::string& name, std::string* error) {
  const QString file = path(name), aside = path(asideName(name));
  const QByteArray native = QFile::encodeName(file);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0)
    return fail(error, QCoreApplication::translate("rov", "cannot move %1: %2").arg(file, systemError(errno)));
  if (const auto reason = unmovable(file, st)) return fail(error, *reason);
  // rename() puts a link in place of a link: nothing is written through one.
  if (::rename(native.constData(), QFile::encodeName(aside).constData()) != 0)
    return fail(error,
                QCoreApplication::translate("rov", "cannot move %1 to %2: %3").arg(file, aside, systemError(errno)));
  return true;
}

std::optional<std::string> FileStorage::read(const std::string& name, std::string* error) const {
  const QString file = path(name);
  const QByteArray native = QFile::encodeName(file);
  const auto failed = [&](const QString& reason) {
    fail(error, reason);
    return std::nullopt;
  };
  const auto systemFailure = [&](int code) {
    return failed(QCoreApplication::translate("rov", "cannot read %1: %2").arg(file, systemError(code)));
  };

  // Looked at before opening, so that no pipe or device is ever opened, and again
  // on what was opened, in case the name changed hands in between.
  struct stat st {};
  if (::stat(native.constData(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return failed(QCoreApplication::translate("rov", "%1 does not exist").arg(file));
    return systemFailure(errno);
  }
  if (const auto reason = unreadable(file, st)) return failed(*reason);
  const Descriptor in{::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0) return systemFailure(errno);
  if (const auto reason = unreadable(file, st)) return failed(*reason);

  // One byte more than the bound tells a file that grew since it was looked at.
  std::string bytes(kMaxUserFileBytes + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(in.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemFailure(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kMaxUserFileBytes) return failed(tooLong(file));
  bytes.resize(got);
  return bytes;
}

std::optional<QString> userDataFolder(const QString& xdgDataHome, const QString& home) {
  QString base;
  if (!xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome)) {
    base = xdgDataHome;
  } else if (!home.isEmpty() && QDir::isAbsolutePath(home) && QFileInfo(home).isDir()) {
    base = QDir(home).filePath(QStringLiteral(".local/share"));
  } else {
    return std::nullopt;
  }
  QString app = QCoreApplication::applicationName();
  if (!QCoreApplication::organizationName().isEmpty()) app = QCoreApplication::organizationName() + '/' + app;
  return QDir::cleanPath(QDir(base).filePath(app));
}

std::optional<QString> userDataFolder() {
  return userDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"));
}

QString programDataFolder() {
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/rovagnolo"));
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  if (QFileInfo(QStringLiteral(ROV_SOURCE_DATA_DIR)).isDir()) return QStringLiteral(ROV_SOURCE_DATA_DIR);
  return QStringLiteral(ROV_INSTALLED_DATA_DIR);
}

QString programDataFile(const QString& name) { return QDir(programDataFolder()).filePath(name); }

}  // namespace rov
