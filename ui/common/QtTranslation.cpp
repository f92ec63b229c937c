#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dovin::ui {

bool InstallQtTranslation(dovin::Language language) {
    const bool english = language == dovin::Language::English;
    // Dialogs also take the locale's own words (month names, sizes in the file dialog), and the
    // figures the windows format themselves read "1,234.56" in English, as Qt's English widgets write them.
    QLocale::setDefault(LocaleOf(language));
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QLocale LocaleOf(dovin::Language language) {
    return language == dovin::Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(QLocale::Russian, QLocale::Russia);
}

bool InstallRussianQtTranslation() {
    return InstallQtTranslation(dovin::Language::Russian);
}

}  // namespace dovin::ui
