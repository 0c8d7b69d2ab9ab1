// The user's data files ("rovaset.osv", "dati", the saved match) in the user's own data folder,
// written whole or not at all; where that folder is; and where the program's
// shipped data lies.
#pragma once

#include <QString>
#include <optional>

#include "base/storage.h"

namespace rov {

class FileStorage final : public Storage {
 public:
  // The folder is made on the first write.
  explicit FileStorage(QString folder) : folder_(std::move(folder)) {}

  // Only a plain file is written over; a link is followed only to a file inside the folder.
  bool write(const std::string& name, const std::string& bytes, std::string* error = nullptr) override;
  // Only a plain file (a link to one is followed) is read, never blocking, and
  // only up to kMaxUserFileBytes.
  std::optional<std::string> read(const std::string& name, std::string* error = nullptr) const override;
  bool exists(const std::string& name) const override;
  // A link is removed or moved itself, never its target; anything but a plain file or a
  // link (a folder, a pipe) is left where it stands, with a reason.
  bool remove(const std::string& name, std::string* error = nullptr) override;
  bool keepAside(const std::string& name, std::string* error = nullptr) override;

  const QString& folder() const { return folder_; }

 private:
  QString path(const std::string& name) const;
  QString folder_;
};

// The user's data folder by the base-directory rules, "<org>/<application>" in
// $XDG_DATA_HOME when that is an absolute path, else in $HOME/.local/share when
// HOME is an absolute path to a folder. Nothing when neither holds: there is no
// home to keep the data in.
std::optional<QString> userDataFolder(const QString& xdgDataHome, const QString& home);
// The same from the environment.
std::optional<QString> userDataFolder();

// The program's data folder: share/rovagnolo beside an installed program, else
// the source tree's data/ when run from a build.
QString programDataFolder();
// A file in it, by its name relative to the folder.
QString programDataFile(const QString& name);

}  // namespace rov
