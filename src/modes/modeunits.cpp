#include "modeunits.h"

#include "course.h"
#include "coursecatalogue.h"
#include "databaseerror.h"
#include "examplan.h"
#include "randomsource.h"


#include <algorithm>
#include <optional>
#include <utility>

namespace ModeUnits {

namespace {

const QString &letterKey()
{
    return CourseCatalogue::letterKey;
}

// The aspects the database holds no column of: their values follow the
// columns' in a row.
const QStringList &keysWithoutColumn()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::aspects())
            if (aspect.column.isEmpty())
                list << aspect.key;
        return list;
    }();
    return keys;
}

QString valueWithoutColumn(const QString &key, QChar letter)
{
    const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(key);
    return aspect && aspect->id == CourseCatalogue::AspectKey::Laut ? CourseCatalogue::soundChip(letter) : QString();
}

// Where a column's value sits in a row; -1 for a key no row holds.
qsizetype slotOf(const QString &key)
{
    const qsizetype slot = Course::slotOf(key);
    if (slot >= 0)
        return slot;
    const qsizetype extra = keysWithoutColumn().indexOf(key);
    return extra < 0 ? -1 : Course::keys().size() + extra;
}

bool isHeard(const QString &key)
{
    const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(key);
    return aspect && aspect->heard;
}

bool isSound(const QString &key)
{
    const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(key);
    return aspect && aspect->id == CourseCatalogue::AspectKey::Laut;
}

// The rows each letter's choices come from, looked up once per group: a
// letter's (first) octave, or for a final form the final forms and their
// base letters.
void index(CourseRows &rows)
{
    for (qsizetype i = 0; i < rows.letters.size(); ++i)
        rows.rowIndex.insert(rows.letters.at(i).letter, i);
    for (const QStringList &octave : std::as_const(rows.octaves)) {
        QList<qsizetype> group;
        for (const QString &member : octave)
            if (const auto row = rows.rowIndex.constFind(member); row != rows.rowIndex.cend())
                group << *row;
        for (const qsizetype i : std::as_const(group)) {
            LetterRow &row = rows.letters[i];
            if (!row.finalForm && row.candidates.isEmpty())
                row.candidates = group;
        }
    }
    QList<qsizetype> finals;
    for (qsizetype i = 0; i < rows.letters.size(); ++i) {
        const LetterRow &row = rows.letters.at(i);
        if (!row.finalForm)
            continue;
        finals << i;
        if (const auto *entry = CourseCatalogue::letter(row.letter.at(0)))
            if (const auto base = rows.rowIndex.constFind(QString(entry->base)); base != rows.rowIndex.cend())
                finals << *base;
    }
    for (LetterRow &row : rows.letters)
        if (row.finalForm)
            row.candidates = finals;
}

QString askedKey(const GameModel &direction)
{
    return direction.questionColumns().value(0);
}

QString answerKey(const GameModel &direction)
{
    return direction.answerColumns().value(0);
}

// Whether a final form's value in this column is only the marker the
// meaning and name columns hold for it.
bool marksFinalForms(const QString &key)
{
    if (key == letterKey())
        return false;
    const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(key);
    return !aspect || !aspect->askedForFinalForms;
}

// A direction with what every letter's check needs, looked up once: the
// exam checks all 27 letters in all 14 directions.
struct Direction
{
    QString asked;
    QString answer;
    qsizetype askedSlot = -1;
    qsizetype answerSlot = -1;
    bool askedMarks = false;
    bool answerMarks = false;
    // The question is the letter's recording: each letter has its own.
    bool heard = false;
    // The answers are sound texts: none may share a sound with the right one.
    bool soundAnswers = false;
};

Direction directionOf(const GameModel &model)
{
    Direction direction{askedKey(model), answerKey(model)};
    direction.askedSlot = slotOf(direction.asked);
    direction.answerSlot = slotOf(direction.answer);
    direction.askedMarks = marksFinalForms(direction.asked);
    direction.answerMarks = marksFinalForms(direction.answer);
    direction.heard = isHeard(direction.asked) && direction.answer == letterKey();
    direction.soundAnswers = isSound(direction.answer);
    return direction;
}

QList<Direction> directionsOf(const QList<GameModel> &models)
{
    QList<Direction> directions;
    for (const GameModel &model : models)
        directions << directionOf(model);
    return directions;
}

