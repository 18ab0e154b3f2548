#pragma once

#include "toolkit/rules/program_folder.h"
#include "toolkit/widgets/message_box.h"

#include <QDate>
#include <QString>

#include <functional>

namespace toolkit {

// What a window takes from outside the program: today's date, the folder the program lies in and
// where its message boxes go. The defaults are the real ones; a test hands in its own.
struct Environment
{
    std::function<QDate()> today = &QDate::currentDate;
    std::function<QString()> programFolder = &toolkit::programFolder;
    MessageSink showMessage = &MsgBox;
};

} // namespace toolkit
