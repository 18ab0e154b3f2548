#include "toolkit/widgets/key_press_filter.h"

#include "toolkit/rules/key_press.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

KeyPressFilter::KeyPressFilter(std::initializer_list<QWidget *> parts, Handler handler)
    : QObject(*parts.begin()), m_handler(std::move(handler))
{
    for (QWidget *part : parts)
        watch(part);
}

void KeyPressFilter::watch(QWidget *part)
{
    part->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // A key is offered as a shortcut first, and an open drop-down list takes Enter there as
        // its choice. A key that yields a character is the handler's: it comes as a key press.
        auto *key = static_cast<QKeyEvent *>(event);
        if (yieldsCharacter(key->key(), key->text())) {
            key->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!yieldsCharacter(key->key(), key->text()))
            return false;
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
                QCoreApplication::sendEvent(watched, &cleared);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
