// The options' small files of "Key: value" lines (the look, the table aids, the table
// options, the speech): one reader for all of them, so each file is read by the same rules.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rov {

// The values a text gives its keys (each key with its ": "), by the keys' order: each
// key's line at most once, in any order; blank lines, CR LF and trailing blanks are
// taken; a key without a line stays nullopt. An unknown line or a line twice makes the
// text damaged (nullopt).
std::optional<std::vector<std::optional<std::string>>> readKeyLines(std::string_view text,
                                                                    std::span<const std::string_view> keys);

// The same for "Key: Yes|No" lines: a value other than Yes or No is damaged too.
std::optional<std::vector<std::optional<bool>>> readYesNoLines(std::string_view text,
                                                               std::span<const std::string_view> keys);

// "Key: Yes" or "Key: No" and the line's end.
std::string yesNoLine(std::string_view key, bool on);

}  // namespace rov
