#include "kavrelindb.h"

#include "databaseerror.h"

#include <SQLiteCpp/Column.h>
#include <sqlite3.h>

#include <cstring>
#include <optional>

namespace {

// Resets a reused statement however the query ends.
class StatementUse
{
public:
    explicit StatementUse(SQLite::Statement &statement)
        : m_statement(statement)
    {
    }
    ~StatementUse()
    {
        // Runs while an error unwinds too: reset() would rethrow the failed step.
        m_statement.tryReset();
        m_statement.clearBindings();
    }
    SQLite::Statement &operator*() { return m_statement; }
    SQLite::Statement *operator->() { return &m_statement; }

private:
    SQLite::Statement &m_statement;
};

void bindText(SQLite::Statement &statement, int index, const QString &value)
{
    if (value.isNull())
        statement.bind(index);
    else
        statement.bind(index, value.toStdString());
}

// A content value's text; `fault` says instead what is wrong with it:
// every aspect is a text, and a text with a NUL inside would be cut short
// on screen. A number (a database tool may store `zahl` as one) is its
// decimal text. An allowed absent value is a null QString.
QString textOf(const SQLite::Column &column, bool nullAllowed, QString &fault)
{
    const int type = column.getType();
    if (type == SQLITE_NULL) {
        if (!nullAllowed)
            fault = QStringLiteral("keinen Wert");
        return {};
    }
    if (type == SQLITE_INTEGER)
        return QString::number(column.getInt64());
    if (type == SQLITE_FLOAT)
        return QString::fromUtf8(column.getText()); // SQLite's own shortest form
    if (type != SQLITE_TEXT) {
        fault = QStringLiteral("keinen Text, sondern BLOB-Daten");
        return {};
    }
    const char *text = column.getText();
    const int bytes = column.getBytes();
    if (qsizetype(std::strlen(text)) != bytes) {
        fault = QStringLiteral("ein NUL-Zeichen im Text");
        return {};
    }
    if (bytes == 0 && !nullAllowed) {
        fault = QStringLiteral("einen leeren Text");
        return {};
    }
    return QString::fromUtf8(text, bytes);
}

QString faultOf(const SQLite::Column &column, bool nullAllowed = false)
{
    QString fault;
    textOf(column, nullAllowed, fault);
    return fault;
}

// Names the first letter whose value in `column` is unfit, for the message
// of a list query that met one.
DatabaseError faultyValue(SqliteSession &session, const QString &query, const QString &column, const QString &fault)
{
    SQLite::Statement scan(session.database(),
        QStringLiteral("SELECT alephbet.id, alephbet.hebrbuchstabe, %1 FROM alephbet").arg(column).toStdString());
    while (scan.executeStep()) {
        const QString rowFault = faultOf(scan.getColumn(2));
        if (rowFault.isEmpty())
            continue;
        QString letterFault;
        const QString letter = textOf(scan.getColumn(1), false, letterFault);
        const QString who = letterFault.isEmpty() ? letter : QStringLiteral("Zeile %1").arg(scan.getColumn(0).getInt64());
        return DatabaseError(QStringLiteral("%1: »%2« hat %3 in %4").arg(query, who, rowFault, column));
    }
    return DatabaseError(QStringLiteral("%1: ein Wert in %2 hat %3").arg(query, column, fault));
}

QStringList readTexts(SqliteSession &session, SQLite::Statement &statement, const QString &query, const QString &column,
                      bool nullAllowed = false)
{
    QStringList values;
    while (statement.executeStep()) {
        QString fault;
        QString value = textOf(statement.getColumn(0), nullAllowed, fault);
        if (!fault.isEmpty())
            throw faultyValue(session, query, column, fault);
        values << std::move(value);
    }
    return values;
}

QString selectDistinct(const ColumnDescriptor &column, const QString &from)
{
    return QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(column.qualifiedName(), from);
}

QString joinedWithOctaves()
{
    return QStringLiteral("alephbet INNER JOIN oktavenmap ON oktavenmap.alephbetid = alephbet.id");
}

template <typename T>
const T &lazily(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}

} // namespace

KavrelinDB::KavrelinDB(std::unique_ptr<LazyConnection> connection)
    : m_connection(std::move(connection))
    , m_alephbet(std::make_unique<AlephbetTable>())
    , m_alphabet(std::make_unique<AlphabetTable>())
    , m_oktavenmap(std::make_unique<OktavenmapTable>())
{
    // The schema check runs on the worker: it finds the tables made already.
    m_connection->setSetUp([this](SQLite::Database &db) { migrate(db); });
}

KavrelinDB::~KavrelinDB()
{
    // The worker may be running the schema check over the tables: it ends first.
    m_connection.reset();
}

