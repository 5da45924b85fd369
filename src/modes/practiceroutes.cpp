/*
 * Turns a wish to practise into a page route and pushes it. Both kinds of practice open the same
 * page and differ only in title and plan, and the plan decides what is asked. The start methods
 * get their route from the static functions and pass its page and properties to the navigator, so
 * a route can be built and looked at without navigating.
 */
#include "practiceroutes.h"

#include "coursecatalogue.h"
#include "log.h"
#include "modeunits.h"
#include "navigator.h"
#include "quizplan.h"

#include <QColor>

namespace {
RouteTable::Route quizRoute(const QuizPlan &plan, const QString &title)
{
    // The page takes one GameModel even where the plan has several directions, so it gets the
    // first; value(0) gives a default one for an empty list.
    return RouteTable::Route{QStringLiteral("TrainingUnitChoicechipScreen"),
        {{QStringLiteral("gameModel"), QVariant::fromValue(plan.directions().value(0))},
            {QStringLiteral("title"), title}, {QStringLiteral("color"), QColor(Qt::white)},
            {QStringLiteral("plan"), QVariant::fromValue(plan)}}};
}
} // namespace

RouteTable::Route PracticeRoutes::todayRoute()
{
    return quizRoute(QuizPlan(QuizPlan::Kind::Today, ModeUnits::bothDirections(CourseCatalogue::aspectKeys())),
        QStringLiteral("Heute üben"));
}

std::optional<RouteTable::Route> PracticeRoutes::cellRoute(const QString &letter, const QString &aspectKey)
{
    // Only a text of one character is looked up; at(0) on an empty one would be out of range.
    const CourseCatalogue::Letter *entry = letter.size() == 1 ? CourseCatalogue::letter(letter.at(0)) : nullptr;
    const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(aspectKey);
    // A final form has no meaning or name of its own to practise.
    if (!entry || !aspect || (entry->isFinalForm() && !aspect->askedForFinalForms))
        return std::nullopt;
    // One aspect key makes two directions, so the cell is practised from the letter and to the
    // letter.
    const QuizPlan plan = QuizPlan::cell(letter, ModeUnits::bothDirections({aspectKey}));
    return quizRoute(plan,
        QStringLiteral("Üben: ") + entry->germanName + QStringLiteral(" – ") + aspect->caption);
}

void PracticeRoutes::startToday()
{
    const RouteTable::Route route = todayRoute();
    Navigator::instance().pushPage(route.page, route.properties);
}

bool PracticeRoutes::startCell(const QString &letter, const QString &aspectKey)
{
    const auto route = cellRoute(letter, aspectKey);
    if (!route) {
        logLine(lcGame(), QStringLiteral("No practice for ") + letter + QLatin1Char(' ') + aspectKey);
        return false;
    }
    Navigator::instance().pushPage(route->page, route->properties);
    return true;
}
