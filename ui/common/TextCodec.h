#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace dovin::ui {

// The one place where bytes of the core become QString and back.

// Texts that came from a statistics file are Windows-1251, unless the whole file is
// valid UTF-8, in which case they are shown as UTF-8. The bytes themselves never change.
enum class FileEncoding { Cp1251, Utf8 };

// The program's own texts are Windows-1251.
QString FromCp1251(std::string_view bytes);
std::string ToCp1251(const QString& text);

// A text of the core as the windows show it: in the shown language (a caption, a message, a
// hint); and a value or a cell of a table the core built, with its numbers in the language's
// form too. In Russian both are FromCp1251.
QString ShownText(std::string_view programBytes);
QString ShownValue(std::string_view programBytes);
// A cell of a table the core built, whose texts may come from the statistics file.
QString ShownCell(std::string_view bytes, FileEncoding encoding);

QString DecodeFileText(std::string_view bytes, FileEncoding encoding);
// Reads the file once to decide; a file that cannot be read counts as Windows-1251.
FileEncoding DetectFileEncoding(const std::string& path);

// Paths as the operating system takes them, and back.
std::string PathBytes(const QString& path);
QString PathFromBytes(const std::string& bytes);

}  // namespace dovin::ui
