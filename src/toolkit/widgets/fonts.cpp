#include "toolkit/widgets/fonts.h"

#include <QFontDatabase>
#include <QSet>

namespace toolkit {

namespace {

// Faces with narrow figures: at 8 points "+100%" takes 28 pixels where the wider faces take 35
// to 41, and the chart leaves 33 for it. The first one comes with the program's font package.
const QStringList InterfaceFamilies = {QStringLiteral("Liberation Sans Narrow"),
                                       QStringLiteral("Nimbus Sans Narrow"),
                                       QStringLiteral("DejaVu Sans Condensed")};
const QStringList KoreanFamilies = {QStringLiteral("NanumGothic"),
                                    QStringLiteral("NanumBarunGothic")};
constexpr qreal InterfacePointSize = 8;

// The database names a family that more than one foundry makes "Family [foundry]".
QString withoutFoundry(const QString &family)
{
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

// The installed families, case folded, as the font database first listed them.
const QSet<QString> &installedFamilies()
{
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString &family : QFontDatabase::families())
            names.insert(withoutFoundry(family).toCaseFolded());
        return names;
    }();
    return installed;
}

} // namespace

QString installedFamily(const QStringList &wished)
{
    for (const QString &family : wished) {
        if (installedFamilies().contains(family.toCaseFolded()))
            return family;
    }
    return {};
}

QFont wishedFont(const QStringList &wished, qreal pointSize, QFont::Weight weight)
{
    QString family = installedFamily(wished);
    if (family.isEmpty())
        family = installedFamily(InterfaceFamilies);
    QStringList families;
    if (!family.isEmpty())
        families << family;
    // Named next, the Korean face is the first one asked for the Hangul the first face lacks.
    const QString korean = installedFamily(KoreanFamilies);
    if (!korean.isEmpty() && !families.contains(korean))
        families << korean;

    QFont font;
    if (!families.isEmpty())
        font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QFont interfaceFont()
{
    return wishedFont(InterfaceFamilies, InterfacePointSize);
}

} // namespace toolkit
