#include "scenario.h"

// Add a line for every screen and state a learner should see.
QList<Scenario> allScenarios()
{
    return {
        {QStringLiteral("welcome"), QString(), nullptr},
        {QStringLiteral("error"), QStringLiteral("/no-such-route"), nullptr},
    };
}
