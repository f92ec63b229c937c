#pragma once

#include <string>
#include <string_view>

namespace dovin {

// The program's own texts are Windows-1251; the sources hold them as UTF-8.
std::string Cp1251FromUtf8(std::string_view utf8);
std::string Utf8FromCp1251(std::string_view cp1251);
bool IsValidUtf8(std::string_view bytes);

}  // namespace dovin
