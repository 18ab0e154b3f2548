#include "chart/rules/fixed_contents.h"

namespace chart {

namespace {

constexpr Rgb GridColor{64, 64, 64};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Teal{0, 128, 128};

FixedContents makeFixedContents()
{
    FixedContents contents;
    // The block fills the condition day's column and reaches 15 twips past its right line.
    contents.conditionDay = {3840, 120, 255, 4335, Teal};

    // Line3(k) marks 00:00 of day k - 15 from the condition day; the two around the condition
    // day are white. Line3(0) lies above Line3(1) and so on, the zero line above them all, and the
    // last grid line above the zero line.
    for (int k = 29; k >= 0; --k) {
        const double x = 240.0 * (k + 1);
        contents.lines.push_back({x, 120, x, 4440, (k == 15 || k == 16) ? White : GridColor});
    }
    contents.lines.push_back({0, 2280, 7800, 2280, White});       // Line7
    contents.lines.push_back({7440, 120, 7440, 4440, GridColor}); // Line3(30)

    contents.labels = {
        {7320, 0, 615, 255, QStringLiteral("+100%"), false},
        {7320, 4440, 615, 255, QStringLiteral("-100%"), false},
        {7440, 2160, 615, 255, QStringLiteral("0%"), true},
    };
    return contents;
}

} // namespace

const FixedContents &fixedContents()
{
    static const FixedContents contents = makeFixedContents();
    return contents;
}

} // namespace chart
