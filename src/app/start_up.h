#pragma once

namespace splash {

class Form2;

// The program's start once its application object stands: its names, its version and its icon,
// then the splash window, shown. Everything after that runs from the splash window's click.
Form2 *startProgram();

} // namespace splash
