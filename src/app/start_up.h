#pragma once

#include "toolkit/widgets/environment.h"

namespace splash {
class Form2;
}

namespace app {

// The splash window, shown, and wired so that its click opens the main window in `environment`.
splash::Form2 *showSplash(toolkit::Environment environment = {});

// The program's start once its application object stands: its names, its version and its icon,
// then the splash window. Everything after that runs from the splash window's click.
splash::Form2 *startProgram(toolkit::Environment environment = {});

} // namespace app
