#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace dovin::ui {

// A control's hint keeps its exact text (line breaks as CR LF) apart from the
// tool tip that shows it: a balloon-styled tip, word-wrapped to 100 pixels.
void SetHint(QWidget* widget, const QString& text);
QString Hint(const QWidget* widget);

// Gives every tool tip of the application the hints' font and opens it above the pointer.
void InstallBalloonHints(const QFont& font);
// Where a hint of that size opens: above the pointer from 10 pixels left of it, turned below
// the pointer or moved left where it would leave the work area.
QPoint HintPlace(const QPoint& pointer, const QSize& hint, const QRect& workArea);

// A label that reacts to a click of the left mouse button.
class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace dovin::ui
