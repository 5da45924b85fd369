#include "progressmigration.h"

#include "log.h"
#include "progressschema.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <vector>

namespace ProgressMigration {
namespace {

// The tables and indexes as this version makes them, to compare a file with.
QStringList layoutOf(SQLite::Database &db)
{
    SQLite::Statement query(db, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' "
                                "ORDER BY type, name");
    QStringList layout;
    while (query.executeStep())
        layout << QString::fromUtf8(query.getColumn(0).getText()) + QLatin1Char(' ')
                      + QString::fromUtf8(query.getColumn(1).getText()) + QLatin1Char(' ')
                      + QString::fromUtf8(query.getColumn(2).getText());
    return layout;
}

// The layout every step leads to, and the statements that make it at once.
struct Current
{
    QStringList layout;
    std::vector<std::string> create; // tables before their indexes
};

const Current &current()
{
    static const Current result = [] {
        SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (const ProgressSchema::Step &step : ProgressSchema::steps())
            db.exec(step.sql);
        // A step's carry-over leaves the renamed tables behind here; a file
        // has them dropped.
        for (const ProgressSchema::Table &table : ProgressSchema::tables())
            db.exec(std::string("DROP TABLE IF EXISTS old_") + table.name);
        Current made{layoutOf(db), {}};
        SQLite::Statement query(db, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                                    "ORDER BY type = 'index', rowid");
        while (query.executeStep())
            made.create.push_back(query.getColumn(0).getString());
        return made;
    }();
    return result;
}

void bindValue(SQLite::Statement &statement, int index, const SQLite::Column &value)
{
    switch (value.getType()) {
    case SQLITE_INTEGER:
        statement.bind(index, value.getInt64());
        break;
    case SQLITE_FLOAT:
        statement.bind(index, value.getDouble());
        break;
    case SQLITE_TEXT:
        statement.bind(index, value.getString());
        break;
    case SQLITE_BLOB:
        statement.bind(index, value.getBlob(), value.getBytes());
        break;
    default:
        statement.bind(index);
        break;
    }
}

// Row by row, so a row that breaks a check (or a damaged page further on)
// costs only itself. Each row keeps its values as stored; the target's
// STRICT columns and checks decide.
Salvage copyRows(SQLite::Database &from, const QString &fromTable, SQLite::Database &to, const char *table,
                 const char *columns)
{
    Salvage counts;
    const int columnCount = int(QByteArray(columns).count(',')) + 1;
    QString placeholders = QStringLiteral("?");
    for (int i = 1; i < columnCount; ++i)
        placeholders += QStringLiteral(", ?");
    SQLite::Statement insert(to, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(QString::fromUtf8(table), QString::fromUtf8(columns), placeholders)
                                     .toStdString());
    std::unique_ptr<SQLite::Statement> select;
    try {
        select = std::make_unique<SQLite::Statement>(
            from, QStringLiteral("SELECT %1 FROM %2").arg(QString::fromUtf8(columns), fromTable).toStdString());
    } catch (const SQLite::Exception &e) {
        // Missing, or without a column we need: nothing of it can be used.
        qCWarning(lcProgress) << "progress table not carried over:" << fromTable << e.what();
        counts.cutShort = (e.getErrorCode() & 0xff) != SQLITE_ERROR;
        try {
            if (!counts.cutShort)
                counts.dropped = from.execAndGet(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fromTable).toStdString()).getInt();
        } catch (const SQLite::Exception &) {
            // no such table: nothing dropped
        }
        return counts;
    }
    for (;;) {
        try {
            if (!select->executeStep())
                break;
        } catch (const SQLite::Exception &e) {
            qCWarning(lcProgress) << "progress table read up to a fault:" << fromTable << e.what();
            counts.cutShort = true;
            break;
        }
        for (int i = 0; i < columnCount; ++i)
            bindValue(insert, i + 1, select->getColumn(i));
        try {
            insert.exec();
            ++counts.kept;
        } catch (const SQLite::Exception &e) {
            if ((e.getErrorCode() & 0xff) != SQLITE_CONSTRAINT)
                throw;
            ++counts.dropped;
        }
        insert.tryReset();
        insert.clearBindings();
    }
    return counts;
}
} // namespace

int pragmaInt(SQLite::Database &db, const char *pragma)
{
    return db.execAndGet(pragma).getInt();
}

// Sorting a long history must not spill into /var/tmp.
void prepareConnection(SQLite::Database &db)
{
    db.exec("PRAGMA temp_store = MEMORY");
}

std::unique_ptr<SQLite::Database> memoryDatabase()
{
    auto db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    prepareConnection(*db);
    return db;
}

bool layoutIsCurrent(SQLite::Database &db)
{
    const QStringList layout = layoutOf(db);
    if (layout == current().layout)
        return true;
    qCWarning(lcProgress).noquote() << "progress file has an unknown layout:" << layout.join(QStringLiteral("; "));
    return false;
}

