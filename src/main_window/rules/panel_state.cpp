/*
 * Works out what a click on a panel's button does to captions, width, frame and buttons, without
 * touching a window. The next state follows from PanelState and, when one panel is open, from the
 * clicked button's caption, so the caller must pass back the captions and PanelState of the
 * previous result.
 */
#include "main_window/rules/panel_state.h"

#include <algorithm>

namespace main_window {

double outerWidthFor(double toggleWidth, double frameWidth)
{
    // With a frame of 120 the width is 7875 + 120 = 7995; with one of 240 it stays 8010, as 8115
    // is larger.
    if (toggleWidth == NarrowWidth)
        return std::min(NarrowWidth, LayoutClientWidth + frameWidth);
    return toggleWidth;
}

PanelControls togglePanel(Panel own, PanelControls c)
{
    const bool list = own == Panel::List;
    QString &ownCaption = list ? c.listCaption : c.helpCaption;
    const QString &otherCaption = list ? c.helpCaption : c.listCaption;
    const QString &openText = list ? ListOpenText : HelpOpenText;
    const QString &closedText = list ? ListClosedText : HelpClosedText;
    const QString &otherOpenText = list ? HelpOpenText : ListOpenText;
    bool &otherEnabled = list ? c.helpButtonEnabled : c.listButtonEnabled;

    // Enabled first, so that only the check at the end can leave it disabled.
    otherEnabled = true;

    if (c.PanelState == NoPanel) {
        ownCaption = openText;
        c.outerWidth = WideWidth;
        c.PanelState = OnePanel;
    } else if (c.PanelState == BothPanels) {
        // The other panel stays open, so the window stays wide.
        ownCaption = closedText;
        c.outerWidth = WideWidth;
        c.PanelState = OnePanel;
    } else if (ownCaption == openText) {
        ownCaption = closedText;
        c.outerWidth = NarrowWidth;
        c.PanelState = NoPanel;
    } else {
        // Own panel closed with one open means that the other is the open one.
        ownCaption = openText;
        c.outerWidth = WideWidth;
        c.PanelState = BothPanels;
    }

    // The list panel lies over the help panel: it shows while the list is open, and is hidden
    // while the help is open so that the help panel is uncovered.
    if (list) {
        if (ownCaption == openText)
            c.listFrameVisible = true;
        else if (ownCaption == closedText)
            c.listFrameVisible = false;
    } else {
        if (ownCaption == closedText)
            c.listFrameVisible = true;
        else if (ownCaption == openText)
            c.listFrameVisible = false;
    }

    // With both open, the panel opened last has to close first.
    if (ownCaption == openText && otherCaption == otherOpenText)
        otherEnabled = false;
    return c;
}

} // namespace main_window
