#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// What the learner knows of one letter in one aspect, from the answers that
// count: the first answer to a card (letter, asked, answer) on each local
// day. Repeats later that day, a second pass, answers after a hint and
// practice runs are left out before this is asked (ProgressStore).
//
// A direction (letter shown, or aspect shown) is secured when it was
// answered right, then right again at least `kGapDays` later without a
// wrong answer between: recalled after a week, not just remembered from
// minutes ago. The expanding-gap studies behind the card box's intervals
// put the first test worth trusting at about a week. A secured direction
// fades after `kFadeDays` without an answer.
namespace MemoryModel {

inline constexpr int kGapDays = 7;
inline constexpr int kFadeDays = 30;

// One answer that counts, with the day it was given on.
struct Answer
{
    QString letter;
    QString askedAspect;
    QString answerAspect;
    bool right = false;
    QDateTime at;
};

struct Direction
{
    int right = 0;
    int wrong = 0;
    QDate streakSince; // the first right answer since the last wrong one
    QDate securedOn;   // the right answer that secured it; invalid while not
    QDate lastDay;
    bool lastRight = false;
    bool answered() const { return right + wrong > 0; }
    // Secured and answered within the fading time.
    bool secureOn(const QDate &today) const
    {
        return securedOn.isValid() && lastRight && lastDay.daysTo(today) <= kFadeDays;
    }
};

// The first answer of each card per day, in the order given (oldest first).
QList<Answer> firstOfDay(const QList<Answer> &answers);
// Adds a counted answer to a direction; answers must come oldest first.
void add(Direction &direction, bool right, const QDate &day);

} // namespace MemoryModel
