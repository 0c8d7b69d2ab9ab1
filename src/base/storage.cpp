// The session's storage in memory, and the kept-aside copies' numbering.
#include "base/storage.h"

namespace rov {

bool SessionStorage::write(const std::string& name, const std::string& bytes, std::string*) {
  files_[name] = bytes;
  return true;
}

std::optional<std::string> SessionStorage::read(const std::string& name, std::string* error) const {
  const auto it = files_.find(name);
  if (it != files_.end()) return it->second;
  if (error) *error = name + " has not been written in this session";
  return std::nullopt;
}

bool SessionStorage::remove(const std::string& name, std::string*) {
  files_.erase(name);
  return true;
}

bool SessionStorage::move(const std::string& from, const std::string& to, std::string* error) {
  const auto it = files_.find(from);
  if (it == files_.end()) {
    if (error) *error = from + " has not been written in this session";
    return false;
  }
  files_[to] = it->second;
  files_.erase(from);
  return true;
}

std::optional<std::string> Storage::aside(const std::string& name, std::string* error) {
  int newest = 0;
  for (int n = 1; n <= kKeptAsideCopies; ++n)
    if (exists(asideName(name, n))) newest = n;
  if (newest < kKeptAsideCopies) return asideName(name, newest + 1);
  if (!remove(asideName(name, 1), error)) return std::nullopt;
  for (int n = 2; n <= kKeptAsideCopies; ++n)
    if (exists(asideName(name, n)) && !move(asideName(name, n), asideName(name, n - 1), error)) return std::nullopt;
  return asideName(name, kKeptAsideCopies);
}

std::optional<std::string> Storage::keepAside(const std::string& name, std::string* error) {
  if (!exists(name)) {
    if (error) *error = name + " does not exist";
    return std::nullopt;
  }
  auto kept = aside(name, error);
  if (!kept || !move(name, *kept, error)) return std::nullopt;
  return kept;
}

}  // namespace rov
