#include "progressstore.h"

#include "log.h"
#include "progressschema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <vector>

#include <unistd.h>

// The store's file: opening it, bringing an older layout up to date,
// salvaging a damaged one, setting it aside, and falling back to memory when
// it cannot be written. The records and the queries are in progressstore.cpp.

namespace {
const QString kDamagedLead = QStringLiteral("Der gespeicherte Lernstand war beschädigt und wurde beiseitegelegt");
const QString kUnknownLayoutLead =
    QStringLiteral("Der gespeicherte Lernstand hatte einen unbekannten Aufbau und wurde beiseitegelegt");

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

const QStringList &currentLayout()
{
    return current().layout;
}

QString entries(int n, const char *one, const char *many)
{
    return n == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(n);
}

// "…beiseitegelegt; 412 gültige Einträge wurden in einen neuen Lernstand
// übernommen, 3 fehlerhafte wurden verworfen."
QString salvageNote(const QString &lead, int kept, int dropped, bool cutShort)
{
    QString note = lead + QStringLiteral("; ")
        + entries(kept, "1 gültiger Eintrag wurde", "%1 gültige Einträge wurden")
        + QStringLiteral(" in einen neuen Lernstand übernommen");
    if (dropped > 0)
        note += QStringLiteral(", ") + entries(dropped, "1 fehlerhafter wurde", "%1 fehlerhafte wurden")
            + QStringLiteral(" verworfen");
    note += QLatin1Char('.');
    if (cutShort)
        note += QStringLiteral(" Ein Teil der Datei war nicht mehr lesbar.");
    return note;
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

bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}
} // namespace

ProgressStore::ProgressStore(QString folder, Clock clock)
    : m_folder(std::move(folder))
    , m_path(QDir(m_folder).filePath(kFileName))
    , m_clock(std::move(clock))
{
}

ProgressStore::~ProgressStore()
{
    if (!m_pending.isEmpty()) {
        flushPending(); // one last wait for the lock
        if (!m_pending.isEmpty())
            qCWarning(lcProgress) << m_pending.size() << "records not written at exit: the file stayed locked";
    }
    closeDatabase();
}

// A clock outside the years the file accepts is wrong; the record is kept
// at the nearest edge rather than refused.
QDateTime ProgressStore::now() const
{
    const QDateTime time = m_clock ? m_clock() : QDateTime::currentDateTime();
    const qint64 ms = std::clamp<qint64>(time.toMSecsSinceEpoch(), ProgressSchema::kEarliestMs, ProgressSchema::kLatestMs);
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

void ProgressStore::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    if (!note.isEmpty())
        qCWarning(lcProgress).noquote() << note;
    if (m_noteHandler)
        m_noteHandler(note);
}

void ProgressStore::closeDatabase()
{
    m_statements.clear();
    m_db.reset();
    m_hasSchema = false;
}

SQLite::Statement &ProgressStore::statement(const char *sql)
{
    auto &slot = m_statements[sql];
    if (!slot)
        slot = std::make_shared<SQLite::Statement>(*m_db, sql);
    return *slot;
}

// --- opening, migrating, faults ---------------------------------------------

// True when there is a database with the current schema to use. Reads never
// create the file; a write does, folder included.
bool ProgressStore::openFile(bool forWrite)
{
    if (m_db && (m_hasSchema || !forWrite))
        return m_hasSchema;
    if (!m_db) {
        const QFileInfo info(m_path);
        if (info.isDir()) {
            stopSaving(QStringLiteral("an der Stelle der Datei „%1“ liegt ein Ordner").arg(QDir::toNativeSeparators(m_path)));
            return true;
        }
        if (!info.exists()) {
            if (!forWrite)
                return false;
            if (!QDir().mkpath(m_folder)) {
                stopSaving(QStringLiteral("der Ordner „%1“ kann nicht angelegt werden").arg(QDir::toNativeSeparators(m_folder)));
                return true;
            }
        } else if (!writable(m_folder) || !writable(m_path)) {
            // Opened for writing, SQLite would leave a -shm and -wal here
            // that the file's owner cannot remove; read it as it is instead.
            stopSaving(!writable(m_folder)
                           ? QStringLiteral("der Ordner „%1“ ist nicht beschreibbar").arg(QDir::toNativeSeparators(m_folder))
                           : QStringLiteral("die Datei „%1“ ist nicht beschreibbar").arg(QDir::toNativeSeparators(m_path)));
            return true;
        }
        const int flags = SQLite::OPEN_READWRITE | (forWrite ? SQLite::OPEN_CREATE : 0);
        m_db = std::make_unique<SQLite::Database>(m_path.toStdString(), flags);
        m_db->setBusyTimeout(m_lockWait.busyTimeoutMs);
        prepareConnection(*m_db);
        if (m_pageLimit > 0)
            m_db->exec("PRAGMA max_page_count = " + std::to_string(m_pageLimit));
    }
    inspectAndMigrate(forWrite);
    if (!m_db) // moved aside: start again on a fresh file
        return openFile(forWrite);
    return m_hasSchema;
}

