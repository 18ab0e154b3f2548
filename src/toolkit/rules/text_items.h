#pragma once

#include <QStringListModel>

namespace toolkit {

// The items of a list box or a drop-down list: a list of texts, kept whole, that the controls show
// cut. Laying out a text of megabytes (a hand-edited data file may hold one) would freeze a view
// each time it paints; no control here shows more than a few hundred characters on a line, so
// longer texts are shown (display and edit roles alike, the combo box's field taking the latter)
// as their first ShownLength characters and an ellipsis, which a view elides to its width as
// usual. The whole texts are the model's string list.
class TextItems : public QStringListModel
{
    Q_OBJECT

public:
    // No control here shows more characters than this on one line.
    static constexpr qsizetype ShownLength = 300;

    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override;

    // What a view shows of `text`: the text itself, or its first ShownLength characters and "…".
    static QString shownText(const QString &text);
};

} // namespace toolkit
