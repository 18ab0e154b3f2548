#include "toolkit/rules/text_items.h"

namespace toolkit {

QVariant TextItems::data(const QModelIndex &index, int role) const
{
    const QVariant value = QStringListModel::data(index, role);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return value;
    return shownText(value.toString()); // a short text is handed on as it is, shared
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
