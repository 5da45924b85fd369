#pragma once

#include "alephbetcol.h"
#include "alephbettable.h"
#include "alphabettable.h"
#include "columndescriptor.h"
#include "lazyconnection.h"
#include "oktavenmaptable.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>
#include <optional>
#include <memory>

// The read queries, run inside a job on the database thread. A job that
// needs many (a whole quiz) makes one round trip to that thread instead of
// one per statement. Values come back as texts; an absent value is a null
// QString. Errors are thrown as DatabaseError.
// One value as stored: its text (null when absent), or what is wrong with
// it (not a text, a NUL inside).
struct ContentCell
{
    QString text;
    QString fault;
};

// One alephbet row: its id and the cells of the columns asked for.
struct ContentRow
{
    qint64 id = 0;
    QList<ContentCell> cells;
};

class ContentQueries
{
public:
    explicit ContentQueries(SqliteSession &session)
        : m_session(session)
    {
    }

    // The tables' descriptions; never changed, so any thread may read them.
    static const AlephbetTable &alephbet();
    static const OktavenmapTable &oktavenmap();

    AlephbetCol fetchAlephbetRowAll(const QString &letter);
    QStringList fetchDbColumn(const QString &tableName, const ColumnDescriptor &column);
    QString fetchAdditionalTask(const QString &value, const ColumnDescriptor &searchColumn,
        const ColumnDescriptor &resultColumn);
    QStringList fetchCorrectAnswer(const QString &value, const ColumnDescriptor &questionColumn,
        const ColumnDescriptor &answerColumn, int oktave);
    QStringList fetchOctaveFromAlephbet(const ColumnDescriptor &column, int oktave);
    // The rows of the alephbet table in table order, or with `oktave` those
    // of that octave in the order fetchOctaveFromAlephbet meets them. Nothing
    // is refused here: a cell says what is wrong with it, so only the reader
    // that needs the value fails.
    QList<ContentRow> fetchRows(const QList<ColumnDescriptor> &columns, std::optional<int> oktave = std::nullopt);

private:
    SqliteSession &m_session;
};

// The content database: table descriptions, schema check and the read
// queries, one job each; runQueries() runs several in one job.
class KavrelinDB
{
public:
    static constexpr int schemaVersion = 1;

    explicit KavrelinDB(std::unique_ptr<LazyConnection> connection);
    ~KavrelinDB();

    const AlephbetTable &alephbet();
    const AlphabetTable &alphabet();
    const OktavenmapTable &oktavenmap();

    // The schema check run once when the connection opens.
    void migrate(SQLite::Database &db);

    QCoro::Task<AlephbetCol> fetchAlephbetRowAll(QString letter);
    QCoro::Task<QStringList> fetchDbColumn(const TableDescription *table, ColumnDescriptor column);
    QCoro::Task<QString> fetchAdditionalTask(QString value, ColumnDescriptor searchColumn, ColumnDescriptor resultColumn);
    QCoro::Task<QStringList> fetchCorrectAnswer(QString value, ColumnDescriptor questionColumn, ColumnDescriptor answerColumn,
                                                int oktave);
    QCoro::Task<QStringList> fetchOctaveFromAlephbet(ColumnDescriptor column, int oktave);

    // Runs the job on the database thread, opening the connection first.
    template <typename R>
    QCoro::Task<R> runQueries(std::function<R(ContentQueries &)> job)
    {
        return m_connection->run<R>([job = std::move(job)](SqliteSession &session) {
            ContentQueries queries(session);
            return job(queries);
        });
    }

    LazyConnection &connection() { return *m_connection; }

private:
    std::unique_ptr<LazyConnection> m_connection;
    std::unique_ptr<AlephbetTable> m_alephbet;
    std::unique_ptr<AlphabetTable> m_alphabet;
    std::unique_ptr<OktavenmapTable> m_oktavenmap;
};
