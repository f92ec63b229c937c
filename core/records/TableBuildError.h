#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "QuotedExcerpt.h"
#include "Texts.h"

namespace dovin {

// A derived table (speed collection, day table) that could not be built. what() is
// Windows-1251 and meant to be shown to the user as it is.
class TableBuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The conversion failure of a cell that had to hold an integer.
inline TableBuildError NotAnIntegerError(std::string_view text) {
    std::string message = "'";
    message += QuotedExcerptCp1251(text);
    message += texts::kNotAnIntegerSuffix;
    return TableBuildError(message);
}

}  // namespace dovin
