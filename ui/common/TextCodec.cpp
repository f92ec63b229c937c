#include "TextCodec.h"

#include <algorithm>
#include <fstream>

#include <QFile>

#include "Cp1251.h"

namespace dovin::ui {

QString FromCp1251(std::string_view bytes) {
    return QString::fromUtf8(dovin::Utf8FromCp1251(bytes));
}

std::string ToCp1251(const QString& text) {
    return dovin::Cp1251FromUtf8(text.toStdString());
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
