#pragma once

#include <functional>
#include <string_view>

namespace dovin {

// Receives each progress caption (Windows-1251) before the step it names.
using Progress = std::function<void(std::string_view caption)>;

}  // namespace dovin
