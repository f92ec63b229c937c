/*
 * Chooses the start language and makes a language the shown one. ApplyLanguage records the
 * language and installs Qt's own translation. For every language but Russian it also loads the
 * "dovin_en" catalogue from the first folder in TranslationFolders that holds it.
 */
#include "WindowLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "QtTranslation.h"

namespace dovin::ui {

dovin::Language StartLanguage(std::optional<dovin::Language> chosen) {
    return chosen ? *chosen : dovin::LanguageOfEnvironment();
}

QStringList TranslationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"), program + QStringLiteral("/../share/dovin/translations")};
}

QLocale ShownLocale() {
    return LocaleOf(dovin::ShownLanguage());
}

bool ApplyLanguage(dovin::Language language) {
    dovin::SetShownLanguage(language);
    if (language == dovin::Language::Russian)
        return InstallQtTranslation(language);
    InstallQtTranslation(language);
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : TranslationFolders()) {
        if (translator->load(QStringLiteral("dovin_en"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    // No folder held the catalogue, so the translator is deleted here rather than left as a child
    // of the application.
    delete translator;
    return false;
}

}  // namespace dovin::ui