void ProgressStore::inspectAndMigrate(bool forWrite)
{
    SQLite::Database &db = *m_db;
    // One snapshot for all three: read one by one, a copy that is making the
    // file between them looks like a foreign file and would be moved aside.
    SQLite::Transaction snapshot(db, SQLite::TransactionBehavior::DEFERRED);
    const int applicationId = pragmaInt(db, "PRAGMA application_id");
    const int version = pragmaInt(db, "PRAGMA user_version");
    const int objects = db.execAndGet("SELECT COUNT(*) FROM sqlite_master").getInt();
    snapshot.commit();
    const bool empty = applicationId == 0 && version == 0 && objects == 0;

    if (!empty && applicationId != ProgressSchema::kApplicationId) {
        qCWarning(lcProgress) << "progress file is not ours: application_id" << applicationId << "user_version" << version;
        moveAside(kForeignNote);
        return;
    }
    if (version > ProgressSchema::currentVersion()) {
        // A newer app's file: left as it is for that app to use again.
        closeDatabase();
        stopSaving(QStringLiteral("er stammt von einer neueren Version der App und bleibt unverändert"));
        return;
    }
    if (empty && !forWrite)
        return; // a file cut short while it was made: reads see nothing yet
    if (!empty) {
        const QString check = QString::fromUtf8(db.execAndGet("PRAGMA quick_check").getText());
        if (check != QLatin1String("ok")) {
            qCWarning(lcProgress).noquote() << "progress file fails its check:" << check;
            moveAside(kDamagedNote, kDamagedLead);
            return;
        }
        if (version < 1 && objects > 0) {
            qCWarning(lcProgress) << "progress file has no version we wrote:" << version;
            moveAside(kUnknownLayoutNote, kUnknownLayoutLead);
            return;
        }
    }
    db.exec("PRAGMA journal_mode = WAL");
    // Safe against a killed program in WAL mode; only a power cut can take
    // back the last commits.
    db.exec("PRAGMA synchronous = NORMAL");
    if (version < ProgressSchema::currentVersion()) {
        int dropped = 0;
        try {
            dropped = migrate(db);
        } catch (const SQLite::Exception &e) {
            if ((e.getErrorCode() & 0xff) != SQLITE_ERROR)
                throw;
            // A table a step expects is missing or different.
            qCWarning(lcProgress) << "progress file cannot be migrated:" << e.what();
            moveAside(kUnknownLayoutNote, kUnknownLayoutLead);
            return;
        }
        if (dropped > 0)
            setNote(QStringLiteral("Der gespeicherte Lernstand enthielt %1; %2 verworfen.")
                        .arg(entries(dropped, "einen unmöglichen Eintrag", "%1 unmögliche Einträge"),
                             dropped == 1 ? QStringLiteral("er wurde") : QStringLiteral("sie wurden")));
    }
    if (!layoutIsOurs(db)) {
        moveAside(kUnknownLayoutNote, kUnknownLayoutLead);
        return;
    }
    m_hasSchema = true;
}

bool ProgressStore::layoutIsOurs(SQLite::Database &db)
{
    const QStringList layout = layoutOf(db);
    if (layout == currentLayout())
        return true;
    qCWarning(lcProgress).noquote() << "progress file has an unknown layout:" << layout.join(QStringLiteral("; "));
    return false;
}

// Brings the file to the current version, step by step, in one transaction.
// Reads the version again under the write lock: another copy may have done it.
// A step that rebuilds tables leaves the old ones as old_*: their rows that
// pass the new checks are carried over, the rest dropped and counted.
int ProgressStore::migrate(SQLite::Database &db)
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

// Row by row, so a row that breaks a check (or a damaged page further on)
// costs only itself. Each row keeps its values as stored; the target's
// STRICT columns and checks decide.
ProgressStore::Salvage ProgressStore::copyRows(SQLite::Database &from, const QString &fromTable, SQLite::Database &to,
                                               const char *table, const char *columns)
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

