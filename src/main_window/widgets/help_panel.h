#pragma once

#include "main_window/widgets/layout.h"

#include <QGroupBox>

namespace main_window {

// The help panel (Frame1): a selector of the help topics and the chosen topic's text.
class HelpPanel final : public QGroupBox
{
    Q_OBJECT

public:
    explicit HelpPanel(QWidget *parent);

    const HelpPanelControls &controls() const { return m_ui; }

private:
    void ShowHelpTopic();

    HelpPanelControls m_ui{};
};

} // namespace main_window
