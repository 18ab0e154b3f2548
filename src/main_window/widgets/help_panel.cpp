/*
 * Fills the selector with the topic names and, on each choice, looks the selector's text up and
 * shows the topic found.
 */
#include "main_window/widgets/help_panel.h"

#include "main_window/rules/help_topics.h"
#include "toolkit/widgets/selector_combo.h"

#include <QPlainTextEdit>

namespace main_window {

HelpPanel::HelpPanel(QWidget *parent) : QGroupBox(parent)
{
    layOutHelpPanel(this, m_ui);
    for (const HelpTopic &topic : HelpTopics())
        m_ui.Combo7->appendItem(topic.name);
    connect(m_ui.Combo7, &toolkit::SelectorCombo::chosen, this, &HelpPanel::ShowHelpTopic);
}

void HelpPanel::ShowHelpTopic()
{
    // A text that matches no topic leaves the box as it was.
    if (const auto text = helpTextFor(m_ui.Combo7->text()))
        m_ui.Text1->setPlainText(*text);
}

} // namespace main_window
