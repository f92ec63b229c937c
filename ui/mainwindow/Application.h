#pragma once

namespace dovin::ui {

// Start-up with a display: the application titled "Dovin", the main window (whose
// creation performs a batch run when two or more parameters are given), the two
// secondary windows, then the event loop; after a batch run it ends at once with
// the batch run's exit status.
int RunApplication(int argc, char** argv);

}  // namespace dovin::ui
