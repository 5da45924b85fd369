#include "kavrelindb.h"

#include "databaseerror.h"

#include <SQLiteCpp/Column.h>
#include <sqlite3.h>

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

QString columnText(const SQLite::Column &column)
{
    if (column.isNull())
        return {};
    return QString::fromUtf8(column.getText());
}

QStringList readTexts(SQLite::Statement &statement)
{
    QStringList values;
    while (statement.executeStep())
        values << columnText(statement.getColumn(0));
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
{
    m_connection->setSetUp([this](SQLite::Database &db) { migrate(db); });
}

KavrelinDB::~KavrelinDB() = default;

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
                                .arg(version));
    // An installation opened read-only cannot be a new database: the file is
    // empty or not ours, and creating the tables would only fail on the write.
    if (version == 0 && sqlite3_db_readonly(db.getHandle(), "main") == 1)
        throw DatabaseError(QStringLiteral("Die Datenbankdatei ist leer oder enthält keine Kavrelin-Inhalte "
                                           "(Schema-Version 0)."));
    if (version == 0) {
        const TableDescription *tables[] = {&alephbet(), &alphabet(), &oktavenmap()};
        for (const TableDescription *table : tables)
            db.exec(table->createStatement().toStdString());
    }
    // Only write when needed, so a read-only installation still opens.
    if (version != schemaVersion)
        db.exec(QStringLiteral("PRAGMA user_version = %1;").arg(schemaVersion).toStdString());
}

QCoro::Task<AlephbetCol> KavrelinDB::fetchAlephbetRowAll(QString letter)
{
    co_await m_connection->database();
    const AlephbetTable &table = alephbet();
    StatementUse statement(m_connection->statement(
        QStringLiteral("SELECT * FROM alephbet WHERE %1 = ?").arg(table.hebrbuchstabe().qualifiedName())));
    bindText(*statement, 1, letter);
    QList<AlephbetCol> rows;
    while (statement->executeStep()) {
        ResultRow row;
        for (int i = 0; i < statement->getColumnCount(); ++i) {
            const SQLite::Column column = statement->getColumn(i);
            QVariant value;
            if (column.isInteger())
                value = qint64(column.getInt64());
            else if (!column.isNull())
                value = QString::fromUtf8(column.getText());
            row.insert(QString::fromUtf8(column.getName()), value);
        }
        rows << table.map(row);
        if (rows.size() > 1)
            throw DatabaseError(QStringLiteral("fetchAlephbetRowAll: mehr als eine Zeile für »%1« (too many elements)").arg(letter));
    }
    if (rows.isEmpty())
        throw DatabaseError(QStringLiteral("fetchAlephbetRowAll: keine Zeile für »%1« (no element)").arg(letter));
    co_return rows.first();
}

QCoro::Task<QStringList> KavrelinDB::fetchDbColumn(const TableDescription *table, ColumnDescriptor column)
{
    co_await m_connection->database();
    StatementUse statement(m_connection->statement(selectDistinct(column, table->sqlName())));
    co_return readTexts(*statement);
}

QCoro::Task<QString> KavrelinDB::fetchAdditionalTask(QString value, ColumnDescriptor searchColumn, ColumnDescriptor resultColumn)
{
    co_await m_connection->database();
    StatementUse statement(m_connection->statement(
        selectDistinct(resultColumn, QStringLiteral("alephbet")) + QStringLiteral(" WHERE %1 = ?").arg(searchColumn.qualifiedName())));
    bindText(*statement, 1, value);
    const QStringList values = readTexts(*statement);
    if (values.isEmpty())
        throw DatabaseError(QStringLiteral("fetchAdditionalTask: kein Wert für »%1« (no element)").arg(value));
    if (values.size() > 1)
        throw DatabaseError(QStringLiteral("fetchAdditionalTask: mehrere Werte für »%1« (too many elements)").arg(value));
    co_return values.first();
}

QCoro::Task<QStringList> KavrelinDB::fetchCorrectAnswer(QString value, ColumnDescriptor questionColumn,
                                                        ColumnDescriptor answerColumn, int oktave)
{
    co_await m_connection->database();
    StatementUse statement(m_connection->statement(
        selectDistinct(answerColumn, joinedWithOctaves())
        + QStringLiteral(" WHERE (%1 = ?) AND (%2 = ?)").arg(oktavenmap().oktave().qualifiedName(), questionColumn.qualifiedName())));
    statement->bind(1, oktave);
    bindText(*statement, 2, value);
    co_return readTexts(*statement);
}

QCoro::Task<QStringList> KavrelinDB::fetchOctaveFromAlephbet(ColumnDescriptor column, int oktave)
{
    co_await m_connection->database();
    StatementUse statement(m_connection->statement(
        selectDistinct(column, joinedWithOctaves()) + QStringLiteral(" WHERE %1 = ?").arg(oktavenmap().oktave().qualifiedName())));
    statement->bind(1, oktave);
    co_return readTexts(*statement);
}
