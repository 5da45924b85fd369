/*
 * Reads the alphabet table once, whole and per octave, and then answers the quiz's lookups from
 * memory. read() fetches the same columns each time in the order of keys(), so slotOf() of a key
 * is also the index of its cell in a row. The lookups share one pattern: check the keys, walk the
 * rows in order, collect distinct texts, and throw a DatabaseError at a value that may not be
 * returned.
 */
#include "course.h"

#include "columnkeys.h"
#include "coursecatalogue.h"
#include "databaseerror.h"
#include "gdb.h"

namespace {

// A key's column; throws for a key the mapping does not know, as every
// content query does.
ColumnDescriptor columnOf(const QString &key)
{
    return getAlephbetDBColObj(key);
}

// A value that takes part in a comparison: a text, present.
bool holds(const ContentCell &cell, const QString &value)
{
    // QString holds null and empty to be equal, so without the null tests an absent cell would
    // match an empty value.
    return !value.isNull() && cell.fault.isEmpty() && !cell.text.isNull() && cell.text == value;
}

// A value a list query may return: absent only where that is allowed.
bool unfit(const ContentCell &cell, bool nullAllowed)
{
    // nullAllowed excuses only an absent text; a cell with a fault is unfit either way.
    return !cell.fault.isEmpty() || (!nullAllowed && cell.text.isNull());
}

QString faultText(const ContentCell &cell)
{
    return cell.fault.isEmpty() ? QStringLiteral("keinen Wert") : cell.fault;
}

} // namespace

QCoro::Task<Course> Course::load()
{
    // One job for the whole course: a round trip per statement cost more
    // than the statements themselves.
    return gDB().runQueries<Course>([](ContentQueries &db) { return read(db); });
}

Course Course::read(ContentQueries &db)
{
    // The outer loop runs over the keys, not the table's columns, to put the columns in key order.
    // Each key must find exactly one column, or the cells after it shift away from slotOf().
    QList<ColumnDescriptor> columns;
    for (const QString &key : keys()) {
        const QString name = CourseCatalogue::columnOfKey(key);
        for (const ColumnDescriptor &column : ContentQueries::alephbet().columns())
            if (column.name == name)
                columns << column;
    }
    Course course;
    course.m_table = db.fetchRows(columns);
    for (int octave = 1; octave <= CourseCatalogue::octaveCount; ++octave)
        course.m_octaves << db.fetchRows(columns, octave);
    return course;
}

const QStringList &Course::keys()
{
    static const QStringList keys = CourseCatalogue::columnKeys();
    return keys;
}

qsizetype Course::slotOf(const QString &key)
{
    return keys().indexOf(key);
}

bool Course::keepsAnswerOrder(const QString &answerColumn)
{
    return answerColumn == CourseCatalogue::aspect(Kavrelin::PuzzleAspects::zahl).key
        || answerColumn == CourseCatalogue::letterKey;
}

const QList<ContentRow> &Course::octaveRows(int octave) const
{
    // A static list, so that a reference can be returned for an octave out of range; the lookups
    // then find no rows and return an empty list.
    static const QList<ContentRow> none;
    return octave >= 1 && octave <= m_octaves.size() ? m_octaves.at(octave - 1) : none;
}

void Course::throwFault(const QString &query, const QString &key, const QString &fault) const
{
    const QString column = columnOf(key).qualifiedName();
    const qsizetype slot = slotOf(key);
    const qsizetype letter = slotOf(CourseCatalogue::letterKey);
    // Searches the whole table, not just the octave asked for, so the letter named is the first
    // unfit one in table order. The fault passed in is used only if no such row turns up.
    for (const ContentRow &row : m_table) {
        const ContentCell &cell = row.cells.at(slot);
        if (!unfit(cell, false))
            continue;
        const ContentCell &name = row.cells.at(letter);
        // A row whose letter is itself unfit is named by its id.
        const QString who = unfit(name, false) ? QStringLiteral("Zeile %1").arg(row.id) : name.text;
        throw DatabaseError(QStringLiteral("%1: »%2« hat %3 in %4").arg(query, who, faultText(cell), column));
    }
    throw DatabaseError(QStringLiteral("%1: ein Wert in %2 hat %3").arg(query, column, fault));
}

QStringList Course::octaveValues(const QString &key, int octave) const
{
    // Called only for its throw: an unknown key has no valid slot, and at() below needs one.
    columnOf(key);
    const qsizetype slot = slotOf(key);
    QStringList values;
    for (const ContentRow &row : octaveRows(octave)) {
        const ContentCell &cell = row.cells.at(slot);
        if (unfit(cell, false))
            throwFault(QStringLiteral("fetchOctaveFromAlephbet"), key, faultText(cell));
        // The first occurrence keeps its place: a, b, a gives a, b.
        if (!values.contains(cell.text))
            values << cell.text;
    }
    return values;
}

QStringList Course::correctAnswers(const QString &value, const QString &questionKey, const QString &answerKey,
    int octave) const
{
    columnOf(questionKey);
    columnOf(answerKey);
    const qsizetype question = slotOf(questionKey);
    const qsizetype answer = slotOf(answerKey);
    QStringList values;
    for (const ContentRow &row : octaveRows(octave)) {
        // Rows that do not match are skipped before their answer is looked at, so an unfit answer
        // there does no harm.
        if (!holds(row.cells.at(question), value))
            continue;
        const ContentCell &cell = row.cells.at(answer);
        if (unfit(cell, false))
            throwFault(QStringLiteral("fetchCorrectAnswer"), answerKey, faultText(cell));
        if (!values.contains(cell.text))
            values << cell.text;
    }
    return values;
}

QString Course::additionalTask(const QString &value, const QString &searchKey, const QString &resultKey) const
{
    columnOf(searchKey);
    columnOf(resultKey);
    const qsizetype search = slotOf(searchKey);
    const qsizetype result = slotOf(resultKey);
    // Points into m_table, which stays unchanged during the call.
    QList<const ContentCell *> values;
    for (const ContentRow &row : m_table) {
        if (!holds(row.cells.at(search), value))
            continue;
        const ContentCell &cell = row.cells.at(result);
        if (unfit(cell, true))
            throwFault(QStringLiteral("fetchAdditionalTask"), resultKey, faultText(cell));
        // Distinct as SQL counts it: all absent values are one.
        const bool seen = std::any_of(values.cbegin(), values.cend(), [&](const ContentCell *other) {
            // The null test keeps absent and empty apart: a matching row of each makes two values,
            // and the call throws below.
            return other->text.isNull() == cell.text.isNull() && other->text == cell.text;
        });
        if (!seen)
            values << &cell;
    }
    // No matching row is an error, while a match with an absent result is not: that comes back as
    // a null string.
    if (values.isEmpty())
        throw DatabaseError(QStringLiteral("fetchAdditionalTask: kein Wert für »%1« (no element)").arg(value));
    if (values.size() > 1)
        throw DatabaseError(QStringLiteral("fetchAdditionalTask: mehrere Werte für »%1« (too many elements)").arg(value));
    return values.first()->text;
}
