#pragma once

#include <QStringListModel>

namespace toolkit {

// The items of a list box or a drop-down list: a list of texts, kept whole, that the views show
// cut to what a control can show. Laying out a text of megabytes (a hand-edited data file may
// hold one) would freeze the view each time it opens; a view shows a few hundred characters at
// most, so longer texts are shown cut, with an ellipsis, and the view elides the rest to its
// width as usual. Everything else (the item's text read back, its edit role) is the whole text.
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
