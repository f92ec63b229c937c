#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "OverviewTab.h"

namespace dovin::ui {

// A tab of the progress overview: its title, how it is made, and the career tables it
// saves (their commands, in the order the tab shows them). A new tab is its file and a row.
struct OverviewTabRow {
    QString title;
    std::function<OverviewTab*(OverviewContext&)> make;
    std::vector<std::string> saves;
};

// Every tab of the overview, in the window's order.
const std::vector<OverviewTabRow>& OverviewTabRows();

}  // namespace dovin::ui
