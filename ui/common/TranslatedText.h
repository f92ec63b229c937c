#pragma once

#include <utility>

#include <QCoreApplication>
#include <QString>

namespace dovin::ui {

// The one translation context of the windows' texts; every text is marked
// QT_TRANSLATE_NOOP("dovin", "…") so that lupdate finds it.
inline constexpr char kTranslationContext[] = "dovin";

// A text of the windows: its Russian source, translated into the shown language each time
// it is used. The texts are globals made before any translator is installed, so they keep
// the source and translate late.
class TranslatedText {
  public:
    constexpr TranslatedText(const char* source) : source_(source) {}  // NOLINT: a literal stands for it

    QString text() const { return QCoreApplication::translate(kTranslationContext, source_); }
    operator QString() const { return text(); }  // NOLINT: used wherever a QString is
    const char* source() const { return source_; }

    template <typename... Args>
    QString arg(Args&&... args) const {
        return text().arg(std::forward<Args>(args)...);
    }

  private:
    const char* source_;
};

inline QString operator+(const TranslatedText& a, const QString& b) {
    return a.text() + b;
}
inline QString operator+(const QString& a, const TranslatedText& b) {
    return a + b.text();
}
inline QString operator+(const TranslatedText& a, const TranslatedText& b) {
    return a.text() + b.text();
}
inline QString operator+(const TranslatedText& a, QChar b) {
    return a.text() + b;
}
inline QString operator+(QChar a, const TranslatedText& b) {
    return a + b.text();
}

}  // namespace dovin::ui
