#pragma once

#include <QString>

// The texts of the main window's message boxes, as the user reads them.
namespace main_window {

inline const QString DateNotValidText = QStringLiteral("The Entered date is not valid.");
inline const QString NoEntryText = QStringLiteral("No entery allowed");
inline const QString SelectNameText = QStringLiteral("Please Select Name to delete.");
inline const QString SeparatorText = QStringLiteral("The charachter '|' is a sysntax indentifier.");

} // namespace main_window
