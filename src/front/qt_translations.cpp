// Translations are compiled from translations/*.ts at build time and carried in
// the program's resources under :/i18n, so an installed and a built program
// find them alike.
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace rov {

namespace {

std::unique_ptr<QTranslator> ownTranslation() {
  auto own = std::make_unique<QTranslator>();
  if (!own->load(QLocale(), QStringLiteral("rovagnolo"), QStringLiteral("_"), QStringLiteral(":/i18n"))) return nullptr;
  return own;
}

}  // namespace

QLocale gameLanguage() {
  const std::unique_ptr<QTranslator> own = ownTranslation();
  return own ? QLocale(own->language()) : QLocale(QLocale::English, QLocale::UnitedStates);
}

std::function<QString(const char*)> ownWords() {
  std::shared_ptr<QTranslator> own = ownTranslation();
  if (!own) return {};
  return [own](const char* text) { return own->translate("rov", text); };
}

void installTranslations(QCoreApplication& app) {
  const QLocale locale;
  std::unique_ptr<QTranslator> own = ownTranslation();
  if (!own) return;  // English: the toolkit's buttons stay English too
  own->setParent(&app);
  QCoreApplication::installTranslator(own.release());
  auto* toolkit = new QTranslator(&app);
  if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(toolkit);
  else
    delete toolkit;
}

}  // namespace rov
