// The program's own texts in the user's language: the menus, messages and
// windows the game adds to its design. The game's own texts stay as they are
// in every language.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>

class QCoreApplication;

namespace rov {

// Installs the translation that matches the system locale, if the program has
// one, together with the toolkit's own (its dialog buttons); English otherwise.
void installTranslations(QCoreApplication& app);

// The language the game speaks: its translation's, or English where it has none.
QLocale gameLanguage();

// The program's own texts in the system locale's language, for what is said before
// the application exists (--help): a text's translation, or empty where there is none.
std::function<QString(const char*)> ownWords();

}  // namespace rov
