#include "routetable.h"

#include "gamemodel.h"
#include "palette.h"
#include "sublevelscreenmodel.h"

#include <QColor>
#include <QHash>
#include <QVariant>

#include <functional>

namespace {

constexpr QRgb kWhite = palette::chalk;
constexpr QRgb kRed = palette::symbolRed;
constexpr QRgb kBlue = palette::symbolBlue;
constexpr QRgb kLevel1 = palette::level1;
constexpr QRgb kLevel2 = palette::level2;
constexpr QRgb kLevel3 = palette::level3;

struct Quiz
{
    const char *route;
    const char *title;
    QStringList questionColumns;
    const char *answerColumn;
    QRgb color;
};

const QList<Quiz> &quizzes()
{
    static const QList<Quiz> table = {
        {"/level01_01", "Hebr. Buchstabe - Lat. Buchstabe", {"hebr_buchstabe"}, "lat_buchstabe", kWhite},
        {"/level01_02", "Hebr. Buchstabe - Zahl", {"hebr_buchstabe", "lat_buchstabe"}, "zahl", kWhite},
        {"/level01_03", "Lat. Buchstabe - Hebr. Buchstabe", {"lat_buchstabe"}, "hebr_buchstabe", kWhite},
        {"/level01_04", "Zahl - Hebr. Buchstabe", {"zahl"}, "hebr_buchstabe", kWhite},
        {"/level02_01", "Hebr. Buchstabe - Schreibweise", {"hebr_buchstabe"}, "schreibweise", kWhite},
        {"/level02_02", "Hebr. Buchstabe - Bedeutung", {"hebr_buchstabe", "schreibweise", "lat_buchstabe", "zahl"}, "bedeutung", kWhite},
        {"/level02_03", "Hebr. Buchstabe - Name", {"hebr_buchstabe", "lat_buchstabe", "zahl", "bedeutung"}, "name", kWhite},
        {"/level02_04", "Schreibweise - Hebr. Buchstabe", {"schreibweise"}, "hebr_buchstabe", kWhite},
        {"/level02_05", "Bedeutung - Hebr. Buchstabe", {"bedeutung"}, "hebr_buchstabe", kWhite},
        {"/level02_06", "Name - Hebr. Buchstabe", {"name"}, "hebr_buchstabe", kWhite},
        {"/level03_01", "Hebr. Buchstabe - Symbolik Rot", {"hebr_buchstabe"}, "symbolik_rot", kRed},
        {"/level03_02", "Hebr. Buchstabe - Symbolik Blau", {"hebr_buchstabe"}, "symbolik_blau", kBlue},
        {"/level03_03", "Symbolik Rot - Hebr. Buchstabe", {"symbolik_rot"}, "hebr_buchstabe", kRed},
        {"/level03_04", "Symbolik Blau - Hebr. Buchstabe", {"symbolik_blau"}, "hebr_buchstabe", kBlue},
    };
    return table;
}

struct Level
{
    const char *route;
    const char *levelTitle;
    QStringList quizRoutes;
    QRgb color;
};

const QList<Level> &levels()
{
    static const QList<Level> table = {
        {"/level01_overview", "Level 1", {"/level01_01", "/level01_02", "/level01_03", "/level01_04"}, kLevel1},
        {"/level02_overview", "Level 2",
         {"/level02_01", "/level02_02", "/level02_03", "/level02_04", "/level02_05", "/level02_06"}, kLevel2},
        {"/level03_overview", "Level 3", {"/level03_01", "/level03_02", "/level03_03", "/level03_04"}, kLevel3},
    };
    return table;
}

const Quiz *quizByRoute(const QString &route)
{
    for (const Quiz &quiz : quizzes())
        if (route == QLatin1String(quiz.route))
            return &quiz;
    return nullptr;
}

RouteTable::Route sublevelMenu(const Level &level)
{
    QVariantList sublevels;
    for (const QString &route : level.quizRoutes)
        sublevels << QVariant::fromValue(
            SublevelScreenModel(QString::fromUtf8(quizByRoute(route)->title), route, QColor::fromRgba(level.color)));
    return {QStringLiteral("TrainingSublevelsScreen"),
            {{QStringLiteral("levelTitle"), QString::fromUtf8(level.levelTitle)}, {QStringLiteral("sublevels"), sublevels}}};
}

RouteTable::Route quizScreen(const Quiz &quiz)
{
    return {QStringLiteral("TrainingUnitChoicechipScreen"),
            {{QStringLiteral("gameModel"),
              QVariant::fromValue(GameModel({QString::fromLatin1(quiz.answerColumn)}, quiz.questionColumns))},
             {QStringLiteral("title"), QString::fromUtf8(quiz.title)},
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
        list.append({QStringLiteral("/level04"), [] {
                         return RouteTable::Route{QStringLiteral("PuzzleOverview"),
                                                  {{QStringLiteral("letters"), RouteTable::puzzleLetters},
                                                   {QStringLiteral("gridLabels"), QStringList()}}};
                     }});
        for (const Level &level : levels()) {
            list.append({QString::fromLatin1(level.route), [&level] { return sublevelMenu(level); }});
            for (const QString &route : level.quizRoutes) {
                const Quiz *quiz = quizByRoute(route);
                list.append({route, [quiz] { return quizScreen(*quiz); }});
            }
        }
        return list;
    }();
    return table;
}

} // namespace

const QString RouteTable::puzzleLetters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ");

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
        {QStringLiteral("Puzzle"), QStringLiteral("puzzle")},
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
