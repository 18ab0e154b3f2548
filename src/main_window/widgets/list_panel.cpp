/*
 * Keeps the birth-date entries in List1 itself; the buttons change that list directly and emit
 * namesChanged, and the data file is not touched until close. Loading also sets aside the entries
 * read and the status of the read, which List_SaveAtClose passes on with the current entries.
 * List_LoadAtStart therefore has to run before List_SaveAtClose.
 */
#include "main_window/widgets/list_panel.h"

#include "birth_list/rules/birth_entry.h"
#include "birth_list/rules/save_at_close.h"
#include "main_window/rules/message_texts.h"
#include "toolkit/widgets/key_press_filter.h"
#include "toolkit/widgets/list_box.h"

#include <QLineEdit>
#include <QPushButton>

namespace main_window {

ListPanel::ListPanel(toolkit::Environment environment, QWidget *parent)
    : QGroupBox(parent), m_env(std::move(environment))
{
    layOutListPanel(this, m_ui);
    // DateRow takes day, month, year, the reverse of how the row's controls are declared.
    m_entryRow = DateRow(m_ui.Combo8, m_ui.Combo9, m_ui.Combo10);
    connect(m_ui.cmdAddName, &QPushButton::clicked, this, &ListPanel::List_AddName);
    connect(m_ui.cmdRemoveName, &QPushButton::clicked, this, &ListPanel::List_RemoveName);
    // The separator divides name from date in an entry, so it must not be typed into a name.
    new toolkit::KeyPressFilter({m_ui.Text2},
                                [this](QChar character) { return RejectSeparator(character); });
}

QStringList ListPanel::entries() const
{
    return m_ui.List1->items();
}

QString ListPanel::dataFilePath() const
{
    return birth_list::DataFilePath(m_env.programFolder());
}

void ListPanel::List_LoadAtStart()
{
    const birth_list::LoadResult loaded = birth_list::List_Load(dataFilePath());
    m_fileStatus = loaded.status;
    m_atStart = loaded.entries;
    m_ui.List1->appendItems(loaded.entries);
}

void ListPanel::List_SaveAtClose()
{
    if (const auto lost =
            birth_list::saveAtClose(entries(), m_atStart, m_fileStatus, dataFilePath()))
        m_env.showMessage(*lost);
}

void ListPanel::List_AddName()
{
    // The date is tested before the name: a bad date brings the message even with no name, while a
    // blank name with a good date ends silently, without namesChanged.
    if (!m_entryRow.isValid()) {
        m_env.showMessage(DateNotValidText);
        return;
    }
    const QString name = birth_list::singleLineName(m_ui.Text2->text());
    if (birth_list::isBlankName(name))
        return;
    m_ui.List1->appendItem(birth_list::buildEntry(name, m_entryRow.dayText(),
                                                  m_entryRow.monthText(), m_entryRow.yearText()));
    emit namesChanged();
}

void ListPanel::List_RemoveName()
{
    const int selected = m_ui.List1->selectedIndex();
    if (selected < 0) {
        m_env.showMessage(SelectNameText);
    } else {
        m_ui.List1->removeItem(selected);
        // With the selection cleared, a second click asks for a name instead of removing another
        // entry.
        m_ui.List1->clearSelected();
    }
    emit namesChanged();
}

bool ListPanel::RejectSeparator(QChar character)
{
    if (character != birth_list::Separator)
        return false;
    m_env.showMessage(SeparatorText);
    return true;
}

} // namespace main_window
