/*
 * Holds a list box's texts whole in a model that cuts only what is painted, and addresses them by
 * row, so removing one moves every later row up by one.
 */
#include "toolkit/widgets/list_box.h"

#include "toolkit/rules/text_items.h"

namespace toolkit {

ListBox::ListBox(QWidget *parent) : QListView(parent), m_items(new TextItems(this))
{
    setModel(m_items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // A long list is laid out a part at a time while the window is already in use.
    setLayoutMode(QListView::Batched);
    setBatchSize(2000);
}

int ListBox::count() const
{
    return m_items->rowCount();
}

QString ListBox::itemText(int row) const
{
    // Read from the string list, since data() would cut a text over 300 characters; row must be
    // within 0 to count() - 1.
    return m_items->stringList().at(row);
}

QStringList ListBox::items() const
{
    return m_items->stringList();
}

void ListBox::appendItem(const QString &text)
{
    // Taken before the insert, the count is the new row's index: 3 items give row 3.
    const int row = count();
    m_items->insertRows(row, 1);
    m_items->setData(m_items->index(row), text);
}

void ListBox::appendItems(const QStringList &texts)
{
    // Replacing the whole list resets the model, which would lose a selection, so only an empty
    // list is filled this way.
    if (count() == 0) {
        m_items->setStringList(texts);
        return;
    }
    for (const QString &text : texts)
        appendItem(text);
}

void ListBox::removeItem(int row)
{
    m_items->removeRows(row, 1);
}

int ListBox::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ListBox::selectRow(int row)
{
    setCurrentIndex(m_items->index(row));
}

void ListBox::clearSelected()
{
    // Drops the current item as well as the selection.
    selectionModel()->clear();
}

} // namespace toolkit
