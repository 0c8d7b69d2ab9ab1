// Looking names up in the table of the program's files.
#include "base/file_registry.h"

namespace rov {

namespace {

constexpr std::string_view kAside = ".damaged";

bool matches(std::string_view pattern, std::string_view name) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == name;
  const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
  if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return false;
  // Any characters but a folder's separator: a piece lies in the music folder itself.
  return name.substr(head.size(), name.size() - head.size() - tail.size()).find('/') == std::string_view::npos;
}

bool isAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

const RegisteredFile* registeredFile(std::string_view name, FileFolder folder) {
  std::string_view own = name;
  const auto aside = asideOf(name);
  if (aside) own = aside->first;
  for (const RegisteredFile& f : kRegisteredFiles)
    if (f.folder == folder && matches(f.name, own) && (!aside || f.keptAside)) return &f;
  return nullptr;
}

std::string asideName(const std::string& name, int n) {
  std::string aside = name + std::string(kAside);
  if (n > 1) aside += "." + std::to_string(n);
  return aside;
}

std::optional<std::pair<std::string, int>> asideOf(std::string_view name) {
  const std::size_t at = name.rfind(kAside);
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  const std::string_view rest = name.substr(at + kAside.size());
  const std::string file(name.substr(0, at));
  if (rest.empty()) return std::pair{file, 1};
  if (rest.size() != 2 || rest[0] != '.' || rest[1] < '2' || rest[1] > '0' + kKeptAsideCopies) return std::nullopt;
  return std::pair{file, rest[1] - '0'};
}

bool isTemporaryOf(std::string_view candidate, std::string_view name) {
  if (candidate.size() != name.size() + 7 || !candidate.starts_with(name) || candidate[name.size()] != '.')
    return false;
  for (char c : candidate.substr(name.size() + 1))
    if (!isAlphanumeric(c)) return false;
  return true;
}

}  // namespace rov
