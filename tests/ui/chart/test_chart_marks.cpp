// The chart's pure parts: how it writes a value, which point a cursor names, and which
// value marks it draws.
#include <QtTest>

#include <cmath>

#include "ChartMarks.h"

using dovin::ui::CursorPointIndex;
using dovin::ui::MarkPoint;
using dovin::ui::MarkText;
using dovin::ui::PlacedMark;

namespace {

// MarkText separates thousands groups with a no-break space, so the expected strings put this
// character between the groups.
const QChar kNbsp(0x00A0);

// Every character 6 pixels wide, lines 10 high, arrows 8 long.
std::vector<PlacedMark> Place(const std::vector<MarkPoint>& candidates) {
    // With the text width given as a function, placement needs no font, so every expected box
    // below can be worked out by hand.
    return dovin::ui::PlaceMarks(
        candidates, [](const QString& text) { return 6.0 * text.size(); }, 10, 8);
}

// Reduces placed marks to their indices, so a row compares only which marks survived and in what
// order.
std::vector<std::int64_t> Indices(const std::vector<PlacedMark>& marks) {
    std::vector<std::int64_t> indices;
    for (const PlacedMark& mark : marks)
        indices.push_back(mark.index);
    return indices;
}

}  // namespace

// QFETCH can carry these vector types as test-data columns only once they are declared as
// metatypes.
Q_DECLARE_METATYPE(std::vector<MarkPoint>)
Q_DECLARE_METATYPE(std::vector<std::int64_t>)

class TestChartMarks : public QObject {
    Q_OBJECT

