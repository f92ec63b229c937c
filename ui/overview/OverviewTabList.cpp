/*
 * Lists the overview's tabs as rows. Each row pairs a shown title with a factory that makes the
 * tab over the shared context, and gives the commands of the career tables that tab saves. The
 * window walks this list to create and title its tabs.
 */
#include "OverviewTabList.h"

#include "AccuracyTexts.h"
#include "OverviewAccuracyTab.h"
#include "OverviewCalendarTab.h"
#include "OverviewCompareTab.h"
#include "OverviewDashboardTab.h"
#include "OverviewDistributionTab.h"
#include "OverviewFormTab.h"
#include "OverviewMilestonesTab.h"
#include "OverviewPeriodsTab.h"
#include "OverviewRhythmTab.h"
#include "OverviewSessionsTab.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

// One template serves every tab type. The tab gets the context by reference, so the context must
// outlive every tab made here.
template <class Tab>
OverviewTab* Make(OverviewContext& context) {
    return new Tab(context);
}

}  // namespace

const std::vector<OverviewTabRow>& OverviewTabRows() {
    // Built on the first call and shared after. The dashboard row saves no table, so its list of
    // commands is empty.
    static const std::vector<OverviewTabRow> rows = {
        {texts::kTabDashboard, Make<OverviewDashboardTab>, {}},
        {texts::kTabForm, Make<OverviewFormTab>, {"form"}},
        {texts::kTabPeriods, Make<OverviewPeriodsTab>, {"periods"}},
        {texts::kTabCalendar, Make<OverviewCalendarTab>, {"streaks"}},
        {texts::kTabSessions, Make<OverviewSessionsTab>, {"sessions"}},
        {texts::kTabRhythm, Make<OverviewRhythmTab>, {"hours", "weekdays"}},
        {texts::kTabAccuracy, Make<OverviewAccuracyTab>, {"accuracy"}},
        {texts::kTabDistribution, Make<OverviewDistributionTab>, {"distribution", "spread"}},
        {texts::kTabMilestones, Make<OverviewMilestonesTab>, {"milestones"}},
        {texts::kTabCompare, Make<OverviewCompareTab>, {"compare"}},
    };
    return rows;
}

}  // namespace dovin::ui