bool askableIn(const CourseRows &rows, const LetterRow &letter, const Direction &direction)
{
    // A column no row holds has nothing to ask or answer.
    if (direction.askedSlot < 0 || direction.answerSlot < 0)
        return false;
    if (letter.finalForm && (direction.askedMarks || direction.answerMarks))
        return false;
    const QString &question = letter.values[direction.askedSlot];
    const QString &right = letter.values[direction.answerSlot];
    // A letter outside every octave has no choices (its own row is always
    // among them otherwise).
    if (question.isEmpty() || right.isEmpty() || letter.candidates.isEmpty())
        return false;
    // Heard, no two letters share a question; without sound there is none.
    if (direction.heard)
        return rows.hearable.contains(letter.letter);
    // Every letter the question fits must give the same answer.
    for (const qsizetype i : letter.candidates) {
        const QStringList &values = rows.letters[i].values;
        if (values[direction.askedSlot] == question && values[direction.answerSlot] != right)
            return false;
    }
    return true;
}

// Whether `other` can stand among the chips of `letter` without being right
// too: it has a value of its own that differs from the question's.
bool offerable(const LetterRow &letter, const LetterRow &other, const Direction &direction)
{
    if (&letter == &other || other.letter == letter.letter
        || (other.finalForm && (direction.askedMarks || direction.answerMarks)))
        return false;
    const QString &value = other.values[direction.answerSlot];
    if (value.isEmpty())
        return false;
    if (direction.soundAnswers && CourseCatalogue::soundsOverlap(value, letter.values[direction.answerSlot]))
        return false;
    // Heard, the recordings differ even where the sound texts agree (ט, ת).
    return direction.heard || other.values[direction.askedSlot] != letter.values[direction.askedSlot];
}

// The unit of a letter known to be askable this way (so both slots hold).
// As many chips as the letter's group has values; where a letter is the
// answer its look-alikes come first, from any octave, so the shape has to be
// read. The chips always stand in a random order: in a mode a chip's place
// must not tell the answer (a number's rank would give "Zahl 5" away).
PlannedUnit unitIn(const CourseRows &rows, const LetterRow &letter, const Direction &direction,
    const QString &octaveProgress, const QString &passProgress, const Shuffle &shuffle)
{
    const QString &right = letter.values[direction.answerSlot];
    QStringList groupValues;
    for (const qsizetype i : letter.candidates) {
        const LetterRow &candidate = rows.letters[i];
        const QString &value = candidate.values[direction.answerSlot];
        // Base letters never offer the final forms' marker either.
        if (!value.isEmpty() && !(candidate.finalForm && direction.answerMarks) && !groupValues.contains(value)
            && (value == right || !direction.soundAnswers || !CourseCatalogue::soundsOverlap(value, right)))
            groupValues << value;
    }
    QStringList choices{right};
    // Where a letter is the answer, or its sound, the letters read alike
    // come first: heard, those that sound alike before those that look alike.
    if ((direction.answer == letterKey() || direction.soundAnswers) && !letter.letter.isEmpty()) {
        const QChar own = letter.letter.at(0);
        const QString similarLetters = direction.heard || direction.soundAnswers
            ? CourseCatalogue::soundAlikesOf(own) + CourseCatalogue::lookAlikesOf(own)
            : CourseCatalogue::lookAlikesOf(own);
        for (const QChar similar : similarLetters) {
            const LetterRow *other = rowOf(rows, QString(similar));
            if (other && offerable(letter, *other, direction) && !choices.contains(other->values[direction.answerSlot]))
                choices << other->values[direction.answerSlot];
        }
    }
    QStringList others;
    for (const QString &value : std::as_const(groupValues))
        if (!choices.contains(value))
            others << value;
    shuffle(others);
    const qsizetype count = groupValues.size();
    choices = choices.mid(0, count);
    for (qsizetype i = 0; choices.size() < count && i < others.size(); ++i)
        choices << others.at(i);
    shuffle(choices);
    const QString task = direction.heard ? CourseCatalogue::heardTaskText() : letter.values[direction.askedSlot];
    auto unit = std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(task, ExamUnitModel::answersFrom(choices),
        ExamUnitModel::answersFrom({right}), octaveProgress, passProgress));
    return {unit, {letter.letter, direction.asked, direction.answer}};
}

PlannedUnit checkedUnit(const CourseRows &rows, const LetterRow &letter, const Direction &direction,
    const QString &octaveProgress, const QString &passProgress, const Shuffle &shuffle)
{
    if (!askableIn(rows, letter, direction))
        throw DatabaseError(QStringLiteral("»%1« lässt sich nicht als %2 → %3 fragen")
                                .arg(letter.letter, direction.asked, direction.answer));
    return unitIn(rows, letter, direction, octaveProgress, passProgress, shuffle);
}

} // namespace

