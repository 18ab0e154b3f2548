#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// Runs `work` `runs` times (after one warm-up) and gives the median in milliseconds.
template <typename Work> double medianMs(int runs, Work work)
{
    work();
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

inline void report(const char *what, double ms, double baselineMs)
{
    std::printf("%-58s %9.3f ms   x%.2f\n", what, ms, ms / baselineMs);
}
