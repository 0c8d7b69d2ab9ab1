// The program's files by the file rules, the user's data and config folders and the
// program's data folder.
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
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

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

QString tooLong(const QString& file, std::size_t bound) {
  return QCoreApplication::translate("rov", "%1 is longer than %2 KiB: it is damaged").arg(file).arg(bound / 1024);
}

// Why a file is not read, if it is not: only a plain file within its bound is.
std::optional<QString> unreadable(const QString& file, const struct stat& st, std::size_t bound) {
  if (!S_ISREG(st.st_mode))
    return QCoreApplication::translate("rov", "cannot read %1: it is %2").arg(file, kindOf(st.st_mode));
  if (static_cast<unsigned long long>(st.st_size) > bound) return tooLong(file, bound);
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

// Six letters or digits for a temporary's name; a clash only means another try.
QByteArray randomSuffix() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 generator{std::random_device{}()};
  QByteArray suffix(6, 'x');
  for (char& c : suffix) c = kChars[generator() % (sizeof kChars - 1)];
  return suffix;
}

}  // namespace

const RegisteredFile* FileStorage::entry(const std::string& name, std::string* error) const {
  const RegisteredFile* f = registeredFile(name, kind_);
  if (!f)
    fail(error,
         QCoreApplication::translate("rov", "the game keeps no file named %1").arg(QString::fromStdString(name)));
  return f;
}

QString FileStorage::path(const std::string& name) const {
  return QDir(folder_).filePath(QString::fromStdString(name));
}

bool FileStorage::exists(const std::string& name) const {
  if (!entry(name, nullptr)) return false;
  struct stat st {};
  return ::lstat(QFile::encodeName(path(name)).constData(), &st) == 0;
}

bool FileStorage::write(const std::string& name, const std::string& bytes, std::string* error) {
  const RegisteredFile* registered = entry(name, error);
  if (!registered) return false;
  if (!registered->written)
    return fail(error, QCoreApplication::translate("rov", "%1 is one of the game's own files, which it never writes")
                           .arg(QString::fromStdString(name)));
  if (folder_.isEmpty())
    return fail(error, QCoreApplication::translate("rov", "there is no folder for the user's data"));
  if (!QDir().mkpath(folder_))
    return fail(error, QCoreApplication::translate("rov", "cannot create the folder %1").arg(folder_));
  const QString file = path(name);
  QString target = file;  // what is written: the file, or the file of the folder a link leads to
  const QFileInfo info(file);
  if (info.isSymLink()) {
    // Only one of the folder's own files may be written through a link.
    const QString canonical = info.canonicalFilePath();
    if (!registered->mayBeLink || canonical.isEmpty() ||
        !canonical.startsWith(QDir(folder_).canonicalPath() + QLatin1Char('/')))
      return fail(error,
                  QCoreApplication::translate("rov",
                                              "cannot write %1: it is a link to %2, which is not a file in the data "
                                              "folder; the game writes over none of the user's other files")
                      .arg(file, info.symLinkTarget()));
    target = canonical;
  }
  const QByteArray native = QFile::encodeName(target);
  struct stat old {};
  const bool replacing = ::lstat(native.constData(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode))
    return fail(error, QCoreApplication::translate("rov", "cannot write %1: it is %2").arg(file, kindOf(old.st_mode)));
  const auto systemFailure = [&](int code) {
    return fail(error, QCoreApplication::translate("rov", "cannot write %1: %2").arg(file, systemError(code)));
  };
  const auto step = [this](WriteStep s) {
    if (onWriteStep) onWriteStep(s);
  };

  // The bytes go into a temporary beside the file and replace it only once they are all
  // on the disk, so that a full disk or a kill at any moment leaves the old file whole.
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = native + '.' + randomSuffix();
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return systemFailure(errno);
  }
  if (fd < 0) return systemFailure(EEXIST);
  const auto abandon = [&](int code) {
    ::close(fd);
    ::unlink(temporary.constData());
    return systemFailure(code);
  };
  step(WriteStep::Created);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon(errno);
    if (n == 0) return abandon(ENOSPC);
    written += static_cast<std::size_t>(n);
  }
  step(WriteStep::Written);
  if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);  // the user's permissions stay
  if (::fsync(fd) != 0) return abandon(errno);
  step(WriteStep::Synced);
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(temporary.constData());
    return systemFailure(code);
  }
  if (::rename(temporary.constData(), native.constData()) != 0) {
    const int code = errno;
    ::unlink(temporary.constData());
    return systemFailure(code);
  }
  step(WriteStep::Renamed);
  return true;
}

// Why the name may not be removed or moved, if it may not: only a plain file or a link may.
static std::optional<QString> unmovable(const QString& file, const struct stat& st) {
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return std::nullopt;
  return QCoreApplication::translate("rov", "cannot remove or move %1: it is %2").arg(file, kindOf(st.st_mode));
}

