// Storage port: the user's own files (those of base/file_registry.h), read and
// written whole. The real one lives in the user's data or config folder; without a
// usable home the files live in memory for the session.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/file_registry.h"

namespace rov {

class Storage {
 public:
  virtual ~Storage() = default;
  // Writes the whole file or nothing; false (with a reason) when it cannot.
  virtual bool write(const std::string& name, const std::string& bytes, std::string* error = nullptr) = 0;
  // The file's bytes; nothing (with a reason) when it is missing, not a plain
  // file or longer than kMaxUserFileBytes.
  virtual std::optional<std::string> read(const std::string& name, std::string* error = nullptr) const = 0;
  // Something, even something unusable, stands under the name.
  virtual bool exists(const std::string& name) const = 0;
  // Removes the file; true when nothing stands under the name afterwards. Only a
  // plain file (or a link, never its target) is removed.
  virtual bool remove(const std::string& name, std::string* error = nullptr) = 0;
  // Moves a file under another name (a link itself, never its target); false (with a
  // reason) when it cannot.
  virtual bool move(const std::string& from, const std::string& to, std::string* error = nullptr) = 0;

  // Moves a file the game cannot use out of its way, so the user can still look at it
  // and the game starts afresh, and gives the name it is kept as (aside, below).
  std::optional<std::string> keepAside(const std::string& name, std::string* error = nullptr);
  // The name for a new kept-aside copy of a file: the first of "<name>.damaged",
  // "<name>.damaged.2" … past the newest one there; with kKeptAsideCopies kept, the
  // oldest is removed and the others move down one, so the numbers stay in the order
  // the copies were made.
  std::optional<std::string> aside(const std::string& name, std::string* error = nullptr);
};

// The data kept for the session only, when there is no folder to keep them in.
class SessionStorage final : public Storage {
 public:
  bool write(const std::string& name, const std::string& bytes, std::string* error = nullptr) override;
  std::optional<std::string> read(const std::string& name, std::string* error = nullptr) const override;
  bool exists(const std::string& name) const override { return files_.count(name) != 0; }
  bool remove(const std::string& name, std::string* error = nullptr) override;
  bool move(const std::string& from, const std::string& to, std::string* error = nullptr) override;

 private:
  std::map<std::string, std::string> files_;
};

// The files of a game played off-stage (the duel, the help's scenes): every write is taken
// and dropped, nothing is ever there to read, so no replay or saved match is offered.
class DiscardingStorage final : public Storage {
 public:
  bool write(const std::string&, const std::string&, std::string* = nullptr) override { return true; }
  std::optional<std::string> read(const std::string&, std::string* = nullptr) const override { return std::nullopt; }
  bool exists(const std::string&) const override { return false; }
  bool remove(const std::string&, std::string* = nullptr) override { return true; }
  bool move(const std::string&, const std::string&, std::string* = nullptr) override { return true; }
};

}  // namespace rov
