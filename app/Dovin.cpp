// The program's entry point: the batch run without a display, or the windows.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "Batch.h"
#include "CommandTexts.h"
#include "ConsolePrinter.h"
#include "Language.h"
#include "Texts.h"

namespace {

// A display counts as available when any of the three variables is set to a non-empty value; an
// empty value counts as unset.
bool DisplayAvailable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    dovin::SetShownLanguage(dovin::LanguageOfEnvironment());
    std::vector<std::string> params(argv + 1, argv + argc);
    // Without a display, two or more parameters run the batch; exactly one prints the parameter
    // help first and then, as with none, the no-display error ends with status 1.
    if (!DisplayAvailable()) {
        if (params.size() >= 2)
            return dovin::RunBatch(params, dovin::ConsoleMessages());
        if (params.size() == 1)
            dovin::PrintMessage(stdout, dovin::Message(dovin::texts::ParameterHelp()));
        std::fprintf(stderr, "dovin: %s\n", dovin::cli::Say(dovin::texts::kNoDisplay).c_str());
        return 1;
    }
    return dovin::ui::RunApplication(argc, argv);
}
