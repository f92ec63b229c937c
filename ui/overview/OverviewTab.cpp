/*
 * Finds the first child table whose entry has the given command, applies any option values to it,
 * and returns it.
 */
#include "OverviewTab.h"

#include "OverviewTable.h"

namespace dovin::ui {

OverviewTable* OverviewTab::showTable(const std::string& command, const dovin::CareerOptionValues& values) {
    for (OverviewTable* table : findChildren<OverviewTable*>()) {
        if (table->entry().command != command)
            continue;
        // With no values given, the table's selectors stay as they are and optionsChanged is not
        // called.
        if (!values.empty()) {
            table->setOptionValues(values);
            if (table->optionsChanged)
                table->optionsChanged();
        }
        return table;
    }
    return nullptr;
}

}  // namespace dovin::ui
