// Texts of the game's own messages, written in the plain layers as patterns with
// %1, %2 for the parts that vary (a file name, a reason). QT_TRANSLATE_NOOP only
// marks a pattern for the translators' tools; a Translator (the table port is
// one) turns it into the user's language where it is shown, and fillPattern puts
// the parts in afterwards, so a translation may order them as its language needs.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
// A pattern with "%n", marked for a translation in plural forms (Translator::translatedCount).
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif

namespace rov {

// The pattern with %1..%9 replaced by the parts in order; any other "%" stays.
std::string fillPattern(const std::string& pattern, std::initializer_list<std::string> parts);
std::string fillPattern(const std::string& pattern, const std::vector<std::string>& parts);

// Turns a pattern marked with QT_TRANSLATE_NOOP("rov", ...) into the user's
// language. This base leaves every pattern as written, the game's English; the
// table window and the tests' table translate through the toolkit's translators.
class Translator {
 public:
  virtual ~Translator() = default;
  virtual std::string translated(const char* pattern) const { return pattern; }
  // A pattern holding "%n", in the plural form the language gives n, with n in place
  // of "%n" ("%n points": "1 points" in English as the game wrote it, "1 punto").
  virtual std::string translatedCount(const char* pattern, int n) const;
};

// The game's own words, untranslated.
const Translator& english();

}  // namespace rov
