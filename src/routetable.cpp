#include "routetable.h"

#include "coursecatalogue.h"
#include "gamemodel.h"
#include "sublevelscreenmodel.h"

#include <QColor>
#include <QHash>
#include <QVariant>

#include <functional>

namespace {

using CourseCatalogue::Level;
using CourseCatalogue::Quiz;

RouteTable::Route sublevelMenu(const Level &level)
{
    QVariantList sublevels;
    for (const Quiz &quiz : level.quizzes)
        sublevels << QVariant::fromValue(SublevelScreenModel(quiz.title, quiz.route, QColor::fromRgba(level.color)));
    return {QStringLiteral("TrainingSublevelsScreen"),
            {{QStringLiteral("levelTitle"), level.label}, {QStringLiteral("sublevels"), sublevels}}};
}

RouteTable::Route quizScreen(const Quiz &quiz)
{
    return {QStringLiteral("TrainingUnitChoicechipScreen"),
            {{QStringLiteral("gameModel"),
              QVariant::fromValue(GameModel({quiz.answerKey}, quiz.questionKeys))},
             {QStringLiteral("title"), quiz.title},
             {QStringLiteral("color"), QColor::fromRgba(quiz.color)}}};
}

// Name and builder of every entry, in comparison order.
const QList<std::pair<QString, std::function<RouteTable::Route()>>> &entries()
{
    static const auto table = [] {
        QList<std::pair<QString, std::function<RouteTable::Route()>>> list;
        list.append({QStringLiteral("/"), [] { return RouteTable::Route{QStringLiteral("WelcomeScreen"), {}}; }});
        list.append({QStringLiteral("/levelmenu"),
                     [] { return RouteTable::Route{QStringLiteral("TrainingOrTestSelectionScreen"), {}}; }});
        list.append({CourseCatalogue::progressRoute,
                     [] { return RouteTable::Route{QStringLiteral("ProgressPage"), {}}; }});
        for (const Level &level : CourseCatalogue::levels()) {
            if (level.quizzes.isEmpty()) {
                list.append({level.route, [] {
                                 return RouteTable::Route{QStringLiteral("PuzzleOverview"),
                                                          {{QStringLiteral("letters"), RouteTable::puzzleLetters},
                                                           {QStringLiteral("gridLabels"), QStringList()}}};
                             }});
                continue;
            }
            list.append({level.route, [&level] { return sublevelMenu(level); }});
            for (const Quiz &quiz : level.quizzes)
                list.append({quiz.route, [&quiz] { return quizScreen(quiz); }});
        }
        return list;
    }();
    return table;
}

} // namespace

const QString RouteTable::puzzleLetters = CourseCatalogue::alphabet();

QStringList RouteTable::names()
{
    QStringList names;
    for (const auto &entry : entries())
        names << entry.first;
    return names;
}

std::optional<RouteTable::Route> RouteTable::find(const QString &name)
{
    for (const auto &entry : entries())
        if (entry.first == name)
            return entry.second();
    return std::nullopt;
}

ResolvedRoute RouteTable::resolve(const QString &name) const
{
    const auto route = find(name);
    if (!route)
        return {false, pageUrl(QStringLiteral("ErrorPage")), {}};
    return {true, pageUrl(route->page), route->properties};
}

QString RouteTable::pageUrl(const QString &page)
{
    static const QHash<QString, QString> folders = {
        {QStringLiteral("ErrorPage"), QStringLiteral("common")},
        {QStringLiteral("OptionsScreen"), QStringLiteral("options")},
        {QStringLiteral("Puzzle"), QStringLiteral("puzzle")},
        {QStringLiteral("ProgressPage"), QStringLiteral("progress")},
        {QStringLiteral("PuzzleOverview"), QStringLiteral("puzzle")},
        {QStringLiteral("TrainingLevelsOverview"), QStringLiteral("overview")},
        {QStringLiteral("TrainingOrTestSelectionScreen"), QStringLiteral("quiz")},
        {QStringLiteral("TrainingSublevelsScreen"), QStringLiteral("quiz")},
        {QStringLiteral("TrainingUnitChoicechipScreen"), QStringLiteral("quiz")},
        {QStringLiteral("WelcomeScreen"), QStringLiteral("welcome")},
        {QStringLiteral("WelcomeScreenCardDetail"), QStringLiteral("welcome")},
    };
    // A page without folder gets a url that does not load: the root then
    // shows the error page.
    return QStringLiteral("qrc:/qt/qml/Kavrelin/qml/%1/%2.qml").arg(folders.value(page, QStringLiteral("none")), page);
}
