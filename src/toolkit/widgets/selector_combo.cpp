#include "toolkit/widgets/selector_combo.h"

#include "toolkit/rules/text_items.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QWheelEvent>

#include <algorithm>
#include <limits>
#include <utility>

namespace toolkit {

SelectorCombo::SelectorCombo(QWidget *parent) : QComboBox(parent), m_items(new TextItems(this))
{
    // The items are one list of strings, so a long list of names costs little.
    setModel(m_items);
    // An editable combo box gives a field without a completer one of its own, made over all the
    // items, which costs more than the rest of the box. The selectors complete nothing: the field
    // comes with an empty completer, which is dropped at once. The drop-down list is made only
    // when it first opens.
    auto *field = new QLineEdit(this);
    field->setCompleter(new QCompleter(field));
    setLineEdit(field);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max()); // a name of any length
    setMaxVisibleItems(8);
    // QComboBox matches the typed text against the items when editing finishes (Enter, focus
    // leaving) and reports that as a choice. Here only a real choice counts.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // The field shows the item as the list does, cut if it is long.
        m_landed = index;
        m_wholeText = m_items->stringList().at(index);
        m_shownText = lineEdit()->text();
        emit chosen();
    });
}

QString SelectorCombo::text() const
{
    const QString shown = lineEdit()->text();
    return shown == m_shownText ? m_wholeText : shown;
}

void SelectorCombo::setText(const QString &text)
{
    const QSignalBlocker blocker(this);
    showText(text);
}

void SelectorCombo::showText(const QString &whole)
{
    m_wholeText = whole;
    m_shownText = TextItems::shownText(whole);
    setEditText(m_shownText);
    if (m_shownText.size() != whole.size())
        lineEdit()->setCursorPosition(0); // the start of it in view, the ellipsis at the end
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

void SelectorCombo::clearAll()
{
    const QSignalBlocker blocker(this);
    m_items->setStringList({});
    m_landed = -1;
    m_wholeText.clear();
    m_shownText.clear();
    clearEditText();
}

QStringList SelectorCombo::items() const
{
    return m_items->stringList();
}

void SelectorCombo::setKeyPressHandler(KeyPressFilter::Handler handler)
{
    m_keyPress = new KeyPressFilter({this, lineEdit()}, std::move(handler));
    if (m_listMade)
        m_keyPress->watch(view());
}

QAbstractItemView *SelectorCombo::list()
{
    if (!std::exchange(m_listMade, true)) {
        // The selectors have fixed places; neither they nor their lists follow their items' size.
        // (Setting this makes the list, so it waits until the list is wanted.)
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (auto *listView = qobject_cast<QListView *>(view()))
            listView->setUniformItemSizes(true);
        // Keys in the open list: its container's own filter sits on the view already, and a
        // filter installed later runs first.
        view()->installEventFilter(this);
        if (m_keyPress)
            m_keyPress->watch(view());
    }
    return view();
}

int SelectorCombo::pageStep() const
{
    return std::max(1, maxVisibleItems());
}

void SelectorCombo::showPopup()
{
    list();
    // The list opens on the item a step would start from, whatever was chosen before.
    const QString shown = currentText();
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(stepOrigin());
        setEditText(shown);
    }
    QComboBox::showPopup();
}

int SelectorCombo::stepOfKey(const QKeyEvent *event) const
{
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return 0; // Alt+Up and Alt+Down open and close the list
    switch (event->key()) {
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Down:
        return +1;
    case Qt::Key_PageUp:
        return -pageStep();
    case Qt::Key_PageDown:
        return +pageStep();
    default:
        return 0;
    }
}

void SelectorCombo::keyPressEvent(QKeyEvent *event)
{
    if (const int by = stepOfKey(event)) {
        step(by);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool SelectorCombo::eventFilter(QObject *watched, QEvent *event)
{
    // In the open list the same keys step, each step a choice, and the highlight follows.
    if (m_listMade && watched == view() && event->type() == QEvent::KeyPress) {
        if (const int by = stepOfKey(static_cast<QKeyEvent *>(event))) {
            step(by);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void SelectorCombo::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        step(delta > 0 ? -1 : +1);
    event->accept();
}

int SelectorCombo::stepOrigin() const
{
    const QString shown = text();
    const QStringList whole = m_items->stringList();
    if (m_landed >= 0 && m_landed < whole.size() && whole[m_landed] == shown)
        return m_landed;
    return static_cast<int>(whole.indexOf(shown));
}

void SelectorCombo::step(int by)
{
    const int here = stepOrigin();
    // From a text that is no item, Down goes to the first item and Up nowhere.
    const int next = here < 0 ? (by > 0 ? 0 : -1) : std::clamp(here + by, 0, count() - 1);
    if (next < 0 || next >= count() || next == here)
        return;
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(next);
        showText(m_items->stringList().at(next));
        if (m_listMade && view()->isVisible())
            view()->setCurrentIndex(m_items->index(next));
    }
    m_landed = next;
    emit chosen();
}

} // namespace toolkit
