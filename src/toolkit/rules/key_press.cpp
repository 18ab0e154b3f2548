/*
 * Decides by key code first, and by the key's text only for keys not listed.
 */
#include "toolkit/rules/key_press.h"

#include <Qt>

namespace toolkit {

bool yieldsCharacter(int qtKey, const QString &text)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    // Some of these carry control characters as text, so the default test would let them through.
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return false;
    default:
        return !text.isEmpty();
    }
}

} // namespace toolkit
