#include "ShownNumbers.h"

namespace dovin {

std::string ShownNumbers(std::string_view cell) {
    return std::string(cell);
}

}  // namespace dovin
