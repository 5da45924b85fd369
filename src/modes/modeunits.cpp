#include "modeunits.h"

#include "alephbetcol.h"
#include "columnkeys.h"
#include "coursecatalogue.h"
#include "databaseerror.h"
#include "game.h"
#include "gdb.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace ModeUnits {

namespace {

const QString &letterKey()
{
    return CourseCatalogue::letterKey;
}

// The marker the meaning and name columns hold for a final form.
bool marksFinalForm(const LetterRow &row, const QString &key)
{
    if (key == letterKey() || !row.finalForm)
        return false;
    const auto aspect = CourseCatalogue::aspectOfKey(key);
    return !aspect || !CourseCatalogue::aspect(*aspect).askedForFinalForms;
}

QString valueOf(const LetterRow &row, const QString &key)
{
    return row.values.value(key);
}

QHash<QString, QString> valuesOf(const AlephbetCol &col)
{
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    return {
        {QStringLiteral("hebr_buchstabe"), text(col.hebrbuchstabe)},
        {QStringLiteral("lat_buchstabe"), text(col.latbuchstabe)},
        {QStringLiteral("zahl"), text(col.zahl)},
        {QStringLiteral("schreibweise"), text(col.schreibweise)},
        {QStringLiteral("bedeutung"), text(col.bedeutung)},
        {QStringLiteral("name"), text(col.name)},
        {QStringLiteral("symbolik_rot"), text(col.symbolikrot)},
        {QStringLiteral("symbolik_blau"), text(col.symbolikblau)},
    };
}

QString askedKey(const GameModel &direction)
{
    return direction.questionColumns().value(0);
}

QString answerKey(const GameModel &direction)
{
    return direction.answerColumns().value(0);
}

} // namespace

QCoro::Task<CourseRows> loadCourseRows()
{
    CourseRows rows;
    for (int octave = 1; octave <= CourseCatalogue::octaveCount; ++octave)
        rows.octaves << co_await gDB().fetchOctaveFromAlephbet(getAlephbetDBColObj(letterKey()), octave);
    for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters()) {
        const AlephbetCol col = co_await gDB().fetchAlephbetRowAll(QString(letter.hebrew));
        rows.letters << LetterRow{QString(letter.hebrew), valuesOf(col), letter.isFinalForm()};
    }
    co_return rows;
}

QList<GameModel> bothDirections(const QStringList &aspectKeys)
{
    QList<GameModel> directions;
    for (const QString &key : aspectKeys) {
        directions << GameModel({key}, {letterKey()});
        directions << GameModel({letterKey()}, {key});
    }
    return directions;
}

QList<GameModel> quizDirections()
{
    QList<GameModel> directions;
    for (const CourseCatalogue::Level &level : CourseCatalogue::levels())
        for (const CourseCatalogue::Quiz &quiz : level.quizzes)
            directions << GameModel({quiz.answerKey}, {quiz.questionKeys.value(0)});
    return directions;
}

const LetterRow *rowOf(const CourseRows &rows, const QString &letter)
{
    for (const LetterRow &row : rows.letters)
        if (row.letter == letter)
            return &row;
    return nullptr;
}

QList<const LetterRow *> candidatesOf(const CourseRows &rows, const LetterRow &letter)
{
    QList<const LetterRow *> candidates;
    if (letter.finalForm) {
        for (const LetterRow &row : rows.letters) {
            if (row.finalForm) {
                candidates << &row;
                if (const auto *entry = CourseCatalogue::letter(row.letter.at(0)))
                    if (const LetterRow *base = rowOf(rows, QString(entry->base)))
                        candidates << base;
            }
        }
        return candidates;
    }
    for (const QStringList &octave : rows.octaves) {
        if (!octave.contains(letter.letter))
            continue;
        for (const QString &member : octave)
            if (const LetterRow *row = rowOf(rows, member))
                candidates << row;
        break;
    }
    return candidates;
}

bool askable(const CourseRows &rows, const LetterRow &letter, const GameModel &direction)
{
    const QString asked = askedKey(direction);
    const QString answer = answerKey(direction);
    if (marksFinalForm(letter, asked) || marksFinalForm(letter, answer))
        return false;
    const QString question = valueOf(letter, asked);
    if (question.isEmpty() || valueOf(letter, answer).isEmpty())
        return false;
    const QList<const LetterRow *> candidates = candidatesOf(rows, letter);
    if (!candidates.contains(&letter))
        return false;
    // Every letter the question fits must give the same answer.
    QSet<QString> right;
    for (const LetterRow *candidate : candidates)
        if (valueOf(*candidate, asked) == question)
            right.insert(valueOf(*candidate, answer));
    return right.size() == 1;
}

