#pragma once

#include "toolkit/widgets/list_box.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

// What the program shows that several tests compare against: the texts of its message boxes,
// written out as the user reads them (spelling included), and the items of its lists.
namespace program_texts {

inline const QString NotValid = QStringLiteral("The Entered date is not valid.");
inline const QString NoEntry = QStringLiteral("No entery allowed");
inline const QString SelectName = QStringLiteral("Please Select Name to delete.");
inline const QString Separator = QStringLiteral("The charachter '|' is a sysntax indentifier.");

// The items of a drop-down list as the combo box lists them, in their order (a long one cut as
// the list shows it).
inline QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The items of a list box, whole, in their order.
inline QStringList itemsOf(const toolkit::ListBox *list)
{
    return list->items();
}

} // namespace program_texts
