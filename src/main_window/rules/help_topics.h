#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The fourteen help topics of the help panel, in the order the topic selector lists them.
namespace main_window {

struct HelpTopic
{
    QString name;       // the selector's item, and the key that is compared
    QStringList pieces; // the text, in pieces joined with nothing between them
    QString text() const { return pieces.join(QString()); }
};

// What the help box shows before the first choice.
inline const QString HelpPrompt = QStringLiteral("질문을 선택하면\r\n설명이 나타 납니다.\r\n");

const std::vector<HelpTopic> &HelpTopics();

// The text of the first topic whose name equals `shownText` exactly, or nothing.
std::optional<QString> helpTextFor(const QString &shownText);

} // namespace main_window
