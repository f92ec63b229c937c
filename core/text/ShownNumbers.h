#pragma once

#include <string>
#include <string_view>

namespace dovin {

// A table cell's text (Windows-1251) as the windows show it in the shown language: its numbers
// in the language's form ("1 234,56" in Russian, "1,234.56" in English). Files keep the cell.
std::string ShownNumbers(std::string_view cell);

}  // namespace dovin
