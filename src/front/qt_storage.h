// The program's files in their folders (the user's data and config folders, the
// shipped content), by the rules every file follows: only names of the file registry,
// nothing read that is not a plain file within its bound, nothing written through a
// link out of the folder, and a write whole or not at all. Also where the folders are.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "base/storage.h"

namespace rov {

class FileStorage final : public Storage {
 public:
  // The folder is made on the first write; `kind` says which of the registry's files it holds.
  explicit FileStorage(QString folder, FileFolder kind = FileFolder::UserData)
      : folder_(std::move(folder)), kind_(kind) {}

  // Only a plain file is written over; a link is followed only to a file inside the
  // folder. The bytes go into a temporary "<name>.XXXXXX" beside the file, which is
  // flushed to the disk and then renamed over it: a full disk or a kill at any step
  // leaves the old file whole.
  bool write(const std::string& name, const std::string& bytes, std::string* error = nullptr) override;
  // Only a plain file (a link to one is followed; in a deck's folder only to a file
  // inside it) is read, never blocking, and only up to its registered bound.
  std::optional<std::string> read(const std::string& name, std::string* error = nullptr) const override;
  bool exists(const std::string& name) const override;
  // A link is removed or moved itself, never its target; anything but a plain file or a
  // link (a folder, a pipe) is left where it stands, with a reason.
  bool remove(const std::string& name, std::string* error = nullptr) override;
  bool move(const std::string& from, const std::string& to, std::string* error = nullptr) override;

  // Removes what an interrupted write left: plain files named as the temporaries of the
  // registry's files of this folder, untouched for at least `age` (so another running
  // game's write is never taken). Gives how many went.
  int removeStaleTemporaries(std::chrono::seconds age = std::chrono::seconds(60));

  const QString& folder() const { return folder_; }

  // The steps of a write, for the tests that end a write at each of them.
  enum class WriteStep { Created, Written, Synced, Renamed };
  std::function<void(WriteStep)> onWriteStep;

 private:
  QString path(const std::string& name) const;
  const RegisteredFile* entry(const std::string& name, std::string* error) const;
  QString folder_;
  FileFolder kind_;
};

// The user's data folder by the base-directory rules, "<org>/<application>" in
// $XDG_DATA_HOME when that is an absolute path, else in $HOME/.local/share when
// HOME is an absolute path to a folder. Nothing when neither holds: there is no
// home to keep the data in.
std::optional<QString> userDataFolder(const QString& xdgDataHome, const QString& home);
// The same from the environment.
std::optional<QString> userDataFolder();
// The user's config folder by the same rules: "<org>" in $XDG_CONFIG_HOME when that is
// an absolute path, else in $HOME/.config when HOME is an absolute path to a folder.
std::optional<QString> userConfigFolder(const QString& xdgConfigHome, const QString& home);
std::optional<QString> userConfigFolder();

// The program's data folder: share/rovagnolo beside an installed program, else
// the source tree's data/ when run from a build.
QString programDataFolder();
// A file in it, by its name relative to the folder.
QString programDataFile(const QString& name);

}  // namespace rov
