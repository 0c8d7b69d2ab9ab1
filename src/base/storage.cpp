// The session's storage in memory.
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

bool SessionStorage::keepAside(const std::string& name, std::string* error) {
  const auto it = files_.find(name);
  if (it == files_.end()) {
    if (error) *error = name + " has not been written in this session";
    return false;
  }
  files_[asideName(name)] = it->second;
  files_.erase(name);
  return true;
}

}  // namespace rov
