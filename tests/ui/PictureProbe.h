#pragma once

#include <vector>

#include <qcustomplot.h>
#include <QStringList>

#include "ChartPicture.h"

// Draws nothing: notes, each time its plot is drawn (on the screen or into a picture), the text
// of the layout's first row, the legend's entries and whether anything on the cursor layer was
// drawn.
class PictureProbe : public QCPLayerable {
  public:
    struct Seen {
        QString title;       // empty where the first row holds no text element
        QStringList legend;  // the names of the legend's entries, where the legend is drawn
        bool cursorDrawn = false;
        int rows = 0;
    };
    std::vector<Seen> seen;

    explicit PictureProbe(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("main")) {}

  protected:
    void applyDefaultAntialiasingHint(QCPPainter*) const override {}
    void draw(QCPPainter*) override {
        QCustomPlot* plot = parentPlot();
        Seen now;
        QCPLayoutGrid* layout = plot->plotLayout();
        now.rows = layout->rowCount();
        if (auto* title = qobject_cast<QCPTextElement*>(layout->element(0, 0)))
            now.title = title->text();
        if (plot->legend->realVisibility())
            for (int i = 0; i < plot->legend->itemCount(); ++i)
                if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot->legend->item(i)))
                    now.legend << item->plottable()->name();
        if (QCPLayer* cursor = plot->layer(QLatin1String(dovin::ui::kCursorLayer)))
            for (QCPLayerable* child : cursor->children())
                now.cursorDrawn = now.cursorDrawn || child->realVisibility();
        seen.push_back(now);
    }
};