// The valid rows of a file we are about to set aside, in a fresh store in
// memory; null when nothing could be read at all.
std::unique_ptr<SQLite::Database> ProgressStore::salvage(SQLite::Database &from, Salvage &counts)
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

ProgressStore::Fault ProgressStore::handle(const SQLite::Exception &e, const char *what)
{
    const QString message = QString::fromUtf8(e.what());
    qCWarning(lcProgress).noquote() << what << "failed:" << message;
    if (!m_saving)
        return Fault::Lost; // memory only: nothing further to fall back on
    switch (e.getErrorCode() & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        moveAside(kDamagedNote, kDamagedLead);
        return Fault::Replaced;
    case SQLITE_ERROR:
        // Another program changed the tables under us; anything else is
        // ours to fix, not the learner's file's fault.
        if (m_db && m_hasSchema && !layoutIsOurs(*m_db)) {
            moveAside(kUnknownLayoutNote, kUnknownLayoutLead);
            return Fault::Replaced;
        }
        return Fault::Lost;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fault::Busy;
    case SQLITE_FULL:
        stopSaving(QStringLiteral("der Speicher ist voll"));
        return Fault::Replaced;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        stopSaving(QStringLiteral("der Ordner „%1“ ist nicht beschreibbar").arg(QDir::toNativeSeparators(m_folder)));
        return Fault::Replaced;
    case SQLITE_IOERR:
        stopSaving(QStringLiteral("die Datei kann nicht geschrieben werden (%1)").arg(message));
        return Fault::Replaced;
    default:
        return Fault::Lost;
    }
}

void ProgressStore::moveAside(const QString &note, const QString &salvageLead)
{
    Salvage counts;
    std::unique_ptr<SQLite::Database> rescued;
    if (m_db && !salvageLead.isEmpty())
        rescued = salvage(*m_db, counts);
    closeDatabase();
    const QString stem = m_path + QStringLiteral(".broken-") + now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, target)) {
        stopSaving(QStringLiteral("der beschädigte Lernstand kann nicht beiseitegelegt werden"));
        return;
    }
    // The old log belongs to the old file: applied to a fresh one it would
    // bring the damage back.
    if (QFileInfo::exists(m_path + QStringLiteral("-wal")))
        QFile::rename(m_path + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    qCWarning(lcProgress).noquote() << "progress file moved aside to" << target;
    if (rescued && counts.kept > 0) {
        try {
            SQLite::Database fresh(m_path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Backup backup(fresh, *rescued);
            backup.executeStep();
        } catch (const SQLite::Exception &e) {
            // The rows stay in the file set aside; the new store starts empty.
            qCWarning(lcProgress) << "carried-over rows not written:" << e.what();
            QFile::remove(m_path);
            counts = {};
        }
    }
    setNote(counts.kept > 0 ? salvageNote(salvageLead, counts.kept, counts.dropped, counts.cutShort) : note);
}

// An unwritable file, read without leaving anything beside it: immutable
// when there is no log to apply (SQLite then makes no -shm or -wal), else
// read-only with whatever SQLite had to add removed afterwards.
std::unique_ptr<SQLite::Database> ProgressStore::readOnlyCopy()
{
    const QString wal = m_path + QStringLiteral("-wal");
    const QString shm = m_path + QStringLiteral("-shm");
    const bool hadWal = QFileInfo::exists(wal);
    const bool hadShm = QFileInfo::exists(shm);
    const QString uri = QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded);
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

// From here on the run is kept in memory: what the file held (when it is
// ours and readable) plus what happens now, gone when the program ends.
void ProgressStore::stopSaving(const QString &reason)
{
    if (!m_saving)
        return;
    m_saving = false;
    closeDatabase();
    std::unique_ptr<SQLite::Database> memory;
    if (QFileInfo(m_path).isFile())
        memory = readOnlyCopy();
    if (!memory)
        memory = memoryDatabase();
    m_db = std::move(memory);
    try {
        migrate(*m_db);
    } catch (const SQLite::Exception &e) {
        qCWarning(lcProgress) << "stored progress not usable in memory:" << e.what();
        m_db = memoryDatabase();
        migrate(*m_db);
    }
    if (!layoutIsOurs(*m_db)) {
        m_db = memoryDatabase();
        migrate(*m_db);
    }
    m_hasSchema = true;
    setNote(kNotSavedPrefix + reason + QLatin1Char('.'));
}
