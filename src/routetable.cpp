#include "routetable.h"

#include "coursecatalogue.h"
#include "gamemodel.h"
#include "sublevelscreenmodel.h"

#include <QColor>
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

QVariantMap RouteTable::resolve(const QString &name) const
{
    const auto route = find(name);
    if (!route)
        return {{QStringLiteral("found"), false}, {QStringLiteral("url"), pageUrl(QStringLiteral("ErrorPage"))}};
    return {{QStringLiteral("found"), true}, {QStringLiteral("url"), pageUrl(route->page)}, {QStringLiteral("properties"), route->properties}};
}

QString RouteTable::pageUrl(const QString &page)
{
    return QStringLiteral("qrc:/qt/qml/Kavrelin/qml/screens/%1.qml").arg(page);
}