  private slots:
    // The value is rounded to one decimal and then truncated toward zero. 4.96 becomes 5.0 and
    // gives 5, 4.94 becomes 4.9 and gives 4, and 4.6 gives 4 although 5 is nearer. -0.96 becomes
    // -1.0 and gives -1, while -0.3 truncates to 0. 9.95, which a double holds slightly below
    // 9.95, must still give 10.
    void cursorIndexRoundsToOneDecimalThenTruncates_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("index");
        QTest::newRow("4.94") << 4.94 << 4;
        QTest::newRow("4.96") << 4.96 << 5;
        QTest::newRow("4.6 is not the nearest") << 4.6 << 4;
        QTest::newRow("-0.3") << -0.3 << 0;
        QTest::newRow("-0.96") << -0.96 << -1;
        QTest::newRow("-0.04") << -0.04 << 0;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("9.95 rounds on four decimals first") << 9.95 << 10;
        QTest::newRow("12345.67") << 12345.67 << 12345;
    }
    void cursorIndexRoundsToOneDecimalThenTruncates() {
        QFETCH(double, v);
        QFETCH(int, index);
        QCOMPARE(CursorPointIndex(v), std::optional<std::int32_t>(index));
    }

    // -3e9 lies just below the int32 range, and 1e12 and 1e300 lie above it. Like NaN, each gives
    // no point instead of an index.
    void cursorIndexBeyondIntegersIsNoPoint() {
        QCOMPARE(CursorPointIndex(1e12), std::nullopt);
        QCOMPARE(CursorPointIndex(-3e9), std::nullopt);
        QCOMPARE(CursorPointIndex(1e300), std::nullopt);
        QCOMPARE(CursorPointIndex(std::nan("")), std::nullopt);
    }

    // At most three decimals are kept, halves are rounded away from zero and trailing zeros are
    // dropped. 999.9996 carries into a new thousands group, and -0.0004 rounds to zero and loses
    // its minus sign. 0.1 + 0.2 is 0.30000000000000004 as a double and must still show as "0,3".
    void markTextGroupsThousandsWithDecimalComma_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("523") << 523.0 << QStringLiteral("523");
        QTest::newRow("1234.5") << 1234.5 << QStringLiteral("1") + kNbsp + QStringLiteral("234,5");
        QTest::newRow("1234567") << 1234567.0
                                 << QStringLiteral("1") + kNbsp + QStringLiteral("234") + kNbsp +
                                        QStringLiteral("567");
        QTest::newRow("-1234.25") << -1234.25 << QStringLiteral("-1") + kNbsp + QStringLiteral("234,25");
        QTest::newRow("0.5") << 0.5 << QStringLiteral("0,5");
        QTest::newRow("12.3456 keeps three") << 12.3456 << QStringLiteral("12,346");
        QTest::newRow("2.0005 half away") << 2.0005 << QStringLiteral("2,001");
        QTest::newRow("999.9996 carries") << 999.9996 << QStringLiteral("1") + kNbsp + QStringLiteral("000");
        QTest::newRow("0.0004") << 0.0004 << QStringLiteral("0");
        QTest::newRow("-0.0004 no sign") << -0.0004 << QStringLiteral("0");
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << QStringLiteral("0,3");
    }
    void markTextGroupsThousandsWithDecimalComma() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(MarkText(value), text);
    }

    // Points whose x pixels share an integer part form one column, where the highest value wins.
    // Points 1 and 2 are both 510, and the earlier one is kept.
    void theHighestPointOfEachPixelColumnIsTheCandidate() {
        const std::vector<MarkPoint> points = {
            {0, QPointF(10.2, 50), 500}, {1, QPointF(10.7, 40), 510}, {2, QPointF(10.9, 40), 510},
            {3, QPointF(11.0, 60), 490}, {4, QPointF(11.5, 70), 480}, {5, QPointF(13.1, 30), 520},
        };
        const std::vector<MarkPoint> columns = dovin::ui::HighestPerColumn(points);
        std::vector<std::int64_t> indices;
        for (const MarkPoint& point : columns)
            indices.push_back(point.index);
        // Column 10: 510 first reached at point 1; column 11: point 3; column 13: point 5.
        QCOMPARE(indices, (std::vector<std::int64_t>{1, 3, 5}));
        QVERIFY(dovin::ui::HighestPerColumn({}).empty());
    }

    // Candidates are checked in order against the marks already kept. In "a dropped mark blocks
    // nothing", the boxes span -9..9, 3..21 and 15..33. Mark 1 overlaps the higher mark 0 and is
    // dropped, so mark 2, which touches only mark 1, stays. In "far below", mark 0's box lies
    // 82..92 high and mark 1's lies 32..42, so they never meet.
    void marksThatWouldOverlapAHigherOneAreLeftOut_data() {
        QTest::addColumn<std::vector<MarkPoint>>("candidates");
        QTest::addColumn<std::vector<std::int64_t>>("drawn");
        // "500" is 18 pixels wide, so anchors 18 or more apart stand side by side.
        QTest::newRow("apart") << std::vector<MarkPoint>{{0, QPointF(0, 50), 500}, {1, QPointF(20, 50), 500}}
                               << std::vector<std::int64_t>{0, 1};
        QTest::newRow("the lower of two overlapping gives way")
            << std::vector<MarkPoint>{{0, QPointF(0, 55), 490}, {1, QPointF(10, 50), 500}}
            << std::vector<std::int64_t>{1};
        QTest::newRow("of equals the first stays")
            << std::vector<MarkPoint>{{0, QPointF(0, 50), 500}, {1, QPointF(10, 50), 500}}
            << std::vector<std::int64_t>{0};
        QTest::newRow("a mark far below clears the box above it")
            << std::vector<MarkPoint>{{0, QPointF(0, 100), 400}, {1, QPointF(5, 50), 500}}
            << std::vector<std::int64_t>{0, 1};
        QTest::newRow("a dropped mark blocks nothing")
            << std::vector<MarkPoint>{{0, QPointF(0, 50), 600}, {1, QPointF(12, 52), 590}, {2, QPointF(24, 54), 580}}
            << std::vector<std::int64_t>{0, 2};
        QTest::newRow("none") << std::vector<MarkPoint>{} << std::vector<std::int64_t>{};
    }
    void marksThatWouldOverlapAHigherOneAreLeftOut() {
        QFETCH(std::vector<MarkPoint>, candidates);
        QFETCH(std::vector<std::int64_t>, drawn);
        QCOMPARE(Indices(Place(candidates)), drawn);
    }

    void aMarkStandsCentredAboveItsArrow() {
        const std::vector<PlacedMark> marks = Place({{7, QPointF(100, 80), 1234.5}});
        QCOMPARE(marks.size(), std::size_t(1));
        QCOMPARE(marks[0].text, QStringLiteral("1") + kNbsp + QStringLiteral("234,5"));
        // 7 characters, 42 pixels: from 79 to 121; its bottom the arrow's 8 pixels above the point.
        QCOMPARE(marks[0].box, QRectF(79, 62, 42, 10));
        QCOMPARE(marks[0].anchor, QPointF(100, 80));
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestChartMarks)
#include "test_chart_marks.moc"
