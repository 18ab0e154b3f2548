#pragma once

#include <QString>

// Which key presses yield a character, the ones a key-press handler sees and may swallow.
// Backspace and Enter yield one; Delete, Tab and Escape act on the field and yield none;
// arrows, Home, End and the other keys without text yield none either.
namespace toolkit {

bool yieldsCharacter(int qtKey, const QString &text);

} // namespace toolkit
