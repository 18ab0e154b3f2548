#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// The caption of every message box of the program.
inline const QString AppTitle = QStringLiteral("Vosmaren");

// Shows the text with one OK button and no icon, modal to the whole application, and waits until
// the box is closed.
void MsgBox(const QString &text);

// Tests see and answer each box through a hook instead of a modal loop. While a hook is set,
// MsgBox calls it and returns when it returns.
using MessageBoxHook = std::function<void(const QString &text)>;
void setMessageBoxHook(MessageBoxHook hook);

} // namespace toolkit
