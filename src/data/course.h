#pragma once

#include "kavrelindb.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// The course's content as one read gives it: every row of the alphabet
// table and the rows of each octave, with the values of every column key.
// Every kind of quiz is built from it in memory; its lookups answer as the
// content queries of the same names answer on the file, failures included.
class Course
{
public:
    // The one read, a single job on the database thread.
    static QCoro::Task<Course> load();
    // The read itself, inside a job.
    static Course read(ContentQueries &db);

    // The column keys in the order of a row's cells, the letter's first.
    static const QStringList &keys();
    // Where a key's value sits in a row; -1 for a key no row holds.
    static qsizetype slotOf(const QString &key);
    // Answer columns whose values keep the database order on the chips.
    static bool keepsAnswerOrder(const QString &answerColumn);

    // The distinct values of a column among the octave's letters, in the
    // database's order (fetchOctaveFromAlephbet).
    QStringList octaveValues(const QString &key, int octave) const;
    // The distinct answers of the octave's letters whose question value is
    // `value` (fetchCorrectAnswer).
    QStringList correctAnswers(const QString &value, const QString &questionKey, const QString &answerKey,
        int octave) const;
    // The one value of `resultKey` of the letter whose `searchKey` value is
    // `value`, over the whole table; null when absent (fetchAdditionalTask).
    QString additionalTask(const QString &value, const QString &searchKey, const QString &resultKey) const;

    // Every row, in table order.
    const QList<ContentRow> &table() const { return m_table; }

private:
    const QList<ContentRow> &octaveRows(int octave) const;
    // The error of a list query that met an unfit value, naming the first
    // letter whose value in that column is unfit.
    [[noreturn]] void throwFault(const QString &query, const QString &key, const QString &fault) const;

    QList<ContentRow> m_table;
    QList<QList<ContentRow>> m_octaves; // octaves 1 to 3
};
