// The bar of an overview table: each table's options are shown as that table defines them,
// even where two tables give one option name different values.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include "CareerTables.h"
#include "Cp1251.h"
#include "Dialogs.h"
#include "GridView.h"
#include "TableModel.h"
#include "OverviewTable.h"

using dovin::ui::OverviewTable;

namespace {

// Builds an empty table, so these two tables can be made without any rows; only their option bars
// are under test.
dovin::Table NoRows(const dovin::AnalysedRaces&, const dovin::CareerOptionValues&) {
    return {};
}

// Two tables that both take "by", with other values, labels and defaults, and a number.
const std::vector<dovin::CareerTable>& TwoTablesSharingBy() {
    using dovin::Cp1251FromUtf8;
    // Function-local static, built once on the first call; the references handed to the tables
    // under test stay valid after this function returns. Both tables define "by", but with
    // different values, order, labels and defaults ("month" against "week").
    static const std::vector<dovin::CareerTable> tables = {
        {"periods",
         "periods.csv",
         {{.name = "by",
           .valueName = "day|week|month",
           .values = {"day", "week", "month"},
           .defaultValue = "month",
           .label = Cp1251FromUtf8("Период:"),
           .valueLabels = {Cp1251FromUtf8("день"), Cp1251FromUtf8("неделя"), Cp1251FromUtf8("месяц")}}},
         {"periods"},
         NoRows},
        {"accuracy",
         "accuracy.csv",
         {{.name = "by",
           .valueName = "month|week",
           .values = {"month", "week"},
           .defaultValue = "week",
           .label = Cp1251FromUtf8("Точность за:"),
           .valueLabels = {Cp1251FromUtf8("месяц"), Cp1251FromUtf8("неделю")}},
          {.name = "top",
           .valueName = "N",
           .min = 1,
           .max = 50,
           .defaultValue = "5",
           .label = Cp1251FromUtf8("Лучших:"),
           .unit = Cp1251FromUtf8(" заездов")}},
         {"accuracy"},
         NoRows},
    };
    return tables;
}

// Renders each item as "text=data", for example "день=day", so one comparison checks the labels,
// the values and their order together.
QStringList Offered(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
    return items;
}

// findChildren searches recursively by default, so a label nested anywhere inside the table's bar
// is found.
QStringList Labels(const QWidget* table) {
    QStringList labels;
    for (const QLabel* label : table->findChildren<QLabel*>())
        labels << label->text();
    return labels;
}

}  // namespace

class TestOverviewTable : public QObject {
    Q_OBJECT

  private slots:
    void optionsAreLabelledByTheirOwnTable() {
        dovin::ui::Dialogs dialogs;
        const auto& tables = TwoTablesSharingBy();
        // Both tables are built side by side on one Dialogs object. If options were shared by
        // name, one of them would show the other's labels or default.
        OverviewTable periods(dialogs, tables[0]);
        OverviewTable accuracy(dialogs, tables[1]);

        QCOMPARE(Offered(periods.choiceSelector("by")),
                 QStringList({QStringLiteral("день=day"), QStringLiteral("неделя=week"),
                              QStringLiteral("месяц=month")}));
        // The default is this table's own "month", not the "week" that the other table gives the
        // same option.
        QCOMPARE(periods.choiceSelector("by")->currentData().toString(), QStringLiteral("month"));
        QVERIFY(Labels(&periods).contains(QStringLiteral("Период:")));

        QCOMPARE(Offered(accuracy.choiceSelector("by")),
                 QStringList({QStringLiteral("месяц=month"), QStringLiteral("неделю=week")}));
        QCOMPARE(accuracy.choiceSelector("by")->currentData().toString(), QStringLiteral("week"));
        QVERIFY(Labels(&accuracy).contains(QStringLiteral("Точность за:")));
        // Checks that the first table's label does not leak into the second.
        QVERIFY(!Labels(&accuracy).contains(QStringLiteral("Период:")));
        // Every option is present at its default, the number included as the text "5".
        QCOMPARE(accuracy.optionValues(), (dovin::CareerOptionValues{{"by", "week"}, {"top", "5"}}));

        // The option with min and max but no values is shown as a spin box. Its suffix, range 1 to
        // 50 and start value 5 come from unit, min, max and defaultValue.
        const QSpinBox* top = accuracy.numberSelector("top");
        QVERIFY(top != nullptr);
        QCOMPARE(top->suffix(), QStringLiteral(" заездов"));
        QCOMPARE(top->minimum(), 1);
        QCOMPARE(top->maximum(), 50);
        QCOMPARE(top->value(), 5);
    }

    // The list's own tables: every option with values has a label for each value, and the
    // periods' names are the window's.
    void theListsOptionsHaveALabelForEveryValue() {
        // Every option that is not a check needs a label. Each option's valueLabels must pair one
        // to one with its values: three values need three labels.
        for (const dovin::CareerTable& table : dovin::CareerTables())
            for (const dovin::CareerOption& option : table.options) {
                const QString name = QString::fromStdString(table.command + " --" + option.name);
                QVERIFY2(option.check || !option.label.empty(), qPrintable(name));
                QVERIFY2(option.valueLabels.size() == option.values.size(), qPrintable(name));
            }
        dovin::ui::Dialogs dialogs;
        OverviewTable periods(dialogs, dovin::CareerTableNamed("periods"));
        // The real periods table starts with "день", as the test table above does.
        QCOMPARE(periods.choiceSelector("by")->itemText(0), QStringLiteral("день"));
    }

    // A row shown bold widens the columns its wider letters no longer fit.
    void boldRowsAreNotCut() {
        dovin::ui::Dialogs dialogs;
        OverviewTable milestones(dialogs, dovin::CareerTableNamed("milestones"));
        dovin::Table table(2, 3);
        table.setCell(0, 0, "A");
        table.setCell(1, 0, "B");
        // The longest text sits in row 0, which is the row that is made bold.
        table.setCell(0, 1, dovin::Cp1251FromUtf8("Среднее 100 заездов 500"));
        table.setCell(1, 1, "20.10.2012");
        table.setCell(0, 2, "1");
        table.setCell(1, 2, "2");
        milestones.setTable(table);
        // Row 0 is marked, and the model then reports a font for it under Qt::FontRole.
        milestones.markRows({0});
        const auto* model = milestones.grid()->tableModel();
        for (int c = 0; c < 2; ++c) {
            // The font is read back from the model, so the check measures with the same bold font
            // that is drawn.
            const QFontMetrics bold(model->data(model->index(0, c), Qt::FontRole).value<QFont>());
            const QString text = model->data(model->index(0, c)).toString();
            // The column must be strictly wider than the bold text's advance, or the text would be
            // cut.
            QVERIFY(milestones.grid()->columnWidth(c) > bold.horizontalAdvance(text));
        }
    }
};

QTEST_MAIN(TestOverviewTable)
#include "test_overview_table.moc"
