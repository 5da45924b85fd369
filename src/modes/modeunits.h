#pragma once

#include "examunitmodel.h"
#include "gamemodel.h"
#include "progressstore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Course;

// What the training by octaves, the exam and the card box ask, out of the
// course's rows, so every direction of every letter is judged by the same
// rule: a question is asked only where exactly one of its choices is right.
// The game runs them (src/game/game.h); nothing here loops over passes.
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
    // The letters whose recording can be played: only they are asked by ear.
    QString hearable;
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
    // A new card shown with its answer before it is asked: nothing is
    // judged, recorded or counted.
    bool intro = false;
};

using Shuffle = std::function<void(QStringList &)>;

// What one octave of a run by octaves asks: its entries, which the game
// shuffles anew for every pass, and the unit of each entry.
struct OctaveAsk
{
    QStringList entries;
    std::function<PlannedUnit(const QString &entry, const QString &octaveProgress, const QString &passProgress)> unitOf;
};

// The 27 letters and the three octaves out of the course, with the values of
// the aspects no column holds (the sound's chip text); throws as the read of
// a letter's row does when one is missing, doubled or unfit. `hearable`: the
// letters that can be heard.
CourseRows rowsOf(const Course &course, const QString &hearable = {});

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

// The training by octaves: every letter of the octave in every direction,
// its chips from that octave.
OctaveAsk octaveTraining(const CourseRows &rows, const QList<GameModel> &directions, int octave, const Shuffle &shuffle);
// The exam: the plan's question of every letter for the `run`-th exam, in an
// order shuffled per run; `random` picks the wrong choices.
QList<PlannedUnit> exam(const CourseRows &rows, const Shuffle &shuffle, const std::function<int(int)> &random, int run = 0);
// The rows of an octave's letters (1-based); empty for an unknown octave.
QList<qsizetype> octaveGroup(const CourseRows &rows, int octave);
// The card box's deck: every askable letter in every direction, in letter order.
QList<UnitInfo> deck(const CourseRows &rows, const QList<GameModel> &directions);
// The units of a card-box session's cards, each headed by its box.
QList<PlannedUnit> cardUnits(const CourseRows &rows, const QList<Card> &cards, const QList<GameModel> &directions,
    const Shuffle &shuffle);
const LetterRow *rowOf(const CourseRows &rows, const QString &letter);
// The letter whose recording is the unit's question; empty unless it is
// asked by ear.
QString soundAsked(const UnitInfo &info);
// A row's value in a column by its key; empty when absent.
QString valueOf(const LetterRow &row, const QString &key);

// The units with every new card (`isNew`) shown once before it is asked:
// its introduction (the question and its answer as the only chip), then,
// one other unit later, the question itself.
QList<PlannedUnit> withIntroductions(const QList<PlannedUnit> &units, const std::function<bool(const UnitInfo &)> &isNew);

// The shuffles and picks of a real run.
Shuffle randomShuffle();
std::function<int(int)> randomPick();

} // namespace ModeUnits
