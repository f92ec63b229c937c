#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dovin::ui {

bool InstallQtTranslation(dovin::Language language) {
    if (language == dovin::Language::English) {
        // Figures the windows format themselves read "1,234.56", as Qt's English widgets write them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    // Dialogs also take the locale's own words (month names, sizes in the file dialog).
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return true;
}

bool InstallRussianQtTranslation() {
    return InstallQtTranslation(dovin::Language::Russian);
}

}  // namespace dovin::ui