CourseRows rowsOf(const Course &course, const QString &hearable)
{
    CourseRows rows;
    rows.hearable = hearable;
    for (int octave = 1; octave <= CourseCatalogue::octaveCount; ++octave)
        rows.octaves << course.octaveValues(letterKey(), octave);
    const qsizetype letterSlot = slotOf(letterKey());
    for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters()) {
        const QString hebrew(letter.hebrew);
        const auto same = [&](const ContentRow &row) {
            const ContentCell &cell = row.cells.at(letterSlot);
            return cell.fault.isEmpty() && !cell.text.isNull() && cell.text == hebrew;
        };
        const auto found = std::find_if(course.table().cbegin(), course.table().cend(), same);
        if (found == course.table().cend())
            throw DatabaseError(QStringLiteral("fetchAlephbetRowAll: keine Zeile für »%1« (no element)").arg(hebrew));
        // An absent aspect stays absent: the unit says which one it needs.
        QStringList values;
        for (qsizetype i = 0; i < found->cells.size(); ++i) {
            const ContentCell &cell = found->cells.at(i);
            if (!cell.fault.isEmpty())
                throw DatabaseError(QStringLiteral("fetchAlephbetRowAll: »%1« hat %2 in %3")
                                        .arg(hebrew, cell.fault, CourseCatalogue::columnOfKey(Course::keys().at(i))));
            values << cell.text;
        }
        for (const QString &key : keysWithoutColumn())
            values << valueWithoutColumn(key, letter.hebrew);
        if (std::find_if(found + 1, course.table().cend(), same) != course.table().cend())
            throw DatabaseError(
                QStringLiteral("fetchAlephbetRowAll: mehr als eine Zeile für »%1« (too many elements)").arg(hebrew));
        rows.letters << LetterRow{hebrew, values, letter.isFinalForm(), {}};
    }
    index(rows);
    return rows;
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

QString soundAsked(const UnitInfo &info)
{
    return info.answerAspect == letterKey() && isHeard(info.askedAspect) ? info.letter : QString();
}

QString valueOf(const LetterRow &row, const QString &key)
{
    const qsizetype slot = slotOf(key);
    return slot < 0 ? QString() : row.values.at(slot);
}

const LetterRow *rowOf(const CourseRows &rows, const QString &letter)
{
    const auto found = rows.rowIndex.constFind(letter);
    return found == rows.rowIndex.cend() ? nullptr : &rows.letters.at(*found);
}

QList<const LetterRow *> candidatesOf(const CourseRows &rows, const LetterRow &letter)
{
    QList<const LetterRow *> candidates;
    for (const qsizetype i : letter.candidates)
        candidates << &rows.letters.at(i);
    return candidates;
}

bool askable(const CourseRows &rows, const LetterRow &letter, const GameModel &direction)
{
    return askableIn(rows, letter, directionOf(direction));
}

PlannedUnit unitFor(const CourseRows &rows, const LetterRow &letter, const GameModel &direction,
    const QString &octaveProgress, const QString &passProgress, const Shuffle &shuffle)
{
    return checkedUnit(rows, letter, directionOf(direction), octaveProgress, passProgress, shuffle);
}

OctaveAsk octaveTraining(const CourseRows &rows, const QList<GameModel> &models, int octave, const Shuffle &shuffle)
{
    const QStringList letters = rows.octaves.value(octave - 1);
    if (letters.size() < 2)
        throw DatabaseError(QStringLiteral("Oktave %1 hat %2 Buchstaben; nötig sind mindestens zwei.")
                                .arg(octave)
                                .arg(letters.size()));
    const QList<Direction> directions = directionsOf(models);
    const QList<qsizetype> group = octaveGroup(rows, octave);
    OctaveAsk ask;
    // One entry per letter and direction, shuffled as text "i:j"; a letter
    // that cannot be heard is not asked by ear.
    for (qsizetype l = 0; l < letters.size(); ++l)
        for (qsizetype d = 0; d < directions.size(); ++d)
            if (!directions.at(d).heard || rows.hearable.contains(letters.at(l)))
                ask.entries << QStringLiteral("%1:%2").arg(l).arg(d);
    ask.unitOf = [&rows, letters, directions, octave, group, shuffle](
                     const QString &entry, const QString &octaveProgress, const QString &passProgress) {
        const QString letter = letters.at(entry.section(QLatin1Char(':'), 0, 0).toInt());
        const LetterRow *row = rowOf(rows, letter);
        if (!row)
            throw DatabaseError(QStringLiteral("Oktave %1 nennt »%2«, das kein Buchstabe ist").arg(octave).arg(letter));
        // The chips of the octave asked now, also for a letter that began
        // the octave before.
        LetterRow inOctave = *row;
        inOctave.candidates = group;
        return checkedUnit(rows, inOctave, directions.at(entry.section(QLatin1Char(':'), 1, 1).toInt()), octaveProgress,
            passProgress, shuffle);
    };
    return ask;
}

