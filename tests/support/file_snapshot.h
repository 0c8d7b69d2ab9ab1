// Files put in place and looked at again, for the tests that hand the storage odd things
// in a real folder: what stands at a path, to see that it was left alone.
#pragma once

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <string>

namespace rov::test {

// Writes the bytes as the file at the path; false when it cannot.
inline bool putFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

inline std::string bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
}

// Its kind, where a link goes (and what stands there), and a plain file's bytes (or, past
// 64 KiB, its size).
inline std::string snapshot(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) {
    const QString target = QFileInfo(path).symLinkTarget();
    return "link to " + target.toStdString() + ": " + snapshot(target);
  }
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISCHR(st.st_mode)) return "device";
  if (st.st_size > 65536) return "file of " + std::to_string(st.st_size) + " bytes";
  return "file: " + bytesOf(path);
}

}  // namespace rov::test
