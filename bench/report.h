#pragma once

// One line per figure, the same in every benchmark, so `make bench` reads
// as a table: the figure, its floor, their ratio and the ratio we aim for.
// Reported, never judged.

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace BenchReport {

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

inline void figure(const QString &name, double value, double floor, const char *unit, double goal, int decimals = 1)
{
    std::printf("%s: %.*f %s | floor %.*f %s | ratio %.2fx (goal \u2264 %g)\n", qPrintable(name), decimals, value, unit,
                decimals, floor, unit, floor > 0 ? value / floor : 0.0, goal);
    std::fflush(stdout);
}

} // namespace BenchReport