// Brings the file to the current version, step by step, in one transaction.
// Reads the version again under the write lock: another copy may have done it.
// A step that rebuilds tables leaves the old ones as old_*: their rows that
// pass the new checks are carried over, the rest dropped and counted.
int migrate(SQLite::Database &db)
{
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    const int from = pragmaInt(db, "PRAGMA user_version");
    if (from == 0 && db.execAndGet("SELECT COUNT(*) FROM sqlite_master").getInt() == 0) {
        // A new file gets the current tables at once: going through every
        // step would make and drop tables it never needs.
        db.exec("PRAGMA application_id = " + std::to_string(ProgressSchema::kApplicationId));
        for (const std::string &sql : current().create)
            db.exec(sql);
        db.exec("PRAGMA user_version = " + std::to_string(ProgressSchema::currentVersion()));
        transaction.commit();
        return 0;
    }
    int dropped = 0;
    for (const ProgressSchema::Step &step : ProgressSchema::steps()) {
        if (step.version <= from)
            continue;
        db.exec(step.sql);
        for (const ProgressSchema::Table &table : ProgressSchema::tables()) {
            const QString old = QStringLiteral("old_") + QString::fromUtf8(table.name);
            if (!db.tableExists(old.toStdString()))
                continue;
            const Salvage copied = copyRows(db, old, db, table.name, table.columns);
            if (copied.cutShort)
                throw SQLite::Exception("progress rows could not be read", SQLITE_CORRUPT);
            dropped += copied.dropped;
            db.exec("DROP TABLE " + old.toStdString());
        }
        db.exec("PRAGMA user_version = " + std::to_string(step.version));
        qCInfo(lcProgress) << "progress file migrated to version" << step.version;
    }
    if (dropped > 0) {
        // Mistakes of an exam that was dropped belong to nothing.
        dropped += db.exec("DELETE FROM exam_mistakes WHERE exam NOT IN (SELECT id FROM exams)");
        qCWarning(lcProgress) << "progress rows dropped while migrating:" << dropped;
    }
    transaction.commit();
    return dropped;
}

std::unique_ptr<SQLite::Database> salvage(SQLite::Database &from, Salvage &counts)
{
    try {
        auto rescued = memoryDatabase();
        migrate(*rescued);
        SQLite::Transaction transaction(*rescued);
        for (const ProgressSchema::Table &table : ProgressSchema::tables()) {
            const Salvage copied = copyRows(from, QString::fromUtf8(table.name), *rescued, table.name, table.columns);
            counts.kept += copied.kept;
            counts.dropped += copied.dropped;
            counts.cutShort = counts.cutShort || copied.cutShort;
        }
        const int orphans = rescued->exec("DELETE FROM exam_mistakes WHERE exam NOT IN (SELECT id FROM exams)");
        counts.kept -= orphans;
        counts.dropped += orphans;
        transaction.commit();
        qCWarning(lcProgress) << "progress rows carried over:" << counts.kept << "dropped:" << counts.dropped
                              << (counts.cutShort ? "(file read up to a fault)" : "");
        return rescued;
    } catch (const SQLite::Exception &e) {
        qCWarning(lcProgress) << "progress rows not carried over:" << e.what();
        counts = {};
        return nullptr;
    }
}

// Immutable when there is no log to apply (SQLite then makes no -shm or
// -wal), else read-only with whatever SQLite had to add removed afterwards.
std::unique_ptr<SQLite::Database> readOnlyCopy(const QString &path)
{
    const QString wal = path + QStringLiteral("-wal");
    const QString shm = path + QStringLiteral("-shm");
    const bool hadWal = QFileInfo::exists(wal);
    const bool hadShm = QFileInfo::exists(shm);
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    std::unique_ptr<SQLite::Database> memory;
    for (const char *mode : {"?mode=ro", "?immutable=1"}) {
        if (!hadWal && qstrcmp(mode, "?mode=ro") == 0)
            continue;
        try {
            SQLite::Database file((uri + QLatin1String(mode)).toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
            prepareConnection(file);
            if (pragmaInt(file, "PRAGMA application_id") != ProgressSchema::kApplicationId
                || pragmaInt(file, "PRAGMA user_version") > ProgressSchema::currentVersion()
                || pragmaInt(file, "PRAGMA user_version") < 1
                || file.execAndGet("PRAGMA quick_check").getString() != "ok")
                break;
            memory = memoryDatabase();
            SQLite::Backup backup(*memory, file);
            backup.executeStep();
            break;
        } catch (const SQLite::Exception &e) {
            qCWarning(lcProgress) << "progress file not copied to memory:" << e.what();
            memory.reset();
        }
    }
    if (!hadWal && QFileInfo(wal).size() == 0)
        QFile::remove(wal);
    if (!hadShm)
        QFile::remove(shm);
    return memory;
}

} // namespace ProgressMigration