bool FileStorage::remove(const std::string& name, std::string* error) {
  if (!entry(name, error)) return false;
  const QString file = path(name);
  const QByteArray native = QFile::encodeName(file);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  if (const auto reason = unmovable(file, st)) return fail(error, *reason);
  if (::unlink(native.constData()) != 0 && errno != ENOENT)
    return fail(error, QCoreApplication::translate("rov", "cannot remove %1: %2").arg(file, systemError(errno)));
  return true;
}

bool FileStorage::move(const std::string& from, const std::string& to, std::string* error) {
  if (!entry(from, error) || !entry(to, error)) return false;
  const QString file = path(from), aside = path(to);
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

int FileStorage::removeStaleTemporaries(std::chrono::seconds age) {
  const QStringList entries = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  const auto now = std::chrono::system_clock::now();
  int removed = 0;
  for (const QString& entryName : entries) {
    const std::string candidate = QFile::encodeName(entryName).toStdString();
    bool ours = false;
    for (const RegisteredFile& f : kRegisteredFiles)
      ours = ours || (f.folder == kind_ && f.written && isTemporaryOf(candidate, f.name));
    if (!ours) continue;
    const QByteArray native = QFile::encodeName(QDir(folder_).filePath(entryName));
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - std::chrono::system_clock::from_time_t(st.st_mtime) < age) continue;
    if (::unlink(native.constData()) == 0) ++removed;
  }
  return removed;
}

std::optional<std::string> FileStorage::read(const std::string& name, std::string* error) const {
  const RegisteredFile* registered = entry(name, error);
  if (!registered) return std::nullopt;
  const std::size_t bound = registered->maxBytes;
  const QString file = path(name);
  const QByteArray native = QFile::encodeName(file);
  const auto failed = [&](const QString& reason) {
    fail(error, reason);
    return std::nullopt;
  };
  const auto systemFailure = [&](int code) {
    return failed(QCoreApplication::translate("rov", "cannot read %1: %2").arg(file, systemError(code)));
  };

  if (linksReadOnlyInside(kind_)) {
    const QFileInfo info(file);
    if (info.isSymLink()) {
      const QString target = info.canonicalFilePath();
      if (target.isEmpty() || !target.startsWith(QFileInfo(folder_).canonicalFilePath() + QLatin1Char('/')))
        return failed(QCoreApplication::translate("rov", "%1 is a link out of the deck's folder").arg(file));
    }
  }
  // Looked at before opening, so that no pipe or device is ever opened, and again
  // on what was opened, in case the name changed hands in between.
  struct stat st {};
  if (::stat(native.constData(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return failed(QCoreApplication::translate("rov", "%1 does not exist").arg(file));
    return systemFailure(errno);
  }
  if (!registered->mayBeLink) {
    struct stat link {};
    if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
      return failed(QCoreApplication::translate("rov", "cannot read %1: it is a link").arg(file));
  }
  if (const auto reason = unreadable(file, st, bound)) return failed(*reason);
  const Descriptor in{::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0) return systemFailure(errno);
  if (const auto reason = unreadable(file, st, bound)) return failed(*reason);

  // One byte more than the bound tells a file that grew since it was looked at.
  std::string bytes(std::min<std::size_t>(bound, static_cast<std::size_t>(st.st_size)) + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(in.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemFailure(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > bound) return failed(tooLong(file, bound));
  bytes.resize(got);
  return bytes;
}

namespace {

// A base folder by the base-directory rules: the variable's path when it is absolute,
// else `underHome` in HOME when HOME is an absolute path to a folder.
std::optional<QString> baseFolder(const QString& xdgHome, const QString& home, const char* underHome) {
  if (!xdgHome.isEmpty() && QDir::isAbsolutePath(xdgHome)) return xdgHome;
  if (!home.isEmpty() && QDir::isAbsolutePath(home) && QFileInfo(home).isDir())
    return QDir(home).filePath(QString::fromLatin1(underHome));
  return std::nullopt;
}

}  // namespace

std::optional<QString> userDataFolder(const QString& xdgDataHome, const QString& home) {
  const auto base = baseFolder(xdgDataHome, home, ".local/share");
  if (!base) return std::nullopt;
  QString app = QCoreApplication::applicationName();
  if (!QCoreApplication::organizationName().isEmpty()) app = QCoreApplication::organizationName() + '/' + app;
  return QDir::cleanPath(QDir(*base).filePath(app));
}

std::optional<QString> userDataFolder() {
  return userDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"));
}

std::optional<QString> userConfigFolder(const QString& xdgConfigHome, const QString& home) {
  const auto base = baseFolder(xdgConfigHome, home, ".config");
  if (!base) return std::nullopt;
  return QDir::cleanPath(QDir(*base).filePath(QCoreApplication::organizationName()));
}

std::optional<QString> userConfigFolder() {
  return userConfigFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
}

QString programDataFolder() {
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/rovagnolo"));
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  if (QFileInfo(QStringLiteral(ROV_SOURCE_DATA_DIR)).isDir()) return QStringLiteral(ROV_SOURCE_DATA_DIR);
  return QStringLiteral(ROV_INSTALLED_DATA_DIR);
}

QString programDataFile(const QString& name) { return QDir(programDataFolder()).filePath(name); }

}  // namespace rov
