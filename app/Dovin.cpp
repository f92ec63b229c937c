// The program's entry point: the batch run without a display, or the windows.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "Batch.h"
#include "ConsolePrinter.h"
#include "Texts.h"

namespace {

bool DisplayAvailable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> params(argv + 1, argv + argc);
    if (!DisplayAvailable()) {
        if (params.size() >= 2)
            return dovin::RunBatch(params, dovin::ConsoleMessages());
        if (params.size() == 1)
            dovin::PrintMessage(stdout, dovin::Message(dovin::texts::ParameterHelp()));
        std::fputs(
            "dovin: no display to show the window on (set DISPLAY, or give the statistics file and the "
            "report path to run without a window)\n",
            stderr);
        return 1;
    }
    return dovin::ui::RunApplication(argc, argv);
}
