/*
 * Opens the quiz page for first reading, but only while the sound player gives no reason against
 * it. That one text drives everything: an empty reason means available, a non-empty one makes the
 * start fail, and the player's changed signal is passed on so that bound views read both again.
 */
#include "readingroutes.h"

#include "log.h"
#include "navigator.h"
#include "quizplan.h"
#include "readingunits.h"
#include "soundplayer.h"

#include <QColor>

ReadingRoutes::ReadingRoutes(QObject *parent)
    : QObject(parent)
{
    connect(&SoundPlayer::instance(), &SoundPlayer::changed, this, &ReadingRoutes::availabilityChanged);
}

RouteTable::Route ReadingRoutes::route()
{
    // Used twice, as the page's GameModel and as the plan's only direction.
    const GameModel direction({ReadingUnits::spellingKey}, {ReadingUnits::recordingKey});
    return RouteTable::Route{QStringLiteral("TrainingUnitChoicechipScreen"),
        {{QStringLiteral("gameModel"), QVariant::fromValue(direction)}, {QStringLiteral("title"), QStringLiteral("Lesen")},
            {QStringLiteral("color"), QColor(Qt::white)},
            {QStringLiteral("plan"), QVariant::fromValue(QuizPlan(QuizPlan::Kind::Reading, {direction}))}}};
}

QString ReadingRoutes::reason() const
{
    return SoundPlayer::instance().outputReason();
}

void ReadingRoutes::prepare()
{
    SoundPlayer::instance().want();
}

bool ReadingRoutes::start()
{
    // Asked afresh at the press, since the output may have changed after the button was last
    // drawn.
    if (const QString why = reason(); !why.isEmpty()) {
        logLine(lcSound(), QStringLiteral("Lesen not started: ") + why);
        return false;
    }
    const RouteTable::Route page = route();
    Navigator::instance().pushPage(page.page, page.properties);
    return true;
}