const AlephbetTable &KavrelinDB::alephbet()
{
    return lazily(m_alephbet);
}

const AlphabetTable &KavrelinDB::alphabet()
{
    return lazily(m_alphabet);
}

const OktavenmapTable &KavrelinDB::oktavenmap()
{
    return lazily(m_oktavenmap);
}

void KavrelinDB::migrate(SQLite::Database &db)
{
    const int version = db.execAndGet("PRAGMA user_version;").getInt();
    if (version != 0 && version != schemaVersion)
        throw DatabaseError(QStringLiteral("Die Schema-Version der Datenbank hat sich geändert (%1); es gibt keine "
                                           "Upgrade-Strategie.")
                                .arg(version),
            DatabaseError::Cause::WrongVersion);
    // An installation opened read-only cannot be a new database: the file is
    // empty or not ours, and creating the tables would only fail on the write.
    if (version == 0 && sqlite3_db_readonly(db.getHandle(), "main") == 1)
        throw DatabaseError(QStringLiteral("Die Datenbankdatei ist leer oder enthält keine Kavrelin-Inhalte "
                                           "(Schema-Version 0)."),
            DatabaseError::Cause::Damaged);
    if (version == 0) {
        const TableDescription *tables[] = {&alephbet(), &alphabet(), &oktavenmap()};
        for (const TableDescription *table : tables)
            db.exec(table->createStatement().toStdString());
    }
    // Only write when needed, so a read-only installation still opens.
    if (version != schemaVersion)
        db.exec(QStringLiteral("PRAGMA user_version = %1;").arg(schemaVersion).toStdString());
}

const AlephbetTable &ContentQueries::alephbet()
{
    static const AlephbetTable table;
    return table;
}

const OktavenmapTable &ContentQueries::oktavenmap()
{
    static const OktavenmapTable table;
    return table;
}

AlephbetCol ContentQueries::fetchAlephbetRowAll(const QString &letter)
{
    static const QString sql
        = QStringLiteral("SELECT * FROM alephbet WHERE %1 = ?").arg(ContentQueries::alephbet().hebrbuchstabe().qualifiedName());
    StatementUse statement(m_session.statement(sql));
    bindText(*statement, 1, letter);
    if (!statement->executeStep())
        throw DatabaseError(QStringLiteral("fetchAlephbetRowAll: keine Zeile für »%1« (no element)").arg(letter));
    // Read straight from the statement: the exam reads all 27 rows at once.
    std::optional<qint64> id;
    AlephbetCol row;
    for (int i = 0; i < statement->getColumnCount(); ++i) {
        const SQLite::Column column = statement->getColumn(i);
        const char *name = column.getName();
        if (std::strcmp(name, "id") == 0 && column.isInteger()) {
            id = column.getInt64();
            continue;
        }
        // An absent aspect stays absent: the card says which one it needs.
        QString fault;
        QString text = textOf(column, true, fault);
        if (!fault.isEmpty())
            throw DatabaseError(QStringLiteral("fetchAlephbetRowAll: »%1« hat %2 in %3")
                                    .arg(letter, fault, QString::fromUtf8(name)));
        if (text.isNull())
            continue;
        if (std::strcmp(name, "id") == 0) {
            id = text.toLongLong();
            continue;
        }
        if (const AlephbetCol::Field field = AlephbetCol::fieldOf(name))
            row.*field = std::move(text);
    }
    if (statement->executeStep())
        throw DatabaseError(
            QStringLiteral("fetchAlephbetRowAll: mehr als eine Zeile für »%1« (too many elements)").arg(letter));
    if (!id)
        throw DatabaseError(QStringLiteral("AlephbetCol: Zeile ohne id"));
    row.id = *id;
    return row;
}

QStringList ContentQueries::fetchDbColumn(const QString &tableName, const ColumnDescriptor &column)
{
    StatementUse statement(m_session.statement(selectDistinct(column, tableName)));
    return readTexts(m_session, *statement, QStringLiteral("fetchDbColumn"), column.qualifiedName());
}

QString ContentQueries::fetchAdditionalTask(const QString &value, const ColumnDescriptor &searchColumn,
    const ColumnDescriptor &resultColumn)
{
    const QString sql = selectDistinct(resultColumn, QStringLiteral("alephbet"))
        + QStringLiteral(" WHERE %1 = ?").arg(searchColumn.qualifiedName());
    StatementUse statement(m_session.statement(sql));
    bindText(*statement, 1, value);
    // An absent additional task only shows as a placeholder beside the
    // question; it cannot make a unit unanswerable.
    const QStringList values
        = readTexts(m_session, *statement, QStringLiteral("fetchAdditionalTask"), resultColumn.qualifiedName(), true);
    if (values.isEmpty())
        throw DatabaseError(QStringLiteral("fetchAdditionalTask: kein Wert für »%1« (no element)").arg(value));
    if (values.size() > 1)
        throw DatabaseError(QStringLiteral("fetchAdditionalTask: mehrere Werte für »%1« (too many elements)").arg(value));
    return values.first();
}

