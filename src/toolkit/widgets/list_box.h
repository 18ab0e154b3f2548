#pragma once

#include <QListView>
#include <QStringList>

namespace toolkit {

class TextItems;

// An unsorted list box of text items that allows one selected item. Its items are kept as one list
// of strings, so tens of thousands of them cost no more than the strings themselves; a very long
// item is kept whole and shown cut (see TextItems).
class ListBox : public QListView
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    int count() const;
    QString itemText(int row) const;
    QStringList items() const;

    void appendItem(const QString &text);
    void appendItems(const QStringList &texts);
    void removeItem(int row);

    // The selected item's index, or -1 when nothing is selected.
    int selectedIndex() const;
    void selectRow(int row);
    void clearSelected();

private:
    TextItems *m_items;
};

} // namespace toolkit
