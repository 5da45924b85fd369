#include "routetable.h"

#include "gamemodel.h"
#include "sublevelscreenmodel.h"

#include <QColor>
#include <QVariant>

#include <functional>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFF44336;
constexpr QRgb kBlue = 0xFF2196F3;
constexpr QRgb kLevel1 = 0x99CFD8DC;
constexpr QRgb kLevel2 = 0x99FFDD33;
constexpr QRgb kLevel3 = 0x99FFA304;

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
