// Texts of the game's own messages, written in the plain layers as patterns with
// %1, %2 for the parts that vary (a file name, a reason). QT_TRANSLATE_NOOP only
// marks a pattern for the translators' tools; the table port translates it (TablePort::translated) where
// it is shown, and fillPattern puts the parts in afterwards, so a translation may
// order them as its language needs.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace rov {

// The pattern with %1..%9 replaced by the parts in order; any other "%" stays.
std::string fillPattern(const std::string& pattern, std::initializer_list<std::string> parts);
std::string fillPattern(const std::string& pattern, const std::vector<std::string>& parts);

}  // namespace rov
