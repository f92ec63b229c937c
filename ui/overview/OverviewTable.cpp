/*
 * Builds the widget that shows one career table: a bar of option selectors and a save button above
 * a sortable grid. The constructor adds a selector for each option the bar handles, a combo box
 * for options with values and a spin box for the others. Every user change calls optionsChanged,
 * so the owning tab can rebuild and pass a new table to setTable. setTable clears the bold marks
 * and the substitute save table, so markRows and saveInstead must come after it. The save writes
 * savedTable, which leaves out the grey screen-only rows.
 */
#include "OverviewTable.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Controls.h"
#include "TableWindow.h"
#include "UiTexts.h"
#include "WeekLabel.h"

namespace dovin::ui {

namespace {

// How the bar shows an option, as its table defines it: its label, the texts of the names it
// offers, the unit after a number.
struct OptionLook {
    QString label;
    QStringList names;
    QString suffix;
};

OptionLook LookOf(const dovin::CareerOption& option) {
    OptionLook look;
    look.label = option.label.empty() ? QString::fromStdString(option.name) + QLatin1Char(':')
                                      : ShownText(option.label);
    for (const std::string& name : option.valueLabels)
        look.names << ShownText(name);
    look.suffix = ShownText(option.unit);
    return look;
}

}  // namespace

OverviewTable::OverviewTable(Dialogs& dialogs, const dovin::CareerTable& entry, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), entry_(entry) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    bar_ = new QHBoxLayout;
    bar_->setContentsMargins(4, 4, 4, 0);
    bar_->addStretch(1);
    // The button is sized to its text once and then fixed, so the stretch takes all the spare
    // width of the bar.
    save_ = Button(this, "saveTable", texts::kSaveTable, QRect(0, 0, 120, 25));
    FitText(save_);
    save_->setFixedSize(save_->size());
    bar_->addWidget(save_);
    column->addLayout(bar_);

    grid_ =
        new GridView(table_, TableModel::HeaderOrigin::Program, encoding_, GridView::Selection::Rows, this);
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->tableModel()->setDisplayText(WeekOnScreen);
    grid_->enableSorting();
    column->addWidget(grid_, 1);

    saveDialog.filter = texts::kCsvFilter;
    saveDialog.defaultSuffix = texts::kCsvSuffix;
    saveDialog.fileName = QString::fromStdString(entry.fileName);
    connect(save_, &QPushButton::clicked, this, &OverviewTable::save);
    for (const dovin::CareerOption& option : entry.options)
        addOption(entry, option);
}

void OverviewTable::addOption(const dovin::CareerTable& entry, const dovin::CareerOption& option) {
    if (option.check || option.offUnlessGiven())
        return;  // a free text, or a goal: the tab gives it an editor of its own
    if (option.name == dovin::kSpeedUnitOption)
        return;  // the range bar's, for every tab at once
    const OptionLook look = LookOf(option);
    // The bar starts with the stretch and the button, so the count is 2 and at is 0. Each option
    // adds two widgets, so later options land after earlier ones, in the entry's order.
    const int at = bar_->count() - 2;  // before the stretch and the save button
    bar_->insertWidget(at, new QLabel(look.label, this));
    // The lambda reads optionsChanged at each change, so a tab may set it after construction.
    auto changed = [this] {
        if (optionsChanged)
            optionsChanged();
    };
    QWidget* selector = nullptr;
    if (!option.values.empty()) {
        auto* box = new QComboBox(this);
        // A value may need a free text with it (eras need their days): the tab's editor gives it.
        dovin::CareerOptionValues withTexts;
        // Every free-text option is present but empty, so checkGiven judges each value as if
        // nothing were typed for those texts.
        for (const dovin::CareerOption& other : entry.options)
            if (other.check)
                withTexts[other.name] = std::string();
        for (std::size_t i = 0; i < option.values.size(); ++i) {
            withTexts[option.name] = option.values[i];
            // A value is skipped only when checkGiven holds both for it alone and for it with the
            // empty free texts.
            if (entry.checkGiven && entry.checkGiven({{option.name, option.values[i]}}) &&
                entry.checkGiven(withTexts))
                continue;
            const QString value = QString::fromStdString(option.values[i]);
            const auto at = static_cast<qsizetype>(i);
            // The label is picked by the value's position i, not the box's count, so skipped
            // values do not shift the labels. Values past the end of valueLabels show their raw
            // text. The raw value is kept as item data, and that data is what optionValues and
            // setOptionValues read.
            box->addItem(at < look.names.size() ? look.names[at] : value, value);
        }
        // If the default is not offered, findData gives -1 and the box starts with no choice.
        box->setCurrentIndex(box->findData(QString::fromStdString(option.defaultValue)));
        connect(box, &QComboBox::currentIndexChanged, this, changed);
        selector = box;
    } else {
        auto* spin = new QSpinBox(this);
        spin->setRange(static_cast<int>(option.min), static_cast<int>(option.max));
        // A default that does not parse as a number gives 0, which setValue clamps into the range.
        spin->setValue(QString::fromStdString(option.defaultValue).toInt());
        spin->setSuffix(look.suffix);
        // A typed number counts once it is entered, not at every digit.
        spin->setKeyboardTracking(false);
        connect(spin, &QSpinBox::valueChanged, this, changed);
        selector = spin;
    }
    bar_->insertWidget(at + 1, selector);
    // The option is kept as a pointer into entry.options, so the entry must outlive this table.
    selectors_.emplace_back(&option, selector);
}