QStringList ContentQueries::fetchCorrectAnswer(const QString &value, const ColumnDescriptor &questionColumn,
    const ColumnDescriptor &answerColumn, int oktave)
{
    const QString sql = selectDistinct(answerColumn, joinedWithOctaves())
        + QStringLiteral(" WHERE (%1 = ?) AND (%2 = ?)")
              .arg(ContentQueries::oktavenmap().oktave().qualifiedName(), questionColumn.qualifiedName());
    StatementUse statement(m_session.statement(sql));
    statement->bind(1, oktave);
    bindText(*statement, 2, value);
    return readTexts(m_session, *statement, QStringLiteral("fetchCorrectAnswer"), answerColumn.qualifiedName());
}

QStringList ContentQueries::fetchOctaveFromAlephbet(const ColumnDescriptor &column, int oktave)
{
    const QString sql = selectDistinct(column, joinedWithOctaves())
        + QStringLiteral(" WHERE %1 = ?").arg(ContentQueries::oktavenmap().oktave().qualifiedName());
    StatementUse statement(m_session.statement(sql));
    statement->bind(1, oktave);
    return readTexts(m_session, *statement, QStringLiteral("fetchOctaveFromAlephbet"), column.qualifiedName());
}

QList<ContentRow> ContentQueries::fetchRows(const QList<ColumnDescriptor> &columns, std::optional<int> oktave)
{
    QStringList selected{ContentQueries::alephbet().id().qualifiedName()};
    for (const ColumnDescriptor &column : columns)
        selected << column.qualifiedName();
    // The same join and filter as the octave query, so the rows come in its order.
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(selected.join(QStringLiteral(", ")), oktave ? joinedWithOctaves() : QStringLiteral("alephbet"));
    if (oktave)
        sql += QStringLiteral(" WHERE %1 = ?").arg(ContentQueries::oktavenmap().oktave().qualifiedName());
    StatementUse statement(m_session.statement(sql));
    if (oktave)
        statement->bind(1, *oktave);
    QList<ContentRow> rows;
    while (statement->executeStep()) {
        ContentRow row;
        row.id = statement->getColumn(0).getInt64();
        row.cells.reserve(columns.size());
        for (int i = 0; i < int(columns.size()); ++i) {
            ContentCell cell;
            const SQLite::Column value = statement->getColumn(i + 1);
            // A missing value may be NULL; an empty text is as unfit here as in the single queries.
            cell.text = textOf(value, !value.isText() || value.getBytes() != 0, cell.fault);
            row.cells << std::move(cell);
        }
        rows << std::move(row);
    }
    return rows;
}

// One job per query; the values are captured, never the database object.
QCoro::Task<AlephbetCol> KavrelinDB::fetchAlephbetRowAll(QString letter)
{
    return runQueries<AlephbetCol>([letter](ContentQueries &queries) { return queries.fetchAlephbetRowAll(letter); });
}

QCoro::Task<QStringList> KavrelinDB::fetchDbColumn(const TableDescription *table, ColumnDescriptor column)
{
    return runQueries<QStringList>([name = table->sqlName(), column](ContentQueries &queries) {
        return queries.fetchDbColumn(name, column);
    });
}

QCoro::Task<QString> KavrelinDB::fetchAdditionalTask(QString value, ColumnDescriptor searchColumn, ColumnDescriptor resultColumn)
{
    return runQueries<QString>([value, searchColumn, resultColumn](ContentQueries &queries) {
        return queries.fetchAdditionalTask(value, searchColumn, resultColumn);
    });
}

QCoro::Task<QStringList> KavrelinDB::fetchCorrectAnswer(QString value, ColumnDescriptor questionColumn,
                                                        ColumnDescriptor answerColumn, int oktave)
{
    return runQueries<QStringList>([value, questionColumn, answerColumn, oktave](ContentQueries &queries) {
        return queries.fetchCorrectAnswer(value, questionColumn, answerColumn, oktave);
    });
}

QCoro::Task<QStringList> KavrelinDB::fetchOctaveFromAlephbet(ColumnDescriptor column, int oktave)
{
    return runQueries<QStringList>(
        [column, oktave](ContentQueries &queries) { return queries.fetchOctaveFromAlephbet(column, oktave); });
}
