#include "TextCodec.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include <QFile>
#include <QRegularExpression>

#include "Cp1251.h"
#include "Language.h"
#include "ShownNumbers.h"

namespace dovin::ui {

QString FromCp1251(std::string_view bytes) {
    return QString::fromUtf8(dovin::Utf8FromCp1251(bytes));
}

std::string ToCp1251(const QString& text) {
    return dovin::Cp1251FromUtf8(text.toStdString());
}

namespace {

// A duration as the core writes it, its parts followed by the Russian letters of days, hours, minutes and
// seconds, with English letters instead: "1 d 0 h 17 m 9 s".
// Any other text stays as it is.
QString EnglishDuration(QString text) {
    static const QRegularExpression duration(QStringLiteral("^(?:\\d+ [\\x{0434}\\x{0447}\\x{043C}\\x{0441}](?: |$))+$"));
    if (!duration.match(text).hasMatch())
        return text;
    const std::pair<char16_t, char> letters[] = {{u'\u0434', 'd'}, {u'\u0447', 'h'}, {u'\u043C', 'm'}, {u'\u0441', 's'}};
    for (const auto& [russian, english] : letters)
        text.replace(QChar(russian), QLatin1Char(english));
    return text;
}

}  // namespace

QString ShownText(std::string_view programBytes) {
    if (dovin::ShownLanguage() == dovin::Language::Russian)
        return FromCp1251(programBytes);
    return FromCp1251(dovin::Shown(programBytes));
}

QString ShownValue(std::string_view programBytes) {
    if (dovin::ShownLanguage() == dovin::Language::Russian)
        return FromCp1251(programBytes);
    return EnglishDuration(FromCp1251(dovin::ShownNumbers(dovin::Shown(programBytes))));
}

QString ShownCell(std::string_view bytes, FileEncoding encoding) {
    if (dovin::ShownLanguage() == dovin::Language::Russian)
        return DecodeFileText(bytes, encoding);
    return EnglishDuration(DecodeFileText(dovin::ShownNumbers(dovin::Shown(bytes)), encoding));
}

QString DecodeFileText(std::string_view bytes, FileEncoding encoding) {
    if (encoding == FileEncoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return FromCp1251(bytes);
}

namespace {

// The length of the tail of `bytes` that starts a UTF-8 sequence the bytes do not
// complete; such a tail waits for the next chunk.
std::size_t IncompleteTail(std::string_view bytes) {
    const std::size_t lookBack = std::min<std::size_t>(3, bytes.size());
    for (std::size_t back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

FileEncoding DetectFileEncoding(const std::string& path) {
    // Read in chunks: a Windows-1251 file shows itself in its first line, and is not
    // read to its end.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileEncoding::Cp1251;
    constexpr std::size_t kChunk = 1 << 20;
    std::string buffer;
    std::string carry;
    while (true) {
        buffer.assign(carry);
        buffer.resize(carry.size() + kChunk);
        in.read(buffer.data() + carry.size(), static_cast<std::streamsize>(kChunk));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        buffer.resize(carry.size() + got);
        if (in.bad())
            return FileEncoding::Cp1251;
        const bool last = got < kChunk;
        const std::size_t tail = last ? 0 : IncompleteTail(buffer);
        if (!dovin::IsValidUtf8(std::string_view(buffer).substr(0, buffer.size() - tail)))
            return FileEncoding::Cp1251;
        if (last)
            return FileEncoding::Utf8;
        carry = buffer.substr(buffer.size() - tail);
    }
}

std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString PathFromBytes(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace dovin::ui
