/*
 * Remembers the rows' content last reported, so repaints stay silent until that content changes or
 * passes its check.
 */
#include "chart/rules/redraw_guard.h"

namespace chart {

bool RedrawMessageGuard::shouldReport(const QString &rowsContent, Cause cause)
{
    if (cause == Cause::PlatformPaint && m_reported == rowsContent)
        return false;
    m_reported = rowsContent;
    return true;
}

} // namespace chart
