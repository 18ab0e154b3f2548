#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

namespace toolkit {

// A key-press handler for a control: it sees every key press that yields a character, and every
// character that an input method commits, before the control does. The handler returns true to
// swallow the character; the control then never receives it.
class KeyPressFilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(QChar character)>;

    // Watches every widget the control is made of (a combo box: the box, its text field and its
    // drop-down list); it lives as long as the first one.
    KeyPressFilter(std::initializer_list<QWidget *> parts, Handler handler);
    // One more part, made later than the control (a drop-down list made when it first opens).
    void watch(QWidget *part);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

} // namespace toolkit
