#pragma once

#include "examunitmodel.h"
#include "gamemodel.h"
#include "kavrelindb.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The units of the training by octaves, the exam and the card box, built in
// memory from the course's rows so every direction of every letter is
// judged by the same rule: a question is asked only where exactly one of
// its choices is right.
namespace ModeUnits {

struct LetterRow
{
    QString letter;
    QStringList values; // one text per column, the letter's own included
    bool finalForm = false;
    QList<qsizetype> candidates; // the rows its choices come from
};

struct CourseRows
{
    QList<LetterRow> letters;  // the 27 in course order
    QList<QStringList> octaves; // the letters of octaves 1 to 3
    QHash<QString, qsizetype> rowIndex; // letter → its row in `letters`
};

// Who a unit is about, for mistakes and the card box.
struct UnitInfo
{
    QString letter;
    QString askedAspect;
    QString answerAspect;
    friend bool operator==(const UnitInfo &, const UnitInfo &) = default;
};

struct PlannedUnit
{
    ExamUnitPtr unit;
    UnitInfo info;
};

using Shuffle = std::function<void(QStringList &)>;

// Reads the 27 letters and the three octaves through the content queries,
// in one job on the database thread.
QCoro::Task<CourseRows> loadCourseRows();
CourseRows loadCourseRows(ContentQueries &db);

// Letter → aspect and aspect → letter for each aspect key, in that order.
QList<GameModel> bothDirections(const QStringList &aspectKeys);
// The asked and the answer key of the 14 level quizzes.
QList<GameModel> quizDirections();

// The letters a letter's choices come from: its (first) octave, or for a
// final form the five final forms and their base letters.
QList<const LetterRow *> candidatesOf(const CourseRows &rows, const LetterRow &letter);
// Whether the letter can be asked this way: both values known, the final
// form marker never asked or offered, and exactly one choice right.
bool askable(const CourseRows &rows, const LetterRow &letter, const GameModel &direction);
// One unit; throws DatabaseError when the letter cannot be asked this way.
PlannedUnit unitFor(const CourseRows &rows, const LetterRow &letter, const GameModel &direction,
    const QString &octaveProgress, const QString &passProgress, const Shuffle &shuffle);

// Octaves 1 to 3, two passes each, the octave's letters in every direction
// shuffled anew per pass.
QList<PlannedUnit> octaveTraining(const CourseRows &rows, const QList<GameModel> &directions, const Shuffle &shuffle);
// The exam: the fixed plan's question of every letter, in an order
// shuffled per run; `random` picks the wrong choices.
QList<PlannedUnit> exam(const CourseRows &rows, const Shuffle &shuffle, const std::function<int(int)> &random);
// The rows of an octave's letters (1-based); empty for an unknown octave.
QList<qsizetype> octaveGroup(const CourseRows &rows, int octave);
// The card box's deck: every askable letter in every direction, in letter order.
QList<UnitInfo> deck(const CourseRows &rows, const QList<GameModel> &directions);
const LetterRow *rowOf(const CourseRows &rows, const QString &letter);
// A row's value in a column by its key; empty when absent.
QString valueOf(const LetterRow &row, const QString &key);

// The shuffles and picks of a real run.
Shuffle randomShuffle();
std::function<int(int)> randomPick();

} // namespace ModeUnits
