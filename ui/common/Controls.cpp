/*
 * Chooses the form fonts and builds the small controls every window uses. Tahoma and MsSansSerif
 * each resolve a family once and return it at the pixel size asked for. The other functions create
 * or restyle a child widget in place, and FitText and KeepRightOf widen controls and shift their
 * neighbours when a text does not fit.
 */
#include "Controls.h"

#include <algorithm>

#include <QFontDatabase>
#include <QPushButton>

namespace dovin::ui {

namespace {

// The narrowest installed stand-in comes closest to Tahoma's widths.
QString FamilyOr(const QString& wanted) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {wanted, QStringLiteral("DejaVu Sans Condensed")}) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont Sized(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont Tahoma(int pixelSize, bool bold) {
    // The family is resolved on the first call only and then reused for the rest of the process.
    static const QString family = FamilyOr(QStringLiteral("Tahoma"));
    return Sized(family, pixelSize, bold);
}

QFont MsSansSerif(int pixelSize, bool bold) {
    static const QString family = FamilyOr(QStringLiteral("MS Sans Serif"));
    return Sized(family, pixelSize, bold);
}

QFrame* Panel(QWidget* parent, const char* name, int width, int height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->resize(width, height);
    return panel;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // This keeps Enter from going to the button unless the button has focus.
    button->setAutoDefault(false);
    return button;
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetBackground(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    // The text is forced to black so it stays readable on any background colour. Without automatic
    // filling, the label would not paint the Window colour.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

QFrame* EtchedLine(QWidget* parent, QFrame::Shape shape, const QRect& geometry) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(geometry);
    return line;
}

void FitText(QWidget* widget) {
    int wanted = widget->sizeHint().width();
    // A push button's hint leaves its text no room to spare.
    if (auto* button = qobject_cast<QPushButton*>(widget))
        wanted = std::max(wanted, button->fontMetrics().horizontalAdvance(button->text()) + 16);
    // Controls only ever grow here and never shrink below the size they were drawn at.
    if (wanted > widget->width())
        widget->resize(wanted, widget->height());
}

void KeepRightOf(const QWidget* before, QWidget* after, int gap) {
    const int least = before->x() + before->width() + gap;
    // The control is moved only when it overlaps; one that is already further right stays put.
    if (after->x() < least)
        after->move(least, after->y());
}

}  // namespace dovin::ui
