// A bounded read of a regular file, with POSIX calls: the type is checked on
// the open descriptor, so nothing can be swapped in between.
#include "audio/qt_audio_read_file.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rov {

namespace {

std::string text(const char* pattern) { return QCoreApplication::translate("rov", pattern).toStdString(); }

std::string tooLarge(std::size_t limit) {
  return QCoreApplication::translate("rov", "larger than %1 KiB").arg(limit / 1024).toStdString();
}

}  // namespace

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit, std::string& why) {
  // O_NONBLOCK: opening a FIFO that no one writes would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = text(errno == ENOENT ? QT_TRANSLATE_NOOP("rov", "missing") : QT_TRANSLATE_NOOP("rov", "unreadable"));
    return std::nullopt;
  }
  std::optional<std::string> bytes;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = text(QT_TRANSLATE_NOOP("rov", "unreadable"));
  } else if (!S_ISREG(st.st_mode)) {
    why = text(QT_TRANSLATE_NOOP("rov", "not a regular file"));
  } else if (static_cast<unsigned long long>(st.st_size) > limit) {
    why = tooLarge(limit);
  } else {
    // One byte more than expected: a file that grew past the bound since fstat is seen.
    const std::size_t expected =
        static_cast<std::size_t>(st.st_size) < limit ? static_cast<std::size_t>(st.st_size) : limit;
    std::string data(expected + 1, '\0');
    std::size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got > limit) {
      why = tooLarge(limit);
    } else {
      data.resize(got);
      bytes = std::move(data);
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace rov
