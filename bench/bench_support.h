#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

template <typename Work> double elapsedMs(Work &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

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

inline double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A subject measured against its baseline in the same loop: the two run alternately, so that
// whatever else the machine does falls on both alike, and the ratio is the median of the ratios
// of each pair rather than a ratio of two medians taken apart.
struct Paired
{
    double subjectMs = 0;  // median time of the subject
    double baselineMs = 0; // median time of the baseline
    double ratio = 0;      // median of subject / baseline over the pairs
};

template <typename Subject, typename Baseline>
Paired pairedMs(int pairs, Subject subject, Baseline baseline)
{
    subject();
    baseline();
    std::vector<double> subjectTimes, baselineTimes, ratios;
    for (int i = 0; i < pairs; ++i) {
        // Which goes first alternates, so neither always finds the caches as the other left them.
        double s = 0, b = 0;
        if (i % 2 == 0) {
            s = elapsedMs(subject);
            b = elapsedMs(baseline);
        } else {
            b = elapsedMs(baseline);
            s = elapsedMs(subject);
        }
        subjectTimes.push_back(s);
        baselineTimes.push_back(b);
        ratios.push_back(s / std::max(b, 1e-9));
    }
    return {median(subjectTimes), median(baselineTimes), median(ratios)};
}

inline void report(const char *what, double ms, double baselineMs)
{
    std::printf("%-58s %9.3f ms   x%.2f\n", what, ms, ms / baselineMs);
}

// One paired figure: the subject, its baseline, the ratio and what the ratio must stay under.
inline void reportPaired(const char *what, const char *baselineWhat, const Paired &p,
                         double targetRatio)
{
    std::printf("%s\n  %-56s %9.3f ms\n  %-56s %9.3f ms\n  %-56s   x%.2f (target x%.2f: %s)\n",
                what, "subject", p.subjectMs, baselineWhat, p.baselineMs,
                "median of the per-pair ratios", p.ratio, targetRatio,
                p.ratio <= targetRatio ? "met" : "NOT met");
}

// One paired figure whose target is a time the subject must stay under; the ratio to its
// baseline is shown for what it tells.
inline void reportPairedUnder(const char *what, const char *baselineWhat, const Paired &p,
                              double targetMs)
{
    std::printf("%s\n  %-56s %9.3f ms (target under %.0f ms: %s)\n  %-56s %9.3f ms\n  %-56s   "
                "x%.2f\n",
                what, "subject", p.subjectMs, targetMs, p.subjectMs < targetMs ? "met" : "NOT met",
                baselineWhat, p.baselineMs, "median of the per-pair ratios", p.ratio);
}