PlannedUnit unitFor(const CourseRows &rows, const LetterRow &letter, const GameModel &direction,
    const QString &octaveProgress, const QString &passProgress, const Shuffle &shuffle)
{
    const QString asked = askedKey(direction);
    const QString answer = answerKey(direction);
    if (!askable(rows, letter, direction))
        throw DatabaseError(QStringLiteral("»%1« lässt sich nicht als %2 → %3 fragen").arg(letter.letter, asked, answer));
    QStringList choices;
    for (const LetterRow *candidate : candidatesOf(rows, letter)) {
        const QString value = valueOf(*candidate, answer);
        // Base letters never offer the final forms' marker either.
        if (!value.isEmpty() && !marksFinalForm(*candidate, answer) && !choices.contains(value))
            choices << value;
    }
    if (!Game::keepsAnswerOrder(answer))
        shuffle(choices);
    auto unit = std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(valueOf(letter, asked),
        ExamUnitModel::answersFrom(choices), ExamUnitModel::answersFrom({valueOf(letter, answer)}), octaveProgress,
        passProgress));
    return {unit, {letter.letter, asked, answer}};
}

QList<PlannedUnit> octaveTraining(const CourseRows &rows, const QList<GameModel> &directions, const Shuffle &shuffle)
{
    QList<PlannedUnit> units;
    const int octaves = int(rows.octaves.size());
    for (int octave = 1; octave <= octaves; ++octave) {
        const QStringList &letters = rows.octaves.at(octave - 1);
        if (letters.size() < 2)
            throw DatabaseError(QStringLiteral("Oktave %1 hat %2 Buchstaben; nötig sind mindestens zwei.")
                                    .arg(octave)
                                    .arg(letters.size()));
        // One entry per letter and direction, shuffled as text "i:j".
        QStringList entries;
        for (qsizetype l = 0; l < letters.size(); ++l)
            for (qsizetype d = 0; d < directions.size(); ++d)
                entries << QStringLiteral("%1:%2").arg(l).arg(d);
        const QString octaveProgress = QStringLiteral("O: %1 / %2").arg(octave).arg(octaves);
        for (int pass = 1; pass <= CourseCatalogue::passCount; ++pass) {
            shuffle(entries);
            const QString passProgress = QStringLiteral("D: %1 / %2").arg(pass).arg(CourseCatalogue::passCount);
            for (const QString &slot : std::as_const(entries)) {
                const QString letter = letters.at(slot.section(QLatin1Char(':'), 0, 0).toInt());
                const LetterRow *row = rowOf(rows, letter);
                if (!row)
                    throw DatabaseError(QStringLiteral("Oktave %1 nennt »%2«, das kein Buchstabe ist").arg(octave).arg(letter));
                units << unitFor(rows, *row, directions.at(slot.section(QLatin1Char(':'), 1, 1).toInt()),
                    octaveProgress, passProgress, shuffle);
            }
        }
    }
    return units;
}

QList<PlannedUnit> exam(const CourseRows &rows, const QList<GameModel> &directions, const Shuffle &shuffle,
    const std::function<int(int)> &pick)
{
    QStringList order;
    for (const LetterRow &row : rows.letters)
        order << row.letter;
    shuffle(order);
    QList<PlannedUnit> units;
    for (const QString &letter : std::as_const(order)) {
        const LetterRow *row = rowOf(rows, letter);
        QList<GameModel> possible;
        for (const GameModel &direction : directions)
            if (askable(rows, *row, direction))
                possible << direction;
        if (possible.isEmpty())
            throw DatabaseError(QStringLiteral("»%1« lässt sich in keiner Richtung fragen").arg(letter));
        units << unitFor(rows, *row, possible.at(pick(int(possible.size()))), QStringLiteral("Prüfung"), QString(),
            shuffle);
    }
    return units;
}

QList<UnitInfo> deck(const CourseRows &rows, const QList<GameModel> &directions)
{
    QList<UnitInfo> cards;
    for (const LetterRow &row : rows.letters)
        for (const GameModel &direction : directions)
            if (askable(rows, row, direction))
                cards << UnitInfo{row.letter, askedKey(direction), answerKey(direction)};
    return cards;
}

Shuffle randomShuffle()
{
    return [](QStringList &texts) { std::shuffle(texts.begin(), texts.end(), *QRandomGenerator::global()); };
}

std::function<int(int)> randomPick()
{
    return [](int count) { return int(QRandomGenerator::global()->bounded(count)); };
}

} // namespace ModeUnits
