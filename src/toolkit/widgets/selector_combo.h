#pragma once

#include "toolkit/widgets/key_press_filter.h"

#include <QComboBox>

namespace toolkit {

class TextItems;

// An editable drop-down combo box that behaves as the program's selectors do:
// - `chosen` comes only when the user chooses an item: from the drop-down list, or by stepping
//   with Up and Down, PageUp and PageDown (or the wheel), with the list closed or open; the text
//   already shows the item then;
// - text set, items added or the box cleared from code raise no event;
// - the list keeps the order in which items were added, and typed text never becomes an item;
// - no autocompletion;
// - a step starts from the item the last choice or step landed on while the text still equals it
//   (so repeated items are stepped through one by one), otherwise from the first item that equals
//   the text;
// - the key-press handler sees the keys typed into the field and into the open list alike;
// - a text or an item too long for a field to show (see TextItems) is shown cut, and kept whole.
class SelectorCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit SelectorCombo(QWidget *parent = nullptr);

    // What the field shows; where it shows a long text cut, the whole text.
    QString text() const;
    void setText(const QString &text);
    // Append at the end of the list; the shown text stays as it is.
    void appendItems(const QStringList &texts);
    void appendItem(const QString &text) { appendItems({text}); }
    // Removes every item and the shown text.
    void clearAll();
    // The items, whole.
    QStringList items() const;

    // Sees every key press that yields a character, in the field or in the open list; returning
    // true swallows it.
    void setKeyPressHandler(KeyPressFilter::Handler handler);

    // Items stepped over by PageUp and PageDown: the rows the open list shows.
    int pageStep() const;

    void showPopup() override;

signals:
    void chosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Steps for a key that moves through the list (Up, Down, PageUp, PageDown), or 0.
    int stepOfKey(const QKeyEvent *event) const;
    // The item a step starts from, or -1 when the text equals none.
    int stepOrigin() const;
    void step(int by);
    // Shows `whole` in the field, cut if it is long.
    void showText(const QString &whole);
    // The drop-down list, made ready for the keys the first time it is asked for.
    QAbstractItemView *list();

    TextItems *m_items;
    int m_landed = -1;                // the item the last choice or step landed on
    QString m_wholeText, m_shownText; // the text behind the field, and what the field shows of it
    KeyPressFilter *m_keyPress = nullptr;
    bool m_listMade = false;
};

} // namespace toolkit
