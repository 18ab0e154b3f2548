#include "toolkit/text_items.h"

namespace toolkit {

QVariant TextItems::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QStringListModel::data(index, role);
    const QVariant text = QStringListModel::data(index, role);
    const QString whole = text.toString(); // shared, not copied
    if (whole.size() <= ShownLength)
        return text;
    return shownText(whole);
}

QString TextItems::shownText(const QString &text)
{
    if (text.size() <= ShownLength)
        return text;
    qsizetype cut = ShownLength;
    // A surrogate pair stays whole: the cut never falls between its halves.
    if (text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
        --cut;
    return text.first(cut) + QChar(0x2026);
}

} // namespace toolkit
