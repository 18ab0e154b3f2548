/*
 * Shows a message through the hook if one is set, otherwise in a modal box.
 */
#include "toolkit/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace toolkit {

namespace {
MessageBoxHook g_hook;
}

void setMessageBoxHook(MessageBoxHook hook)
{
    // An empty hook brings the real box back.
    g_hook = std::move(hook);
}

void MsgBox(const QString &text)
{
    if (g_hook) {
        g_hook(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, AppTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace toolkit
