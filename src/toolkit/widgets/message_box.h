#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace toolkit {

// The caption of every message box of the program.
inline const QString AppTitle = QStringLiteral("Vosmaren");

// Shows the text with one OK button and no icon, modal to the whole application, and waits until
// the box is closed.
void MsgBox(const QString &text);

// The box MsgBox shows, not yet shown: caption AppTitle, the text, no icon, and one OK button that
// shows its caption alone, whatever icons the style gives the standard buttons.
std::unique_ptr<QMessageBox> makeMessageBox(const QString &text, QWidget *parent = nullptr);

// Where a window sends the texts of its boxes: MsgBox for the user, or a test's record of them.
using MessageSink = std::function<void(const QString &text)>;

} // namespace toolkit
