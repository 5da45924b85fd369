#include "memorymodel.h"

#include <QSet>

namespace MemoryModel {

QList<Answer> firstOfDay(const QList<Answer> &answers)
{
    QSet<QString> seen;
    QList<Answer> first;
    for (const Answer &answer : answers) {
        const QString card = answer.letter + QLatin1Char('\x1f') + answer.askedAspect + QLatin1Char('\x1f')
            + answer.answerAspect + QLatin1Char('\x1f') + answer.at.date().toString(Qt::ISODate);
        if (seen.contains(card))
            continue;
        seen.insert(card);
        first << answer;
    }
    return first;
}

void add(Direction &direction, bool right, const QDate &day)
{
    direction.lastDay = day;
    direction.lastRight = right;
    if (!right) {
        ++direction.wrong;
        direction.streakSince = {};
        direction.securedOn = {};
        return;
    }
    ++direction.right;
    if (!direction.streakSince.isValid())
        direction.streakSince = day;
    else if (direction.streakSince.daysTo(day) >= kGapDays)
        direction.securedOn = day;
}

} // namespace MemoryModel
