/*
 * A line edit for dd.MM.yyyy dates that keeps the last valid date in date_. Finishing the edit
 * parses the text: an invalid text is marked red with a tooltip, while a valid one goes through
 * setDate, which emits dateChanged only when the date actually changes. Any new keystroke clears
 * the mark.
 */
#include "DateField.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpressionValidator>

#include "UiTexts.h"

namespace dovin::ui {

namespace {

const QString kFormat = QStringLiteral("dd.MM.yyyy");

}  // namespace

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), this));
    setMaxLength(10);
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 12);
    connect(this, &QLineEdit::editingFinished, this, &DateField::takeText);
    // Only user edits clear the mark. Text set by code goes through setDate, which clears it
    // itself.
    connect(this, &QLineEdit::textEdited, this, [this] { mark(false); });
}

DateField::DateField(const QDate& date, QWidget* parent) : DateField(parent) {
    setDate(date);
}

void DateField::setDate(const QDate& date) {
    mark(false);
    setText(date.toString(kFormat));
    // The text is rewritten even when the date is unchanged, so a finished edit is shown in the
    // full two-digit form.
    if (date == date_)
        return;
    date_ = date;
    emit dateChanged(date_);
}

void DateField::takeText() {
    const QDate typed = QDate::fromString(text(), kFormat);
    if (!typed.isValid()) {
        mark(true);
        return;
    }
    setDate(typed);
}

void DateField::mark(bool wrong) {
    if (wrong == marked_)
        return;
    marked_ = wrong;
    QPalette colours = palette();
    colours.setColor(QPalette::Text,
                     wrong ? QColor(Qt::red) : QApplication::palette(this).color(QPalette::Text));
    setPalette(colours);
    setToolTip(wrong ? texts::kDateFieldWrong : QString());
}

}  // namespace dovin::ui
