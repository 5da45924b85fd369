#include "scenario.h"

#include <algorithm>

namespace {
QList<Scenario> &registry()
{
    static QList<Scenario> scenarios;
    return scenarios;
}

const bool registered = registerScenarios({
    {QStringLiteral("error"), QStringLiteral("/no-such-route"), nullptr},
});
} // namespace

bool registerScenarios(const QList<Scenario> &scenarios)
{
    registry().append(scenarios);
    return true;
}

QList<Scenario> allScenarios()
{
    QList<Scenario> sorted = registry();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Scenario &a, const Scenario &b) { return a.name < b.name; });
    return sorted;
}
