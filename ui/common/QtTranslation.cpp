#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dovin::ui {

bool InstallRussianQtTranslation() {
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

}  // namespace dovin::ui
