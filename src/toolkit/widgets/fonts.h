#pragma once

#include <QFont>
#include <QStringList>

namespace toolkit {

// The first of the wished families that this machine has installed, or an empty text when it has
// none of them. The installed families are read from the font database once and the wishes
// looked up among them, so a family that is not installed is never asked of the font
// configuration.
QString installedFamily(const QStringList &wished);

// A font of the first installed family among `wished`, at the size and weight given, whose Hangul
// comes from the Korean face. Without any of the wished families the interface face stands in.
QFont wishedFont(const QStringList &wished, qreal pointSize, QFont::Weight weight = QFont::Normal);

// The font of both windows and of every control on them that asks for no font of its own: the
// classic user-interface size of 8 points, in a face whose figures are narrow enough for the boxes
// the layouts give the texts, with Hangul from the Korean face.
QFont interfaceFont();

} // namespace toolkit
