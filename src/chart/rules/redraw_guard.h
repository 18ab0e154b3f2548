#pragma once

#include <QString>

#include <optional>

namespace chart {

// Keeps a redraw from showing the same complaint again and again: a redraw that the platform's
// paint causes reports invalid rows at most once for each new content of the rows. A user's own
// action (a click, a choice) always reports. So the paint that follows the closing of a message
// box cannot open the next one.
class RedrawMessageGuard
{
public:
    enum class Cause
    {
        UserAction,
        PlatformPaint
    };

    // The rows failed their check; should the message be shown?
    bool shouldReport(const QString &rowsContent, Cause cause);
    // The rows passed their check.
    void rowsValid() { m_reported.reset(); }

private:
    std::optional<QString> m_reported;
};

} // namespace chart
