/*
 * Tests the statistics analysis that runs over a loaded table: record extraction, range selection,
 * failure reporting, step captions, summary figures, chart series, rank and limit helpers, and
 * column removal. Analysed wraps one Workspace. load opens a statistics text built from Race
 * values, and analyse runs RunAnalysis with a range text and seven column flags. analyse collects
 * every step caption and, on StatisticsFileError, keeps the failure and its place. The workspace
 * survives between calls, so a second load and analyse build on what the first left, and one test
 * relies on this. Figures are compared as UTF-8 after conversion from Windows-1251.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "Analysis.h"
#include "Formats.h"
#include "Loader.h"
#include "StatsBuilder.h"
#include "Texts.h"

using namespace dovin;
using dovin::test::Cp;
using dovin::test::Race;
using dovin::test::RacesAt;
using dovin::test::StatsText;

namespace {

// A message as UTF-8, every piece of it Windows-1251 as the test files are.
std::string Utf8(const Message& message) {
    // Each piece is converted on its own and the results are joined.
    std::string text;
    for (const Message::Piece& piece : message.pieces())
        text += Utf8FromCp1251(piece.bytes);
    return text;
}

struct Analysed {
    Workspace ws;
    std::vector<std::string> captions;
    bool failed = false;
    StatisticsFailure failure;
    std::string where;  // the failure's place, UTF-8

    // Returns the text of the summary line for one figure.
    std::string value(Figure figure) const {
        return Utf8FromCp1251(ws.summary[figure].value);
    }
    std::string records(int col, int row) const { return Utf8FromCp1251(ws.records.cell(col, row)); }
    // One row is the header, so it is subtracted from the count.
    int recordCount() const { return ws.records.rowCount() - 1; }
    // Returns an empty string when no step reported a caption.
    std::string lastCaption() const { return captions.empty() ? "" : Utf8FromCp1251(captions.back()); }

    void load(const std::vector<Race>& races) {
        test::OpenStatsText(ws, StatsText(races));
    }
    // The default range "все" selects every race, and all seven columns are kept by default.
    void analyse(const std::string& range = "все", std::array<bool, 7> keep = {1, 1, 1, 1, 1, 1, 1}) {
        AnalysisOptions options;
        options.rangeText = Cp1251FromUtf8(range);
        options.keepColumns = keep;
        try {
            RunAnalysis(ws, options, [this](std::string_view c) { captions.emplace_back(c); });
            // failed is reset on every call, so a second analyse on the same object reports its
            // own outcome.
            failed = false;
        } catch (const StatisticsFileError& error) {
            // what() is always the fixed bad-file text. The detail is read from failure() and
            // where().
            EXPECT_EQ(std::string(error.what()), texts::kBadStatisticsFile);
            failed = true;
            failure = error.failure();
            where = Utf8(error.where());
        }
    }
};

// Pads head with filler up to total; a head that is already longer than total is returned
// unchanged.
std::vector<int> Speeds(std::vector<int> head, int total, int filler) {
    if (static_cast<int>(head.size()) < total)
        head.resize(static_cast<std::size_t>(total), filler);
    return head;
}

}  // namespace

TEST(RecordExtraction, KeepsStrictlyIncreasingSpeedsOnly) {
    Analysed run;
    // The speeds are 500, 480, 500, 510 and then ten at 100. Records are race 1 (500) and race 4
    // (510). The repeated 500 at race 3 is not higher, so it is not a record.
    run.load(RacesAt(Speeds({500, 480, 500, 510}, 14, 100)));
    run.analyse();
    ASSERT_FALSE(run.failed);
    ASSERT_EQ(run.recordCount(), 2);
    EXPECT_EQ(run.records(0, 1), "1");
    EXPECT_EQ(run.records(4, 1), "500");
    EXPECT_EQ(run.records(0, 2), "4");
    EXPECT_EQ(run.records(4, 2), "510");
    EXPECT_EQ(run.ws.values.RecordSpeed, 510);
    EXPECT_EQ(run.ws.values.MinSpeed, 100);
    EXPECT_EQ(run.value(Figure::Records), "2");
}

TEST(RecordExtraction, RecordRowCopiesTheRaceAndCommasThePercentage) {
    std::vector<Race> races = RacesAt(Speeds({}, 12, 300));
    // The Race fields are speed 400, errors 3, percent 1.5, time 71, date, and ID 777. It is the
    // only record, because every other race runs at 300.
    races[0] = Race{400, "3", "1.5", "71", "02.03.2011 12:13:14", "777", ""};
    // A percentage written with a comma is accepted; the run below must not fail.
    races[1].percent = "2,5";
    Analysed run;
    run.load(races);
    run.analyse();
    ASSERT_FALSE(run.failed);
    ASSERT_EQ(run.recordCount(), 1);
    // The record row's columns are race number, ID, date, time, speed, errors and percent. The
    // percent's dot becomes a comma.
    const char* expected[7] = {"1", "777", "02.03.2011 12:13:14", "71", "400", "3", "1,5"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(run.records(c, 1), expected[c]) << "column " << c;
    EXPECT_EQ(run.ws.records.rowCount(), 2) << "no empty last row after the analysis";
}

TEST(AnalysisRange, SelectsAllOrTheLastNRaces) {
    struct Case {
        const char* range;
        bool fails;
        const char* races;
        const char* firstRecordRow;
    };
    const Case cases[] = {
        {"все", false, "1000", "1"}, {"50", false, "50", "951"}, {"1000", false, "1000", "1"},
        {"1001", true, "", ""},      {"abc", true, "", ""},      {" 50", true, "", ""},
        {"0", true, "", ""},         {"-5", true, "", ""},       {"Все", true, "", ""},
    };
    std::vector<int> speeds;
    // Speeds vary from 300 to 499, and race 1 is the first record.
    for (int i = 0; i < 1000; ++i)
        speeds.push_back(300 + (i * 37) % 200);
    for (const Case& c : cases) {
        Analysed run;
        run.load(RacesAt(speeds));
        run.analyse(c.range);
        EXPECT_EQ(run.failed, c.fails) << c.range;
        if (c.fails)
            continue;
        EXPECT_EQ(run.value(Figure::Races), c.races) << c.range;
        EXPECT_EQ(run.records(0, 1), c.firstRecordRow) << c.range;
    }
}

TEST(AnalysisFailure, LeavesTheCaptionOfTheFailingStepAndWhatWasWritten) {
    struct Case {
        const char* name;
        std::vector<Race> races;
        const char* range;
        const char* lastCaption;
        int series1Points;
        const char* where;  // the second line of the error
    };
    std::vector<Race> badSpeed = RacesAt(Speeds({}, 20, 300));
    badSpeed[5].errors = "x";
    std::vector<Race> badDate = RacesAt(Speeds({}, 20, 300));
    badDate[3].date = "31.02.2020 10:00:00";
    std::vector<Race> badPercent = RacesAt(Speeds({}, 20, 300));
    badPercent[7].percent = "1.2.3";
    std::vector<Race> zeroSpeeds = RacesAt(Speeds({}, 20, 0));
    const Case cases[] = {
        {"eleven races", RacesAt(Speeds({}, 11, 300)), "все", "Считаю 1-12 заезд", 9,
         "для анализа нужно не меньше 12 заездов, а в диапазоне их 11"},
        {"errors not a number", badSpeed, "все", "Подсчитываю затраченное время", 0,
         "строка 7, столбец «Ошибки»: «x»"},
        {"impossible date", badDate, "все", "Подсчитываю затраченное время", 0,
         "строка 5, столбец «Дата»: «31.02.2020 10:00:00»"},
        {"percentage 1.2.3", badPercent, "все", "Подсчитываю затраченное время", 0,
         "строка 9, столбец «Процент ошибок»: «1.2.3»"},
        {"no speed above 0", zeroSpeeds, "все", "Удаляю лишнее", 0,
         "в диапазоне нет ни одного заезда со скоростью больше 0"},
        {"range beyond the races", RacesAt(Speeds({}, 20, 300)), "21", "Извлекаю рекорды", 0,
         "Нельзя взять последние 21 заездов: в таблице их только 20"},
        {"range of no number", RacesAt(Speeds({}, 20, 300)), "2O", "Извлекаю рекорды", 0,
         "количество заездов «2O» не является целым числом"},
        {"range with a tab, shown escaped", RacesAt(Speeds({}, 20, 300)), "2\t0", "Извлекаю рекорды", 0,
         "количество заездов «2\\t0» не является целым числом"},
        {"an empty range", RacesAt(Speeds({}, 20, 300)), "0", "Удаляю лишнее", 0,
         "в диапазоне нет ни одного заезда со скоростью больше 0"},
    };
    for (const Case& c : cases) {
        Analysed run;
        run.load(c.races);
        run.analyse(c.range);
        EXPECT_TRUE(run.failed) << c.name;
        EXPECT_EQ(run.lastCaption(), c.lastCaption) << c.name;
        EXPECT_EQ(static_cast<int>(run.ws.series1.size()), c.series1Points) << c.name;
        EXPECT_EQ(run.where, c.where) << c.name;
    }
}

TEST(AnalysisFailure, ElevenRacesFailEvenWithRemovedRowsStillStoredBelow) {
    std::vector<Race> races = RacesAt(Speeds({}, 14, 300));
    // Three races with empty dates are dropped when the file is opened, leaving 11 races plus the
    // header, which is 12 rows.
    for (int i = 11; i < 14; ++i)
        races[i].date = "";  // removed when the file is opened
    Analysed run;
    run.load(races);
    ASSERT_EQ(run.ws.source.rowCount(), 12);
    run.analyse();
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.lastCaption(), "Считаю 1-12 заезд");
}

TEST(AnalysisFailure, ASecondAnalysisBuildsOnWhatTheFirstLeft) {
    Analysed run;
    // The bad percentage on the last race fails only after records (250 and 260) and all twelve
    // series-0 points are written.
    std::vector<Race> first = RacesAt(Speeds({250, 260}, 12, 100));
    first[11].percent = "bad";
    run.load(first);
    run.analyse();
    ASSERT_TRUE(run.failed);
    EXPECT_EQ(run.recordCount(), 2);
    EXPECT_EQ(run.ws.series0.size(), 12u) << "the failing race's point comes before its percentage";
    EXPECT_EQ(run.ws.values.MinSpeed, 100);

    run.load(RacesAt(Speeds({400, 420}, 12, 300)));
    run.analyse();
    ASSERT_FALSE(run.failed);
    // The first new record lands in the last row, over the failed run's last record;
    // the rows above it stay.
    ASSERT_EQ(run.recordCount(), 3);
    EXPECT_EQ(run.records(4, 1), "250");
    EXPECT_EQ(run.records(4, 2), "400");
    EXPECT_EQ(run.records(4, 3), "420");
    // The second run's lowest speed is 300, yet the earlier 100 remains.
    EXPECT_EQ(run.ws.values.MinSpeed, 100) << "MinSpeed is never raised";
    EXPECT_EQ(run.ws.values.RecordSpeed, 420);
    // Series 0 is appended to and not cleared, so it holds both runs' points.
    EXPECT_EQ(run.ws.series0.size(), 12u + 12u);
    EXPECT_EQ(run.value(Figure::Records), "3");
}

TEST(AnalysisCaptions, FollowTheStepsInOrder) {
    Analysed run;
    // The only record is 750. For 750 the exits threshold is 700, which is also what
    // LastRecordSpeed holds after the run.
    run.load(RacesAt(Speeds({750}, 14, 300)));
    run.analyse();
    ASSERT_FALSE(run.failed);
    std::vector<std::string> expected = {"Извлекаю рекорды",
                                         "Удаляю лишнее",
                                         "Высчитываю пробег после последнего рекорда",
                                         "Подсчитываю затраченное время",
                                         "Считаю процент ошибок",
                                         "Считаю первый заезд",
                                         "Считаю 1-12 заезд",
                                         "Считаю 12< заезд",
                                         "Считаю прирост",
                                         "Заполняю статистику",
                                         "Высчитываю максимальный скачок рекорда",
                                         "Считаю хорошие заезды",
                                         "Считаю плохие заезды",
                                         "Считаю количество выходов за 700"};
    std::vector<std::string> got;
    for (const std::string& c : run.captions)
        got.push_back(Utf8FromCp1251(c));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Utf8FromCp1251(run.ws.summary[Figure::Exits].caption), "Выходов за 700:");
    EXPECT_EQ(run.value(Figure::Rank), "Кибергонщик");
    EXPECT_EQ(run.ws.values.LastRecordSpeed, 700);
}

TEST(Summary, CountsBucketsAndTotals) {
    std::vector<Race> races = RacesAt(Speeds({}, 50, 300));
    for (int i = 0; i < 5; ++i)
        races[i].errors = "0", races[i].percent = "0";
    races[5].percent = "1";     // exactly 1: first bucket
    races[6].percent = "3";     // exactly 3: second bucket
    races[7].percent = "3.01";  // third bucket
    races[8].errors = "00";     // not the text "0": no zero-error race
    races[8].percent = "0";
    // Races 9 to 49 (41 races) land in the 1-3 bucket with race 6, making 42. Races 5, 6 and 7
    // keep 1 error each, giving the 3 × 1 term.
    for (int i = 9; i < 50; ++i) {
        races[i].percent = "2.5";
        races[i].errors = "2";
        races[i].time = "100";
    }
    Analysed run;
    run.load(races);
    run.analyse();
    ASSERT_FALSE(run.failed);
    EXPECT_EQ(run.value(Figure::ZeroErrorRaces), "5 (10,00%)");
    EXPECT_EQ(run.value(Figure::ErrorsUpTo1Percent), "1 (2,00%)");
    EXPECT_EQ(run.value(Figure::Errors1To3Percent), "42 (84,00%)");
    EXPECT_EQ(run.value(Figure::ErrorsOver3Percent), "1 (2,00%)");
    EXPECT_EQ(run.value(Figure::TotalErrors), std::to_string(3 * 1 + 41 * 2));
    EXPECT_EQ(run.value(Figure::TimeSpent), "1 ч 17 м 20 с");  // 9 × 60 + 41 × 100 seconds
}

TEST(Summary, SmoothingSkipsPositionOneAndFeedsTheSeries) {
    std::vector<int> speeds = Speeds({}, 12, 400);
    speeds[1] = 900;  // position 1 takes no part in the smoothing
    Analysed run;
    std::vector<Race> races = RacesAt(speeds);
    races[1].percent = "50";
    for (int i = 0; i < 12; ++i)
        races[i].date = std::string(1, '0').append(std::to_string(1 + i % 9)).append(".03.2011 10:00:00");
    run.load(races);
    run.analyse();
    ASSERT_FALSE(run.failed);
    // Position 0 seeds the smoothed value, position 1 is skipped, and positions 2 to 11 each weigh
    // 0.3. That makes ten series-1 points.
    double s = 400;
    for (int k = 2; k <= 11; ++k)
        s = 0.3 * 400 + 0.7 * s;
    ASSERT_EQ(run.ws.series1.size(), 10u) << "twelve races: ten points, no second phase";
    EXPECT_EQ(run.ws.series1.values.back(), s);
    // The 50% at position 1 does not enter the average, so it stays at the common 0.5.
    EXPECT_EQ(run.value(Figure::AverageErrorPercent), "0,50");
    ASSERT_EQ(run.ws.series0.size(), 12u);
    EXPECT_EQ(run.ws.series0.values[1], 900.0);
    EXPECT_EQ(run.ws.series0.label(0), "01.03.11.");
    EXPECT_EQ(run.ws.series0.colour(0), kColourRed);
    // Series 1 starts with the point of range position 2, labelled with that race's date.
    EXPECT_EQ(run.ws.series1.label(0), "03.03.11.");
    EXPECT_EQ(run.ws.series1.colour(0), kColourBlue);
}

// Labels and colours are kept per run of equal neighbours; every point still reads its own,
// also where a label or colour comes back after another.
TEST(ChartSeries, EveryPointReadsItsOwnLabelAndColour) {
    struct Point {
        const char* label;
        std::uint32_t colour;
    };
    const Point points[] = {{"01.03.11.", kColourRed}, {"01.03.11.", kColourRed},  {"02.03.11.", kColourRed},
                            {"01.03.11.", kColourRed}, {"01.03.11.", kColourBlue}, {"", kColourBlue},
                            {"", kColourBlue},         {"03.03.11.", kColourBlue}, {"03.03.11.", kColourRed}};
    ChartSeries series;
    // After each append, every earlier point is checked again. This catches a label or colour run
    // that was broken by a later point.
    for (std::size_t i = 0; i < std::size(points); ++i) {
        series.append(static_cast<double>(i), points[i].label, points[i].colour);
        for (std::size_t j = 0; j <= i; ++j) {
            ASSERT_EQ(series.label(j), points[j].label) << "point " << j << " of " << i + 1;
            ASSERT_EQ(series.colour(j), points[j].colour) << "point " << j << " of " << i + 1;
        }
    }
    EXPECT_EQ(series.size(), std::size(points));
    EXPECT_EQ(series.labels.size(), std::size(points));
}

TEST(Summary, GrowthNeedsMoreThan300RowsAndPosition101) {
    for (int races : {299, 300}) {
        Analysed run;
        std::vector<int> speeds;
        for (int i = 0; i < races; ++i)
            speeds.push_back(300 + i);
        run.load(RacesAt(speeds));
        run.analyse();
        ASSERT_FALSE(run.failed);
        // From position 12 the weight is 0.02. With 300 races (301 rows) the growth is the final
        // value less the value at position 101. With 299 the reference stays 0, so the growth is
        // the final smoothed value itself.
        double s = 300, reference = 0;
        for (int k = 2; k <= 11; ++k)
            s = 0.3 * (300 + k) + 0.7 * s;
        for (int k = 12; k < races; ++k) {
            s = 0.02 * (300 + k) + 0.98 * s;
            if (races == 300 && k == 101)
                reference = s;
        }
        EXPECT_EQ(run.value(Figure::Growth), Utf8FromCp1251(FormatFixed(s - reference, 2))) << races;
        if (races == 299) {
            EXPECT_EQ(run.value(Figure::Growth), Utf8FromCp1251(FormatFixed(s, 2)));
        } else {
            EXPECT_NE(run.value(Figure::Growth), Utf8FromCp1251(FormatFixed(s, 2)));
        }
    }
}

TEST(Summary, MileageCountsFromTheLastRaceAtTheHighestSpeed) {
    struct Case {
        std::vector<int> speeds;
        const char* mileage;
    };
    // In the first case the last race, 700, is the record, so the mileage is 0. In the second,
    // both 600s are highest; counting from the later one at position 9 leaves races 10 to 19,
    // which is 10 of 20, or 50%.
    const Case cases[] = {
        {Speeds({}, 19, 300), "0 (0,00%)"},
        {[] {
             auto s = Speeds({}, 20, 300);
             s[4] = 600;
             s[9] = 600;
             return s;
         }(),
         "10 (50,00%)"},
    };
    for (const Case& c : cases) {
        std::vector<int> speeds = c.speeds;
        if (speeds.size() == 19)
            speeds.push_back(700);  // the last race is the record
        Analysed run;
        run.load(RacesAt(speeds));
        run.analyse();
        ASSERT_FALSE(run.failed);
        EXPECT_EQ(run.value(Figure::MileageSinceRecord), c.mileage);
    }
}

TEST(Summary, LargestJumpAndItsRow) {
    struct Case {
        std::vector<int> head;
        const char* jump;
        int row;
    };
    // Jumps of 20, 40, 40 give 40 at record row 3, the first of the equal jumps. Jumps of 10, 10
    // give row 2.
    const Case cases[] = {
        {{500, 520, 560, 600}, "40", 3},
        {{500}, "0", 77},  // one record: MaxJumpRow keeps its value
        {{500, 510, 520}, "10", 2},
    };
    for (const Case& c : cases) {
        Analysed run;
        // Set before load, so a run with a single record shows whether the analysis leaves the
        // value untouched.
        run.ws.values.MaxJumpRow = 77;
        run.load(RacesAt(Speeds(c.head, 14, 100)));
        run.analyse();
        ASSERT_FALSE(run.failed);
        EXPECT_EQ(run.value(Figure::LargestJump), c.jump);
        EXPECT_EQ(run.ws.values.MaxJumpRow, c.row);
    }
}

TEST(Summary, CriticalSpeedsUseTheAverageAsShown) {
    CriticalSpeeds critical = CriticalSpeedTexts(523.46);
    // The average is shown with one decimal, while the two bounds keep two.
    EXPECT_EQ(critical.average, "523,5");
    EXPECT_EQ(critical.upper, "575,46");
    EXPECT_EQ(critical.lower, "475,46");
}

TEST(Classification, RankAndExitsThresholdAtBandEdges) {
    struct Case {
        int speed;
        const char* rank;
        int threshold;
    };
    // The threshold is the speed itself below 200 and from 1000 up. Between those it is the speed
    // floored to whole hundreds: 450 gives 400 and 999 gives 900.
    const Case cases[] = {
        {-5, "Новичок", -5},          {99, "Новичок", 99},    {100, "Любитель", 100},
        {150, "Любитель", 150},       {199, "Любитель", 199}, {200, "Таксист", 200},
        {299, "Таксист", 200},        {300, "Профи", 300},    {450, "Гонщик", 400},
        {599, "Маньяк", 500},         {600, "Супермен", 600}, {750, "Кибергонщик", 700},
        {899, "Экстракибер", 800},    {999, "Тахион", 900},   {1000, "Читер :)", 1000},
        {123456, "Читер :)", 123456},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8FromCp1251(RankName(c.speed)), c.rank) << c.speed;
        EXPECT_EQ(ExitsThreshold(c.speed), c.threshold) << c.speed;
    }
}

TEST(Classification, OptimalAndBadLimitsRoundHalfToEven) {
    // 500.5 and 501.5 give limits two apart, as the halves round to even.
    EXPECT_EQ(OptimalLimit(500.5), 525);
    EXPECT_EQ(OptimalLimit(501.5), 527);
    EXPECT_EQ(OptimalLimit(19.4), 19);
    EXPECT_EQ(BadRaceLimit(6000), 491);  // 6000 / 11 = 545.45 → 545, less 54
    EXPECT_EQ(BadRaceLimit(5500), 450);
}

TEST(Classification, BadRacesNeedMoreThanThirteenRaces) {
    for (int races : {13, 14}) {
        // The first twelve speeds sum to 6000, so the limit is 491.
        std::vector<int> speeds = Speeds({}, 12, 500);
        speeds.push_back(491);
        if (races == 14)
            speeds.push_back(492);
        Analysed run;
        run.load(RacesAt(speeds));
        run.analyse();
        ASSERT_FALSE(run.failed);
        if (races == 13) {
            EXPECT_EQ(run.value(Figure::BadRaces), "0");
            EXPECT_EQ(run.ws.bad.rowCount(), 2);
        } else {
            EXPECT_EQ(run.value(Figure::BadRaces), "1");
            ASSERT_EQ(run.ws.bad.rowCount(), 3) << "one race and the empty last row";
            EXPECT_EQ(run.ws.bad.cell(3, 1), "491");
            EXPECT_EQ(run.ws.bad.cell(0, 2), "");
        }
    }
}

TEST(Classification, OptimalRacesKeepTheFilePercentage) {
    std::vector<Race> races = RacesAt(Speeds({}, 20, 400));
    // 440 is above the limit of 421 and 419 is not, so only race 19 is optimal.
    races[19].speed = 440;  // the average ends near 401.2: limit 421
    races[19].percent = "1.25";
    races[18].speed = 419;
    Analysed run;
    run.load(races);
    run.analyse();
    ASSERT_FALSE(run.failed);
    EXPECT_EQ(run.value(Figure::OptimalRaces), "1");
    ASSERT_EQ(run.ws.optimal.rowCount(), 3);
    EXPECT_EQ(run.ws.optimal.cell(3, 1), "440");
    // The optimal table keeps the file's "1.25" with its dot, unlike the record rows, which switch
    // to a comma.
    EXPECT_EQ(run.ws.optimal.cell(5, 1), "1.25");
    EXPECT_EQ(Utf8FromCp1251(run.ws.optimal.cell(0, 0)), "ID заезда");
    EXPECT_EQ(run.ws.optimal.colCount(), 6);
}

TEST(ColumnRemoval, DropsUncheckedColumnsAndNothingElse) {
    Analysed all, some;
    for (Analysed* run : {&all, &some})
        run->load(RacesAt(Speeds({500, 520, 560, 600}, 14, 100)));
    all.analyse();
    // The flags clear columns 0 and 2, which are the race ID and the time.
    some.analyse("все", {false, true, false, true, true, true, true});
    ASSERT_FALSE(some.failed);
    std::vector<std::string> headers;
    for (int c = 0; c < some.ws.records.colCount(); ++c)
        headers.push_back(some.records(c, 0));
    EXPECT_EQ(headers, (std::vector<std::string>{"Номер заезда", "Дата", "Скорость", "Ошибки", "% ошибок"}));
    // Removing columns must leave every summary figure unchanged.
    for (std::size_t i = 0; i < kFigureCount; ++i)
        EXPECT_EQ(all.ws.summary.lines[i].value, some.ws.summary.lines[i].value) << i;
    EXPECT_EQ(all.ws.values.MaxJumpRow, some.ws.values.MaxJumpRow);
}

TEST(ColumnLetters, ReadUpperCaseLettersAnywhere) {
    struct Case {
        const char* letters;
        std::array<bool, 7> keep;
    };
    // I, D, T, S, E and P set flags 0 to 5, in any order and with repeats allowed. Lowercase
    // letters, other characters and N are ignored. The seventh flag is always set.
    const Case cases[] = {
        {"IDTSEP", {1, 1, 1, 1, 1, 1, 1}}, {"IDTSEPN", {1, 1, 1, 1, 1, 1, 1}}, {"1", {0, 0, 0, 0, 0, 0, 1}},
        {"idtsep", {0, 0, 0, 0, 0, 0, 1}}, {"PPx-S", {0, 0, 0, 1, 0, 1, 1}},   {"", {0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnsFromLetters(c.letters), c.keep) << c.letters;
}

TEST(Summary, AHugeAverageErrorPercentIsRoundedTwiceLikeASmallOne) {
    // Scaled by 10000 the average lies between 9.0e18 and the 64-bit limit.
    std::vector<Race> races = RacesAt(Speeds({}, 12, 300));
    for (Race& race : races)
        race.percent = "910000000000001.625";
    Analysed run;
    run.load(races);
    run.analyse();
    ASSERT_FALSE(run.failed);
    EXPECT_EQ(run.value(Figure::AverageErrorPercent), "910000000000001,63");
}

TEST(Summary, LargeTotalsDoNotWrap) {
    std::vector<Race> races = RacesAt(Speeds({}, 12, 300));
    // Twelve times 2,000,000,000 is 24,000,000,000, which is beyond 32 bits.
    for (Race& race : races)
        race.time = "2000000000", race.errors = "2000000000";
    Analysed run;
    run.load(races);
    run.analyse();
    ASSERT_FALSE(run.failed);
    EXPECT_EQ(run.value(Figure::TotalErrors), "24000000000");
    EXPECT_EQ(run.value(Figure::TimeSpent), Utf8FromCp1251(FormatDuration(24000000000LL)));
}

namespace {

// A long range: 50,000 races whose every field varies, days of forty races each, and
// the exact figures worked out here race by race.
struct LongRange {
    static constexpr int kRaces = 50000;

    static Race RaceAt(int i) {
        Race race;
        // Race 45 has speed 200 + 1665 % 500 + 0 = 365, 3 errors, percent "1.50" (45 % 13 = 6, so
        // 6 / 4 = 1 and 6 % 4 = 2, giving 2 × 25 = 50), time 75, and date "02.01.2011 11:05:45".
        race.speed = 200 + (i * 37) % 500 + i / 1000;
        race.errors = std::to_string(i % 7);
        race.percent = std::to_string(i % 13 / 4) + "." + std::to_string(i % 13 % 4 * 25);
        race.time = std::to_string(30 + i % 50);
        const int day = i / 40;
        char date[32];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d %02d:%02d:%02d", 1 + day % 28, 1 + day / 28 % 12,
                      2011 + day / 336, 10 + i % 40 / 4, i % 40, i % 60);
        race.date = date;
        return race;
    }
    // The same value as the percent text, read as a number; 6 gives 1.5.
    static double PercentAt(int i) { return i % 13 / 4 + i % 13 % 4 * 0.25; }
};

}  // namespace

TEST(LongRange, TotalsBucketsAverageAndChartEqualTheRaceByRaceFigures) {
    std::vector<Race> races;
    for (int i = 0; i < LongRange::kRaces; ++i)
        races.push_back(LongRange::RaceAt(i));
    Analysed run;
    run.load(races);
    run.analyse();
    ASSERT_FALSE(run.failed);

    std::int64_t zero = 0, b1 = 0, b2 = 0, b3 = 0, errors = 0, time = 0, records = 0, highest = 0;
    double e = 0;
    for (int k = 0; k < LongRange::kRaces; ++k) {
        const Race race = LongRange::RaceAt(k);
        const double p = LongRange::PercentAt(k);
        // Zero-error races are counted by the text "0", as the analysis counts them.
        zero += race.errors == "0";
        b1 += p > 0 && p <= 1;
        b2 += p > 1 && p <= 3;
        b3 += p > 3;
        errors += std::stoi(race.errors);
        time += std::stoi(race.time);
        if (race.speed > highest) {
            highest = race.speed;
            ++records;
        }
        // The smoothing follows the same rule as in the twelve-race test: seed at 0, skip 1, weigh
        // 0.3 up to 11 and 0.02 after.
        if (k == 0)
            e = p;
        else if (k >= 2 && k <= 11)
            e = 0.3 * p + 0.7 * e;
        else if (k >= 12)
            e = 0.02 * p + 0.98 * e;
    }
    // Formats a count as itself followed by its share of all races, to two decimals.
    auto share = [](std::int64_t count) {
        return std::to_string(count) + " (" +
               Utf8FromCp1251(FormatFixed(static_cast<double>(count * 100) / LongRange::kRaces, 2)) + "%)";
    };
    EXPECT_EQ(run.value(Figure::ZeroErrorRaces), share(zero));
    EXPECT_EQ(run.value(Figure::ErrorsUpTo1Percent), share(b1));
    EXPECT_EQ(run.value(Figure::Errors1To3Percent), share(b2));
    EXPECT_EQ(run.value(Figure::ErrorsOver3Percent), share(b3));
    EXPECT_EQ(run.value(Figure::TotalErrors), std::to_string(errors));
    EXPECT_EQ(run.value(Figure::AverageErrorPercent), Utf8FromCp1251(FormatFixed(e, 2)));
    EXPECT_EQ(run.value(Figure::Records), std::to_string(records));
    EXPECT_EQ(run.ws.values.RecordSpeed, highest);
    EXPECT_EQ(run.value(Figure::TimeSpent), Utf8FromCp1251(FormatDuration(time)));

    ASSERT_EQ(run.ws.series0.size(), static_cast<std::size_t>(LongRange::kRaces));
    for (int k : {0, 1, LongRange::kRaces / 2 - 1, LongRange::kRaces / 2, LongRange::kRaces - 1}) {
        const std::string date = LongRange::RaceAt(k).date;
        // A label is "dd.mm." followed by the last two digits of the year and a dot.
        EXPECT_EQ(run.ws.series0.label(k), date.substr(0, 6) + date.substr(8, 2) + ".") << k;
        EXPECT_EQ(run.ws.series0.values[k], LongRange::RaceAt(k).speed) << k;
    }
}

TEST(LongRange, AFieldThatDoesNotReadStopsAtItsRaceAndIsNamed) {
    // Which field breaks, at which race; the step it fails in; the series 0 points
    // that step leaves (a bad date stops before its race's point, the others after).
    struct Case {
        const char* field;
        int at;
        const char* caption;
        int points;
        int column;
        const char* text;
    };
    // The columns are 1 date, 2 time, 3 speed, 4 errors and 5 percent. A bad speed stops at
    // extraction with no series-0 points. A bad date stops before its own point is added; the
    // other fields stop after it.
    const Case cases[] = {
        {"speed", 100, "Извлекаю рекорды", 0, 3, "fast"},
        {"speed", 40000, "Извлекаю рекорды", 0, 3, "fast"},
        {"date", 45000, "Подсчитываю затраченное время", 45000, 1, "31.02.2011 10:00:00"},
        {"date", 20000, "Подсчитываю затраченное время", 20000, 1, "31.02.2011 10:00:00"},
        {"percent", 45000, "Подсчитываю затраченное время", 45001, 5, "1.2.3"},
        {"time", 30000, "Подсчитываю затраченное время", 30001, 2, "1e3"},
        {"errors", 49999, "Подсчитываю затраченное время", 50000, 4, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " at " + std::to_string(c.at));
        std::vector<Race> races;
        for (int i = 0; i < LongRange::kRaces; ++i)
            races.push_back(LongRange::RaceAt(i));
        Race& bad = races[c.at];
        const std::string field = c.field;
        if (field == "speed")
            bad.speedText = "fast";
        else if (field == "date")
            bad.date = "31.02.2011 10:00:00";
        else if (field == "percent")
            bad.percent = "1.2.3";
        else if (field == "time")
            bad.time = "1e3";
        else
            bad.errors = "x";
        Analysed run;
        run.load(races);
        run.analyse();
        ASSERT_TRUE(run.failed);
        EXPECT_EQ(run.lastCaption(), c.caption);
        const auto* cell = std::get_if<BadCell>(&run.failure);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->line, c.at + 2) << "the header is line 1, race 0 line 2";
        EXPECT_EQ(cell->column, c.column);
        EXPECT_EQ(cell->text, c.text);
        EXPECT_EQ(run.ws.series0.size(), static_cast<std::size_t>(c.points));
        // Step 2 keeps the records and the lowest speed of the races before a bad speed.
        std::int64_t records = 0, highest = 0, lowest = 10000;
        // Only races before a bad speed take part in extraction; otherwise all 50,000 do.
        const int readSpeeds = field == "speed" ? c.at : LongRange::kRaces;
        for (int k = 0; k < readSpeeds; ++k) {
            const int speed = LongRange::RaceAt(k).speed;
            if (speed > highest)
                highest = speed, ++records;
            lowest = std::min<std::int64_t>(lowest, speed);
        }
        EXPECT_EQ(run.ws.values.MinSpeed, lowest);
        EXPECT_EQ(run.ws.values.RecordSpeed, highest);
        const int emptyRow = field == "speed" ? 1 : 0;  // step 2 did not remove its empty last row
        EXPECT_EQ(run.recordCount(), records + emptyRow);
    }
}
