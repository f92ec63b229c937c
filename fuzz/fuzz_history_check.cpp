// dovin-export check on arbitrary statistics files: it lists an unreadable line exactly when
// the analysis refuses the file, and the line the analysis names is among those it lists.
#include <cstdint>
#include <string>

#include "HistoryChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dovin::fuzz::CheckAgreesWithTheAnalysis(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
