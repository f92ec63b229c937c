#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cp1251.h"
#include "GridOps.h"
#include "RaceView.h"
#include "StatsBuilder.h"
#include "StreaksTable.h"

namespace dovin {
namespace {

const std::string kHeader = "Показатель;Дней;С;По\r\n";

test::RaceView OnDates(const std::vector<std::string>& dates) {
    std::vector<test::RaceSpec> specs;
    for (const std::string& date : dates)
        specs.push_back({date});
    return test::RaceView(specs);
}

TEST(StreaksTable, RunsAndBreaksInCalendarOrderWhateverTheOrderOfTheRaces) {
    struct Case {
        const char* what;
        std::vector<std::string> dates;
        std::string rows;
    };
    const Case cases[] = {
        {"two longest runs of three days; dates out of order and repeated",
         {"03.03.2011 10:00", "13.03.2011 09:00", "01.03.2011 23:59:59", "02.03.2011", "08.03.2011",
          "06.03.2011", "07.03.2011", "07.03.2011 12:00", "12.03.2011 22:00", "03.03.2011 11:00"},
         "Дней с заездами;8;01.03.2011;13.03.2011\r\n"
         "Текущая серия;2;12.03.2011;13.03.2011\r\n"
         "Самая длинная серия;3;01.03.2011;03.03.2011\r\n"
         "Самый длинный перерыв;3;09.03.2011;11.03.2011\r\n"},
        {"two longest breaks of two days; the current run of one day",
         {"01.03.2011", "04.03.2011", "05.03.2011", "08.03.2011"},
         "Дней с заездами;4;01.03.2011;08.03.2011\r\n"
         "Текущая серия;1;08.03.2011;08.03.2011\r\n"
         "Самая длинная серия;2;04.03.2011;05.03.2011\r\n"
         "Самый длинный перерыв;2;02.03.2011;03.03.2011\r\n"},
        {"no break: one run over the year end, the latest date not last",
         {"31.12.2012 10:00", "01.01.2013 08:00", "30.12.2012 18:00", "31.12.2012 11:00"},
         "Дней с заездами;3;30.12.2012;01.01.2013\r\n"
         "Текущая серия;3;30.12.2012;01.01.2013\r\n"
         "Самая длинная серия;3;30.12.2012;01.01.2013\r\n"
         "Самый длинный перерыв;0;;\r\n"},
        {"one day",
         {"29.02.2012 10:00", "29.02.2012 11:00"},
         "Дней с заездами;1;29.02.2012;29.02.2012\r\n"
         "Текущая серия;1;29.02.2012;29.02.2012\r\n"
         "Самая длинная серия;1;29.02.2012;29.02.2012\r\n"
         "Самый длинный перерыв;0;;\r\n"},
        {"no race at all",
         {},
         "Дней с заездами;0;;\r\n"
         "Текущая серия;0;;\r\n"
         "Самая длинная серия;0;;\r\n"
         "Самый длинный перерыв;0;;\r\n"},
    };
    for (const Case& c : cases) {
        test::RaceView races = OnDates(c.dates);
        EXPECT_EQ(TableText(BuildStreaksTable(races.view())), Cp1251FromUtf8(kHeader + c.rows)) << c.what;
    }
}

TEST(StreaksTable, CountsOnlyTheRacesOfTheRangeWhenItStartsMidDay) {
    // Rows 1-2 on 26.02.2011 and row 3 on 28.02.2011 lie before the last twelve races.
    std::vector<test::Race> races = test::RacesAt(std::vector<int>(15, 300));
    for (std::size_t i = 0; i < races.size(); ++i)
        races[i].date = i < 2 ? "26.02.2011 10:00:00" : i < 5 ? "28.02.2011 10:00:00" : "01.03.2011 10:00:00";
    test::AnalysedText analysed = test::Analyse(test::StatsText(races), "12");
    ASSERT_EQ(analysed.view.races.front().row, 4);
    EXPECT_EQ(TableText(BuildStreaksTable(analysed.view)),
              Cp1251FromUtf8(kHeader + "Дней с заездами;2;28.02.2011;01.03.2011\r\n"
                                       "Текущая серия;2;28.02.2011;01.03.2011\r\n"
                                       "Самая длинная серия;2;28.02.2011;01.03.2011\r\n"
                                       "Самый длинный перерыв;0;;\r\n"));
}

}  // namespace
}  // namespace dovin
