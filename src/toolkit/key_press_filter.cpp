/*
 * Offers typed and input-method characters to one handler before the watched widgets get them. Key
 * presses pass through `yieldsCharacter` first; a true result from the handler stops the event
 * there.
 */
#include "toolkit/key_press_filter.h"

#include "toolkit/key_press.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

KeyPressFilter::KeyPressFilter(QWidget *field, QWidget *innerField, Handler handler)
    : QObject(field), m_handler(std::move(handler))
{
    field->installEventFilter(this);
    if (innerField && innerField != field)
        innerField->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!yieldsCharacter(key->key(), key->text()))
            return false;
        // Enter may arrive without text and then counts as a carriage return; Backspace is set to
        // `\b` whatever its text.
        QChar character = key->text().isEmpty() ? QChar(u'\r') : key->text().front();
        if (key->key() == Qt::Key_Backspace)
            character = QChar(u'\b');
        return m_handler(character);
    }
    if (event->type() == QEvent::InputMethod) {
        auto *input = static_cast<QInputMethodEvent *>(event);
        for (QChar character : input->commitString()) {
            if (m_handler(character)) {
                // The whole commit is refused; an empty event drops the composition with it.
                QInputMethodEvent cleared;
                // This event passes through the same filter again, but its commit string is empty,
                // so the handler is not called and the field receives it.
                QCoreApplication::sendEvent(watched, &cleared);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
