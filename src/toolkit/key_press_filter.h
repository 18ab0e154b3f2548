#pragma once

#include <QObject>

#include <functional>

namespace toolkit {

// A key-press handler for a text field: it sees every key press that yields a character, and every
// character that an input method commits, before the field does. The handler returns true to
// swallow the character; the field then never receives it.
class KeyPressFilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(QChar character)>;

    // Watches `field` (and `innerField`, the line edit inside a combo box, when given).
    KeyPressFilter(QWidget *field, QWidget *innerField, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

} // namespace toolkit
