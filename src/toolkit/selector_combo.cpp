#include "toolkit/selector_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace toolkit {

SelectorCombo::SelectorCombo(QWidget *parent) : QComboBox(parent)
{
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
    // Keep the current item in step with the text, so the drop-down list opens on it.
    const QSignalBlocker blocker(this);
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(text);
}

void SelectorCombo::appendItems(const QStringList &texts)
{
    const QString shown = currentText();
    {
        const QSignalBlocker blocker(this);
        addItems(texts);
    }
    setText(shown);
}

void SelectorCombo::clearAll()
{
    const QSignalBlocker blocker(this);
    clear();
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

void SelectorCombo::stepFromShownText(int step)
{
    const int here = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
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
