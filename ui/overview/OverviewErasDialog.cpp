/*
 * Edits era boundaries in a two-column table, with a date field for each start and a text cell for
 * each name. The constructor fills rows from the boundaries, turning day counts into dates and
 * CP1251 names into text. Add and Remove change the rows. accept() closes the dialog only when
 * boundaries() succeeds. boundaries() checks each row, joins the rows into text of the form
 * `dd.MM.yyyy=name`, separated by commas, and has ParseEraBoundaries read that text. Any problem
 * appears in the red message label.
 */
#include "OverviewErasDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Calendar.h"
#include "Controls.h"
#include "Cp1251.h"
#include "DateField.h"
#include "TextCodec.h"
#include "Eras.h"
#include "UiTexts.h"
#include "WindowPlace.h"

namespace dovin::ui {

namespace {

const QString kBoundaryDateFormat = QStringLiteral("dd.MM.yyyy");
// EraBoundary::day counts days from this date, so day 0 is this day itself and day 31 is a month
// later.
const QDate kBoundaryDayZero(1970, 1, 1);

}  // namespace

OverviewErasDialog::OverviewErasDialog(const std::vector<dovin::EraBoundary>& boundaries, QDate newDay,
                                       QWidget* parent)
    : QDialog(parent), newDay_(newDay) {
    setObjectName(QStringLiteral("erasDialog"));
    setWindowTitle(texts::kErasCaption);
    setFont(Tahoma(11));

    auto* hint = new QLabel(texts::kErasHint, this);
    hint->setWordWrap(true);
    rows_ = new QTableWidget(0, 2, this);
    rows_->setHorizontalHeaderLabels({texts::kErasColStart, texts::kErasColName});
    rows_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    rows_->horizontalHeader()->setStretchLastSection(true);
    rows_->verticalHeader()->hide();
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    add_ = new QPushButton(texts::kErasAdd, this);
    remove_ = new QPushButton(texts::kErasRemove, this);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("erasMessage"));
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #b00000"));
    message_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* edits = new QHBoxLayout;
    edits->addWidget(add_);
    edits->addWidget(remove_);
    edits->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(hint);
    column->addWidget(rows_, 1);
    column->addLayout(edits);
    column->addWidget(message_);
    column->addWidget(buttons);

    for (const dovin::EraBoundary& boundary : boundaries)
        addRow(kBoundaryDayZero.addDays(boundary.day), FromCp1251(boundary.name));

    connect(add_, &QPushButton::clicked, this, [this] {
        // A new era starts the day after the last one starts.
        QDate day = newDay_;
        for (int row = 0; row < rows_->rowCount(); ++row) {
            const QDate start = static_cast<DateField*>(rows_->cellWidget(row, 0))->date();
            if (row == 0 || start.addDays(1) > day)
                day = start.addDays(1);
        }
        addRow(day, QString());
        // The new row's name cell is selected and opened for typing.
        rows_->setCurrentCell(rows_->rowCount() - 1, 1);
        rows_->editItem(rows_->item(rows_->rowCount() - 1, 1));
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        // With no current row, currentRow() is -1 and nothing is removed.
        if (rows_->currentRow() >= 0)
            rows_->removeRow(rows_->currentRow());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &OverviewErasDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OverviewErasDialog::reject);
    resize(440, 320);
}

void OverviewErasDialog::addRow(const QDate& day, const QString& name) {
    const int row = rows_->rowCount();
    rows_->insertRow(row);
    auto* date = new DateField(day, rows_);
    date->setFrame(false);
    rows_->setCellWidget(row, 0, date);
    // The header's width would clip the date.
    rows_->setColumnWidth(0, std::max(rows_->columnWidth(0), date->sizeHint().width() + 8));
    rows_->setItem(row, 1, new QTableWidgetItem(name));
}

// Rows are checked in table order, and the first bad one stops the check. A date field it marks is
// reported before the row's name is looked at. The message shows the cause, and the offending cell
// is made current. Names are trimmed and checked as UTF-8.
std::optional<std::vector<dovin::EraBoundary>> OverviewErasDialog::boundaries() {
    std::string text;
    for (int row = 0; row < rows_->rowCount(); ++row) {
        const auto* field = static_cast<DateField*>(rows_->cellWidget(row, 0));
        if (field->marked()) {
            message_->setText(texts::kErasBadDate.arg(field->text()));
            message_->show();
            rows_->setCurrentCell(row, 0);
            return std::nullopt;
        }
        const QDate day = field->date();
        const QTableWidgetItem* item = rows_->item(row, 1);
        const QString name = item != nullptr ? item->text().trimmed() : QString();
        const std::string utf8 = name.toStdString();
        if (!dovin::IsEraName(utf8)) {
            message_->setText(texts::kErasBadName.arg(name));
            message_->show();
            rows_->setCurrentCell(row, 1);
            return std::nullopt;
        }
        if (!text.empty())
            text += ',';
        text += day.toString(kBoundaryDateFormat).toStdString();
        // A row with an empty name adds only its date, with no `=` part.
        if (!utf8.empty())
            text += '=' + utf8;
    }
    message_->hide();
    // With no rows the result is an empty list, and the parser is not called.
    if (text.empty())
        return std::vector<dovin::EraBoundary>{};
    std::string error;
    std::optional<std::vector<dovin::EraBoundary>> parsed = dovin::ParseEraBoundaries(text, error);
    // A parse failure shows the parser's own error text; the empty optional is still returned to
    // the caller.
    if (!parsed) {
        message_->setText(QString::fromStdString(error));
        message_->show();
    }
    return parsed;
}

void OverviewErasDialog::accept() {
    // When boundaries() fails, the dialog stays open with its message shown.
    if (boundaries())
        QDialog::accept();
}

void OverviewErasDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show asked for by the program, not one from the window system, moves the dialog to
    // keep it inside the screen near its parent.
    if (!event->spontaneous())
        KeepInsideScreen(this, parentWidget());
}

}  // namespace dovin::ui
