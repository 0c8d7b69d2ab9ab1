// Every file the program reads or writes: the user's data and config files and the
// shipped content, each with the most bytes it may hold and whether its name may be a
// link. The storage asks this table for every name it is handed and refuses a name
// that is not in it, so a file added later cannot skip the file rules.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rov {

// The folder a file lives in.
enum class FileFolder {
  UserData,     // the user's data folder ("Ostravel/Rovagnolo" under the data home)
  UserConfig,   // the user's config folder ("Ostravel" under the config home)
  ProgramData,  // the shipped content, read only
  CardDeck,     // an installed card deck's folder ("carddecks/<deck>" in a system data folder), read only
};

struct RegisteredFile {
  std::string_view name;  // its name in the folder; "music/*.mid" stands for any piece
  FileFolder folder;
  std::size_t maxBytes;  // a longer file is damaged and never read whole
  bool mayBeLink;        // read through a link; written through one only to a file in the folder
  bool written;          // the program writes it (else it only reads it)
  bool keptAside;        // a damaged one is kept aside as "<name>.damaged", "<name>.damaged.2", …
};

// The user's files are a few hundred bytes; 64 KiB holds hundreds of replayed hands.
inline constexpr std::size_t kMaxUserFileBytes = 64 * 1024;

inline constexpr RegisteredFile kRegisteredFiles[] = {
    {"rovaset.osv", FileFolder::UserData, kMaxUserFileBytes, true, true, false},
    {"dati", FileFolder::UserData, kMaxUserFileBytes, true, true, false},
    {"partita", FileFolder::UserData, kMaxUserFileBytes, true, true, true},
    {"statistics", FileFolder::UserData, kMaxUserFileBytes, true, true, true},
    {"network-match", FileFolder::UserData, 4 * 1024, true, true, true},
    {"computer", FileFolder::UserData, 4 * 1024, true, true, false},
    {"guidance", FileFolder::UserData, 4 * 1024, true, true, false},
    {"look", FileFolder::UserData, 4 * 1024, true, true, false},
    {"table", FileFolder::UserData, 4 * 1024, true, true, false},
    {"speech", FileFolder::UserData, 4 * 1024, true, true, false},
    {"Rovagnolo.conf", FileFolder::UserConfig, kMaxUserFileBytes, true, true, false},
    {"rovaset.osv", FileFolder::ProgramData, kMaxUserFileBytes, true, false, false},
    {"music/*.mid", FileFolder::ProgramData, 4 * 1024 * 1024, true, false, false},
    {"carta.wav", FileFolder::ProgramData, 1024 * 1024, true, false, false},
    // The largest deck Debian ships is 3.3 MB; a link is followed only within the deck's folder
    // (linksReadOnlyInside).
    {"index.desktop", FileFolder::CardDeck, 64 * 1024, true, false, false},
    {"*.svg", FileFolder::CardDeck, 16 * 1024 * 1024, true, false, false},
    {"*.svgz", FileFolder::CardDeck, 16 * 1024 * 1024, true, false, false},
};

// An installed deck is the work of others: a link in its folder is read only when it
// leads to a file inside that folder, never to the user's other files.
constexpr bool linksReadOnlyInside(FileFolder folder) { return folder == FileFolder::CardDeck; }

// The bound of an entry, by its name as the table gives it; 0 for none. The audio
// module, which reads the shipped sounds itself, takes its bounds from here.
constexpr std::size_t boundOf(std::string_view entryName, FileFolder folder) {
  for (const RegisteredFile& f : kRegisteredFiles)
    if (f.name == entryName && f.folder == folder) return f.maxBytes;
  return 0;
}

// How many kept-aside copies of one file stay; the oldest goes first.
inline constexpr int kKeptAsideCopies = 5;

// The entry for a name in a folder, nothing for a name the program has no business with.
// A kept-aside copy ("partita.damaged.3") counts as its file.
const RegisteredFile* registeredFile(std::string_view name, FileFolder folder);

// The name of kept-aside copy `n` (1..kKeptAsideCopies): "<name>.damaged", then "<name>.damaged.<n>".
std::string asideName(const std::string& name, int n = 1);
// The file and number of a kept-aside copy's name, if it is one.
std::optional<std::pair<std::string, int>> asideOf(std::string_view name);

// A temporary file of an unfinished write: "<name>." and six letters or digits.
bool isTemporaryOf(std::string_view candidate, std::string_view name);

}  // namespace rov
