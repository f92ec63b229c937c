/*
 * Converts text between Qt strings and Windows-1251 bytes by way of the UTF-8 helpers, decodes
 * file bytes by a chosen encoding, and guesses a file's encoding from whether its whole content is
 * valid UTF-8. It also turns paths into and from the bytes Qt uses as local file names.
 */
#include "TextCodec.h"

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

// Any failure to open, measure or read the file falls back to Cp1251, so a caller always gets an
// encoding.
FileEncoding DetectFileEncoding(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileEncoding::Cp1251;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return FileEncoding::Cp1251;
    in.seekg(0, std::ios::beg);
    // The whole file is read into memory before the UTF-8 check.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size))
        return FileEncoding::Cp1251;
    return dovin::IsValidUtf8(bytes) ? FileEncoding::Utf8 : FileEncoding::Cp1251;
}

// QFile::encodeName gives the local 8-bit file-name form, and decodeName turns it back into a
// QString.
std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString PathFromBytes(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace dovin::ui
