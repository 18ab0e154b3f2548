/*
 * Finds the window's top-left corner by taking half its size from half the screen's, axis by axis.
 */
#include "main_window/rules/center_form.h"

namespace main_window {

WindowEdges centredEdges(QSizeF outerSize, QSizeF screenSize)
{
    const auto width = static_cast<float>(outerSize.width());
    const auto height = static_cast<float>(outerSize.height());
    const auto screenWidth = static_cast<float>(screenSize.width());
    const auto screenHeight = static_cast<float>(screenSize.height());
    // A window 8010 wide on a screen 15360 wide gets left 7680 - 4005 = 3675.
    return {screenWidth / 2 - width / 2, (screenHeight - TopAllowance) / 2 - height / 2};
}

} // namespace main_window