dovin::CareerOptionValues OverviewTable::optionValues() const {
    dovin::CareerOptionValues values;
    for (const auto& [option, selector] : selectors_) {
        // A combo box gives its item data, the raw value, not the shown label. A spin box gives
        // its number as decimal text.
        if (auto* box = qobject_cast<QComboBox*>(selector))
            values[option->name] = box->currentData().toString().toStdString();
        else if (auto* spin = qobject_cast<QSpinBox*>(selector))
            values[option->name] = std::to_string(spin->value());
    }
    return values;
}

void OverviewTable::setOptionValues(const dovin::CareerOptionValues& values) {
    for (const auto& [option, selector] : selectors_) {
        const auto value = values.find(option->name);
        if (value == values.end())
            continue;
        // Blocking signals keeps this from calling optionsChanged. A value that the box does not
        // offer leaves its choice as it was.
        const QSignalBlocker quiet(selector);
        if (auto* box = qobject_cast<QComboBox*>(selector)) {
            const int at = box->findData(QString::fromStdString(value->second));
            if (at >= 0)
                box->setCurrentIndex(at);
        } else if (auto* spin = qobject_cast<QSpinBox*>(selector)) {
            spin->setValue(QString::fromStdString(value->second).toInt());
        }
    }
}

QComboBox* OverviewTable::choiceSelector(const std::string& option) const {
    // Null when the option has no selector, or when its selector is of the other kind.
    for (const auto& [o, selector] : selectors_)
        if (o->name == option)
            return qobject_cast<QComboBox*>(selector);
    return nullptr;
}

QSpinBox* OverviewTable::numberSelector(const std::string& option) const {
    for (const auto& [o, selector] : selectors_)
        if (o->name == option)
            return qobject_cast<QSpinBox*>(selector);
    return nullptr;
}

void OverviewTable::setTable(dovin::Table table, int screenOnlyRows) {
    table_ = std::move(table);
    // A new table drops the substitute save and the bold marks, so both belong only to the table
    // they were set with.
    saved_.reset();
    grid_->tableModel()->setMarkedRows({}, QFont());
    // rowCount counts the header. With 5 rows and screenOnlyRows 2, rows from index 3 are grey,
    // and the save keeps rows 0 to 2. The clamp never greys the header.
    screenOnlyRows_ = std::clamp(screenOnlyRows, 0, table_.rowCount() - 1);
    grid_->tableModel()->setGreyedRowsFrom(screenOnlyRows_ > 0 ? table_.rowCount() - screenOnlyRows_ : 0);
    grid_->reload();
}

void OverviewTable::markRows(const std::vector<int>& rows) {
    std::vector<int> tableRows;
    for (const int row : rows)
        tableRows.push_back(row + 1);
    QFont bold = grid_->font();
    bold.setBold(true);
    grid_->tableModel()->setMarkedRows(std::move(tableRows), bold);
    // Bold text is wider, so the columns are fitted again.
    grid_->widenColumnsToContents();
}

dovin::Table OverviewTable::savedTable() const {
    if (saved_)
        return *saved_;
    if (screenOnlyRows_ == 0)
        return table_;
    dovin::Table saved = table_;
    saved.setRowCount(table_.rowCount() - screenOnlyRows_);
    return saved;
}

QSize OverviewTable::sizeHint() const {
    // Without a preferred count, every data row is asked for, and at least one. For example, a
    // header plus 12 rows asks for 12 rows of the default height.
    const int rows = preferredRows_ > 0 ? preferredRows_ : std::max(1, table_.rowCount() - 1);
    const int grid = grid_->horizontalHeader()->height() +
                     rows * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth() + 2;
    const int bar = save_->height() + 8;
    // Room for a vertical scroll bar is reserved, whether one shows or not.
    int columns = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() + 2;
    for (int c = 0; c < table_.colCount(); ++c)
        columns += grid_->columnWidth(c);
    // The bar's own width wins when its selectors are wider than the columns.
    return {std::max(columns, bar_->sizeHint().width()), bar + grid};
}

void OverviewTable::save() {
    // A cancelled dialog or an empty name writes nothing. The name chosen stays in saveDialog for
    // the next save.
    if (!dialogs_.executeSave(this, saveDialog) || saveDialog.fileName.isEmpty())
        return;
    if (SaveTable(this, dialogs_, savedTable(), saveDialog.fileName))
        dialogs_.information(this, texts::kTableSaved + saveDialog.fileName);
}

}  // namespace dovin::ui
