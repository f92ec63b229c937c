#pragma once

#include <string>

namespace dovin::test {

// "c<col>r<row>": a text that tells where a cell was written.
// Built by appending: g++ 12 warns falsely (-Wrestrict) on a literal + std::string.
inline std::string Label(int col, int row) {
    std::string label(1, 'c');
    label += std::to_string(col);
    label += 'r';
    label += std::to_string(row);
    return label;
}

}  // namespace dovin::test
