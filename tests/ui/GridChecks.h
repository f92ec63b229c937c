#pragma once

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QtTest>

#include "GridView.h"

// Every column is at least its specified width and shows its header and its cells whole
// (the first 1,000 rows).
inline void VerifyColumnsFit(const dovin::ui::GridView* grid) {
    const QFontMetrics cells(grid->font());
    const QFontMetrics header(grid->horizontalHeader()->font());
    const QAbstractItemModel* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        const int width = grid->columnWidth(c);
        QVERIFY(width >= grid->specifiedWidth(c));
        QVERIFY(width > header.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()));
        for (int r = 0; r < std::min(1000, model->rowCount()); ++r)
            QVERIFY2(width > cells.horizontalAdvance(model->index(r, c).data().toString()),
                     qPrintable(model->index(r, c).data().toString()));
    }
}