QList<PlannedUnit> exam(const CourseRows &rows, const Shuffle &shuffle, const std::function<int(int)> &random, int run)
{
    const ExamPlan::Lookup lookup = [&rows](const QString &letter, const QString &key) {
        const LetterRow *row = rowOf(rows, letter);
        return row ? valueOf(*row, key) : QString();
    };
    const QList<ExamPlan::Question> plan = ExamPlan::plan(run);
    QStringList order;
    for (qsizetype i = 0; i < plan.size(); ++i)
        order << QString::number(i);
    shuffle(order);
    QList<PlannedUnit> units;
    for (const QString &index : std::as_const(order)) {
        ExamPlan::Question question = plan.at(index.toInt());
        // A letter that cannot be heard is shown and its sound asked instead.
        if (isHeard(question.askedKey) && !rows.hearable.contains(question.letter))
            std::swap(question.askedKey, question.answerKey);
        const ExamPlan::Built built = ExamPlan::build(question, lookup, random, CourseCatalogue::examChoiceCount);
        auto unit = std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(built.task,
            ExamUnitModel::answersFrom(built.choices), ExamUnitModel::answersFrom({built.right}),
            QStringLiteral("Prüfung"), QString()));
        units << PlannedUnit{unit, {question.letter, question.askedKey, question.answerKey}};
    }
    return units;
}

QList<qsizetype> octaveGroup(const CourseRows &rows, int octave)
{
    QList<qsizetype> group;
    for (const QString &member : rows.octaves.value(octave - 1))
        if (const auto row = rows.rowIndex.constFind(member); row != rows.rowIndex.cend())
            group << *row;
    return group;
}

QList<UnitInfo> deck(const CourseRows &rows, const QList<GameModel> &models)
{
    const QList<Direction> directions = directionsOf(models);
    QList<UnitInfo> cards;
    for (const LetterRow &row : rows.letters)
        for (const Direction &direction : directions)
            if (askableIn(rows, row, direction))
                cards << UnitInfo{row.letter, direction.asked, direction.answer};
    return cards;
}

QList<PlannedUnit> cardUnits(const CourseRows &rows, const QList<Card> &cards, const QList<GameModel> &directions,
    const Shuffle &shuffle)
{
    QList<PlannedUnit> units;
    for (const Card &card : cards) {
        const LetterRow *row = rowOf(rows, card.key.letter);
        const auto direction = std::find_if(directions.cbegin(), directions.cend(), [&](const GameModel &d) {
            return askedKey(d) == card.key.askedAspect && answerKey(d) == card.key.answerAspect;
        });
        // The deck holds only askable cards; the store could hold anything,
        // and a card asked by ear while the sound was there cannot be now.
        if (!row || direction == directions.cend() || !askable(rows, *row, *direction))
            continue;
        const QString box = card.isNew() ? QStringLiteral("Neue Karte") : QStringLiteral("Fach %1").arg(card.box);
        units << unitFor(rows, *row, *direction, box, QString(), shuffle);
    }
    return units;
}

QList<PlannedUnit> withIntroductions(const QList<PlannedUnit> &units, const std::function<bool(const UnitInfo &)> &isNew)
{
    QList<PlannedUnit> order;
    std::optional<PlannedUnit> held;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const PlannedUnit &unit = units.at(i);
        if (!isNew(unit.info)) {
            order << unit;
            if (held)
                order << *std::exchange(held, std::nullopt);
            continue;
        }
        const QString right = unit.unit->cAs().isEmpty() ? QString() : unit.unit->cAs().first().title();
        auto shown = std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(unit.unit->task(),
            ExamUnitModel::answersFrom({right}), ExamUnitModel::answersFrom({right}), unit.unit->octaveProgress(),
            unit.unit->passProgress()));
        order << PlannedUnit{shown, unit.info, true};
        if (held)
            order << *held;
        held = unit;
    }
    if (held)
        order << *held;
    return order;
}

Shuffle randomShuffle()
{
    return [](QStringList &texts) { std::shuffle(texts.begin(), texts.end(), RandomSource::Engine{}); };
}

std::function<int(int)> randomPick()
{
    return [](int count) { return RandomSource::bounded(count); };
}

} // namespace ModeUnits
