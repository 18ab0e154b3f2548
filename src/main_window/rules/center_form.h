#pragma once

#include <QSizeF>

namespace main_window {

// The window stands 161 twips (half of this) above the screen's true centre.
inline constexpr float TopAllowance = 322.0f;

struct WindowEdges
{
    float left;
    float top;
};

// Left and top edges, in twips, that centre a window of the given outer size on the screen:
// exactly from left to right, 161 twips above the middle from top to bottom. Worked in single
// precision with no rounding and no clamping: a window larger than the screen gets a negative edge.
WindowEdges centredEdges(QSizeF outerSize, QSizeF screenSize);

} // namespace main_window
