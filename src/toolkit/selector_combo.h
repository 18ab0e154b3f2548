#pragma once

#include <QComboBox>

class QStringListModel;

namespace toolkit {

// An editable drop-down combo box that behaves as the program's selectors do:
// - `chosen` comes only when the user chooses an item, from the drop-down list or by stepping with
//   Up and Down (or the wheel); the text already shows the item then;
// - text set, items added or the box cleared from code raise no event;
// - the list keeps the order in which items were added, and typed text never becomes an item;
// - no autocompletion;
// - Up and Down step from the item that equals the shown text, whatever was chosen before.
class SelectorCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit SelectorCombo(QWidget *parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString &text);
    // Append at the end of the list; the shown text stays as it is.
    void appendItems(const QStringList &texts);
    void appendItem(const QString &text) { appendItems({text}); }
    // Removes every item and the shown text.
    void clearAll();

    void showPopup() override;

signals:
    void chosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int indexOfText(const QString &text) const;
    void stepFromShownText(int step);

    QStringListModel *m_items;
};

} // namespace toolkit
