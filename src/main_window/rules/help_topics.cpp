/*
 * Builds the list of help topics from the names below and one resource per name, then answers
 * lookups by searching that list in order.
 */
#include "main_window/rules/help_topics.h"

#include <QFile>

namespace main_window {

namespace {

// A name's position picks its resource, topic-00.txt for the first and topic-13.txt for the last,
// so reordering the names means renumbering the resources.
const char16_t *const TopicNames[] = {
    u"바이오 리듬이란?", u"신체 사이클", u"감정 사이클", u"지성 사이클",
    u"열정 사이클",      u"지배 사이클", u"예지 사이클", u"직관 사이클",
    u"심미 사이클",      u"인지 사이클", u"영적 사이클", u"부정적이고 긍정적인 100 %",
    u"밸런스 열쇠",      u"조언",
};

// Each topic's text is built into the program as a resource: one piece a line, UTF-8.
QStringList piecesOf(int row)
{
    QFile file(QStringLiteral(":/help/topic-%1.txt").arg(row, 2, 10, QLatin1Char('0')));
    // A topic whose resource cannot be opened stays in the list with an empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A newline at the end of the text would otherwise add an empty last piece.
    QStringList pieces = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!pieces.isEmpty() && pieces.back().isEmpty())
        pieces.removeLast();
    return pieces;
}

std::vector<HelpTopic> makeTopics()
{
    std::vector<HelpTopic> topics;
    int row = 0;
    for (const char16_t *name : TopicNames)
        topics.push_back({QString::fromUtf16(name), piecesOf(row++)});
    return topics;
}

} // namespace

const std::vector<HelpTopic> &HelpTopics()
{
    // Made on the first call and shared by all later ones.
    static const std::vector<HelpTopic> topics = makeTopics();
    return topics;
}

std::optional<QString> helpTextFor(const QString &shownText)
{
    for (const HelpTopic &topic : HelpTopics()) {
        if (topic.name == shownText)
            return topic.text();
    }
    return std::nullopt;
}

} // namespace main_window
