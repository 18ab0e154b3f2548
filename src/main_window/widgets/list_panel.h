#pragma once

#include "birth_list/rules/data_file.h"
#include "main_window/widgets/date_row.h"
#include "main_window/widgets/layout.h"
#include "toolkit/widgets/environment.h"

#include <QGroupBox>
#include <QStringList>

namespace main_window {

// The list panel (Frame2): the birth-date list with its data file, a name box and an entry row
// to add a person with, and the buttons that add and remove. The list is read from the file once
// at start and written back once at close.
class ListPanel final : public QGroupBox
{
    Q_OBJECT

public:
    ListPanel(toolkit::Environment environment, QWidget *parent);

    const ListPanelControls &controls() const { return m_ui; }
    // The list's entries, "name|day/month/year", in list order.
    QStringList entries() const;

    void List_LoadAtStart();
    void List_SaveAtClose();

signals:
    // An add or a remove ran: the names the list gives are to be read anew.
    void namesChanged();

private:
    void List_AddName();
    void List_RemoveName();
    bool RejectSeparator(QChar character);
    QString dataFilePath() const;

    toolkit::Environment m_env;
    ListPanelControls m_ui{};
    DateRow m_entryRow;
    birth_list::LoadResult::Status m_fileStatus = birth_list::LoadResult::Status::Missing;
    QStringList m_atStart; // the entries the file gave at start
};

} // namespace main_window
