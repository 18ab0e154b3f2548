#include "toolkit/selector_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QWheelEvent>

namespace toolkit {

SelectorCombo::SelectorCombo(QWidget *parent)
    : QComboBox(parent), m_items(new QStringListModel(this))
{
    // The items are one list of strings, so a long list of names costs little.
    setModel(m_items);
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    // The selectors have fixed places; their size never follows their items.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // QComboBox matches the typed text against the items when editing finishes (Enter, focus
    // leaving) and reports that as a choice. Here only a real choice counts.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(this, &QComboBox::activated, this, &SelectorCombo::chosen);
}

void SelectorCombo::setText(const QString &text)
{
    const QSignalBlocker blocker(this);
    setEditText(text);
}

void SelectorCombo::appendItems(const QStringList &texts)
{
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    if (m_items->rowCount() == 0)
        m_items->setStringList(texts);
    else
        addItems(texts);
    // Items added to an empty list make the first one current, and show it; the text stays.
    if (currentText() != shown) {
        setCurrentIndex(-1);
        setEditText(shown);
    }
}

void SelectorCombo::showPopup()
{
    // The list opens on the item that equals the shown text, whatever was chosen before.
    const QString shown = currentText();
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(indexOfText(shown));
        setEditText(shown);
    }
    QComboBox::showPopup();
}

void SelectorCombo::clearAll()
{
    const QSignalBlocker blocker(this);
    m_items->setStringList({});
    clearEditText();
}

void SelectorCombo::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    switch (event->key()) {
    case Qt::Key_Up:
        if (plain) {
            stepFromShownText(-1);
            return;
        }
        break;
    case Qt::Key_Down:
        if (plain) {
            stepFromShownText(+1);
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->accept();
        return;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void SelectorCombo::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        stepFromShownText(delta > 0 ? -1 : +1);
    event->accept();
}

int SelectorCombo::indexOfText(const QString &text) const
{
    return static_cast<int>(m_items->stringList().indexOf(text));
}

void SelectorCombo::stepFromShownText(int step)
{
    const int here = indexOfText(currentText());
    const int next = here < 0 ? (step > 0 ? 0 : -1) : here + step;
    if (next < 0 || next >= count())
        return;
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(next);
        setEditText(itemText(next));
    }
    emit chosen();
}

} // namespace toolkit
