#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// The fonts and the small factories every window builds its controls with.
namespace dovin::ui {

// The windows were drawn for Tahoma 8 pt (11 pixels) and a few MS Sans Serif texts. Where
// those are missing, one narrow sans-serif stands in for both, so texts keep close to the
// widths they were drawn for.
QFont Tahoma(int pixelSize, bool bold = false);
QFont MsSansSerif(int pixelSize, bool bold = false);

// A raised panel of the given height, as wide as the window it was drawn for.
QFrame* Panel(QWidget* parent, const char* name, int width, int height);
// A push button at its place; Enter in a window does not press it unless it has focus.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);

// A label at (left, top), as wide as its text.
template <class Label = QLabel>
Label* PlacedLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}
void SetLabelText(QLabel* label, const QString& text);
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackground(QLabel* label, const QColor& colour);
QFrame* EtchedLine(QWidget* parent, QFrame::Shape shape, const QRect& geometry);

// Where the stand-in font is wider than the one the form was drawn for, a control grows to
// show its whole text, and the control after it in its row moves right to stay clear.
void FitText(QWidget* widget);
void KeepRightOf(const QWidget* before, QWidget* after, int gap);

}  // namespace dovin::ui
