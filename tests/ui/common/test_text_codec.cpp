/*
 * Tests DetectFileEncoding, which reports UTF-8 only when the whole file is valid UTF-8 and
 * Windows-1251 otherwise, including for a missing file. It also tests DecodeFileText and ToCp1251.
 * The data rows build files over one MiB so that multi-byte sequences straddle the MiB boundaries;
 * each row is written to a temporary file and then detected.
 */
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "Cp1251.h"
#include "TextCodec.h"

using dovin::ui::FileEncoding;

namespace {

// One MiB, 1048576 bytes, the boundary the row names call the edge between chunks.
constexpr std::size_t kMiB = 1 << 20;

// `count` copies of `unit` after `offset` ASCII bytes: with a multi-byte unit, some copy
// straddles each MiB boundary at a different byte for each offset.
std::string Repeated(std::size_t offset, const std::string& unit, std::size_t count) {
    // For example, offset 1 with a two-byte unit starts copies at odd indexes, so byte 1048576 is
    // the second byte of a pair begun at 1048575.
    std::string text(offset, 'x');
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

}  // namespace

// Registered so the data columns can hold std::string and FileEncoding values.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(FileEncoding)

class TestTextCodec : public QObject {
    Q_OBJECT

  private slots:
    void detectsUtf8OnlyWhenTheWholeFileIsValid_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<FileEncoding>("expected");
        const std::string zhe = "\xD0\xB6";            // ж
        const std::string euro = "\xE2\x82\xAC";       // €
        const std::string emoji = "\xF0\x9F\x98\x80";  // a four-byte sequence
        // No bytes means no invalid sequence, so an empty file counts as UTF-8.
        QTest::newRow("empty") << std::string() << FileEncoding::Utf8;
        QTest::newRow("ascii") << std::string("1;01.03.2011 10:00:00;60;300;0;0.0\r\n") << FileEncoding::Utf8;
        QTest::newRow("cp1251 header")
            << dovin::Cp1251FromUtf8("ID заезда;Дата\r\n1;2\r\n") << FileEncoding::Cp1251;
        for (std::size_t offset = 0; offset < 4; ++offset) {
            const QByteArray tag = QByteArray::number(static_cast<int>(offset));
            QTest::newRow("two-byte across the chunks, offset " + tag)
                << Repeated(offset, zhe, kMiB) << FileEncoding::Utf8;
            QTest::newRow("three-byte across the chunks, offset " + tag)
                << Repeated(offset, euro, kMiB / 2) << FileEncoding::Utf8;
            QTest::newRow("four-byte across the chunks, offset " + tag)
                << Repeated(offset, emoji, kMiB / 2) << FileEncoding::Utf8;
        }
        QTest::newRow("invalid byte after the first chunk")
            << Repeated(0, zhe, kMiB) + "\xFF" + zhe << FileEncoding::Cp1251;
        QTest::newRow("file ends inside a sequence")
            << Repeated(1, euro, kMiB / 2) + "\xE2\x82" << FileEncoding::Cp1251;
        // 0x82 is a continuation byte with no lead byte, placed as the last byte of the first MiB
        // and followed by ASCII.
        QTest::newRow("lone continuation byte at a chunk's end")
            << std::string(kMiB - 1, 'x') + "\x82" + std::string(10, 'x') << FileEncoding::Cp1251;
    }

    void detectsUtf8OnlyWhenTheWholeFileIsValid() {
        QFETCH(std::string, bytes);
        QFETCH(FileEncoding, expected);
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("stats.csv")).toStdString();
        // The unnamed stream is flushed and closed at the end of the statement, before the file is
        // read.
        std::ofstream(path, std::ios::binary) << bytes;
        QCOMPARE(dovin::ui::DetectFileEncoding(path), expected);
    }

    void missingFileCountsAsWindows1251() {
        QCOMPARE(dovin::ui::DetectFileEncoding("/nonexistent/stats.csv"), FileEncoding::Cp1251);
    }

    void decodesByTheFilesEncoding() {
        const std::string utf8 = "\xD0\x96";  // Ж in UTF-8, "Р–" in Windows-1251
        QCOMPARE(dovin::ui::DecodeFileText(utf8, FileEncoding::Utf8), QStringLiteral("Ж"));
        QCOMPARE(dovin::ui::DecodeFileText(utf8, FileEncoding::Cp1251), QStringLiteral("Р–"));
        QCOMPARE(dovin::ui::ToCp1251(QStringLiteral("все")), std::string("\xE2\xF1\xE5"));
    }
};

QTEST_MAIN(TestTextCodec)
#include "test_text_codec.moc"
