#include "progressstore.h"

#include "cardboxschedule.h"
#include "log.h"
#include "progressschema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <vector>

#include <unistd.h>


const QString ProgressStore::kFileName = QStringLiteral("progress.sqlite");
const QString ProgressStore::kCardBoxSessionSizeOption = QStringLiteral("cardbox/sessionSize");
const QString ProgressStore::kDamagedNote =
    QStringLiteral("Der gespeicherte Lernstand war beschädigt und wurde beiseitegelegt; ein neuer Lernstand beginnt.");
const QString ProgressStore::kForeignNote = QStringLiteral(
    "Die Datei des Lernstands stammte nicht von dieser App und wurde beiseitegelegt; ein neuer Lernstand beginnt.");
const QString ProgressStore::kUnknownLayoutNote = QStringLiteral(
    "Der gespeicherte Lernstand hatte einen unbekannten Aufbau und wurde beiseitegelegt; ein neuer Lernstand beginnt.");
const QString ProgressStore::kNotSavedPrefix = QStringLiteral("Der Lernstand wird nicht gespeichert: ");
const QString ProgressStore::kLockedNote = ProgressStore::kNotSavedPrefix
    + QStringLiteral("ein anderes Programm gibt die Datei nicht frei. Was Du jetzt übst, wird nachgetragen, sobald sie "
                     "frei ist.");

namespace {
// The name an answer's write goes by, in the log and in the queue.
constexpr char kAnswerWrite[] = "recording an answer";

const QString kDamagedLead = QStringLiteral("Der gespeicherte Lernstand war beschädigt und wurde beiseitegelegt");
const QString kUnknownLayoutLead =
    QStringLiteral("Der gespeicherte Lernstand hatte einen unbekannten Aufbau und wurde beiseitegelegt");

// Leaves a reused statement ready for the next call, also after an error.
struct Use
{
    SQLite::Statement &statement;
    ~Use()
    {
        statement.tryReset();
        statement.clearBindings();
    }
};

void bind64(SQLite::Statement &statement, int index, qint64 value)
{
    statement.bind(index, static_cast<int64_t>(value));
}

void bindText(SQLite::Statement &statement, int index, const QString &text)
{
    statement.bind(index, text.toStdString());
}

QString columnText(SQLite::Statement &statement, int index)
{
    return QString::fromUtf8(statement.getColumn(index).getText());
}

qint64 msecs(const QDateTime &time)
{
    return time.toMSecsSinceEpoch();
}

QDateTime fromMsecs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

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

template <typename T>
T ProgressStore::read(const char *what, T fallback, const std::function<T(SQLite::Database &)> &work)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!openFile(false))
                return fallback;
            return work(*m_db);
        } catch (const SQLite::Exception &e) {
            if (handle(e, what) != Fault::Replaced)
                return fallback;
        }
    }
    return fallback;
}

// --- writes -------------------------------------------------------------------

void ProgressStore::write(const char *what, const Work &work)
{
    m_pending.append({what, work});
    flushPending();
}

int ProgressStore::waitingAnswers() const
{
    return int(std::count_if(m_pending.cbegin(), m_pending.cend(),
        [](const auto &pending) { return pending.first == kAnswerWrite; }));
}

bool ProgressStore::retryPendingWrites()
{
    flushPending();
    return !m_pending.isEmpty();
}

// Writes in the order they were asked for. A lock held past the busy timeout
// keeps them all waiting; past the retry budget the learner is told, and
// told again when they are in.
void ProgressStore::flushPending()
{
    int replaced = 0;
    while (!m_pending.isEmpty()) {
        const auto &[name, next] = m_pending.first();
        try {
            openFile(true);
            SQLite::Transaction transaction(*m_db, SQLite::TransactionBehavior::IMMEDIATE);
            next(*m_db);
            transaction.commit();
            m_pending.removeFirst();
        } catch (const SQLite::Exception &e) {
            switch (handle(e, name)) {
            case Fault::Busy:
                if (!m_pendingSince.isValid())
                    m_pendingSince.start();
                else if (m_pendingSince.hasExpired(m_lockWait.retryBudgetMs))
                    setNote(kLockedNote);
                return; // kept; the next write or retry tries again
            case Fault::Replaced:
                if (++replaced <= 2)
                    break; // a fresh file or memory now: once more there
                [[fallthrough]];
            case Fault::Lost:
                if (m_saving) // memory-only has said so already
                    setNote(kNotSavedPrefix + QStringLiteral("ein Eintrag ließ sich nicht schreiben."));
                m_pending.removeFirst();
                break;
            }
        }
    }
    m_pendingSince.invalidate();
    if (m_note == kLockedNote)
        setNote({});
}

void ProgressStore::recordAnswer(const AnswerRecord &answer)
{
    const qint64 at = msecs(now());
    write(kAnswerWrite, [this, answer, at](SQLite::Database &) {
        SQLite::Statement &insert = statement(
            "INSERT INTO answers (route, letter, asked, answer, chosen, is_right, at) VALUES (?, ?, ?, ?, ?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, answer.route);
        bindText(insert, 2, answer.letter);
        bindText(insert, 3, answer.askedAspect);
        bindText(insert, 4, answer.answerAspect);
        bindText(insert, 5, answer.chosen);
        insert.bind(6, answer.right ? 1 : 0);
        bind64(insert, 7, at);
        insert.exec();
    });
}

void ProgressStore::recordQuiz(const QuizRecord &quiz)
{
    if (quiz.count < 1)
        return; // no question, no result
    const qint64 finished = msecs(now());
    write("recording a quiz", [this, quiz, finished](SQLite::Database &) {
        SQLite::Statement &insert =
            statement("INSERT INTO quizzes (route, score, count, started, finished) VALUES (?, ?, ?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, quiz.route);
        insert.bind(2, std::clamp(quiz.score, 0, quiz.count));
        insert.bind(3, quiz.count);
        bind64(insert, 4, quiz.started.isValid() ? std::clamp(msecs(quiz.started), ProgressSchema::kEarliestMs, finished)
                                                 : finished);
        bind64(insert, 5, finished);
        insert.exec();
    });
}

void ProgressStore::recordPuzzle(const QString &letter, int wrongDrops)
{
    const qint64 at = msecs(now());
    write("recording a puzzle", [this, letter, wrongDrops, at](SQLite::Database &) {
        SQLite::Statement &insert = statement("INSERT INTO puzzles (letter, wrong_drops, at) VALUES (?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, letter);
        insert.bind(2, std::max(wrongDrops, 0));
        bind64(insert, 3, at);
        insert.exec();
    });
}

void ProgressStore::recordExam(const ExamRecord &exam)
{
    if (exam.count < 1)
        return;
    const qint64 at = msecs(now());
    write("recording an exam", [this, exam, at](SQLite::Database &db) {
        SQLite::Statement &insert = statement("INSERT INTO exams (score, count, duration_ms, at) VALUES (?, ?, ?, ?)");
        {
            Use use{insert};
            insert.bind(1, std::clamp(exam.score, 0, exam.count));
            insert.bind(2, exam.count);
            bind64(insert, 3, std::clamp<qint64>(exam.durationMs, 0, ProgressSchema::kLongestExamMs));
            bind64(insert, 4, at);
            insert.exec();
        }
        const qint64 id = db.getLastInsertRowid();
        SQLite::Statement &mistake = statement("INSERT INTO exam_mistakes (exam, position, letter, asked, answer, chosen, "
                                               "correct) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (qsizetype i = 0; i < exam.mistakes.size(); ++i) {
            const ExamMistake &m = exam.mistakes.at(i);
            Use use{mistake};
            bind64(mistake, 1, id);
            bind64(mistake, 2, i);
            bindText(mistake, 3, m.letter);
            bindText(mistake, 4, m.askedAspect);
            bindText(mistake, 5, m.answerAspect);
            bindText(mistake, 6, m.chosen);
            bindText(mistake, 7, m.correct);
            mistake.exec();
        }
    });
}

void ProgressStore::setOption(const QString &key, const QString &value)
{
    write("saving an option", [this, key, value](SQLite::Database &) {
        SQLite::Statement &upsert = statement(
            "INSERT INTO options (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        Use use{upsert};
        bindText(upsert, 1, key);
        bindText(upsert, 2, value);
        upsert.exec();
    });
}

CardMove ProgressStore::recordCard(const CardKey &card, bool right)
{
    const QDate today = now().date();
    // Worked out under the write lock; the estimate from a read stands in
    // when the write has to wait for a lock.
    auto move = std::make_shared<CardMove>();
    const auto stored = read<QHash<CardKey, Card>>("reading the card box", {},
                                                   [this, today](SQLite::Database &) { return storedCards(today); });
    bringCardsBack(today);
    move->fromBox = stored.contains(card) ? stored.value(card).box : CardBoxSchedule::kFirstBox;
    move->toBox = CardBoxSchedule::nextBox(move->fromBox, right);
    move->due = CardBoxSchedule::dueAfter(today, move->toBox);

    write("moving a card", [this, card, right, today, move](SQLite::Database &) {
        SQLite::Statement &select = statement("SELECT box FROM cards WHERE letter = ? AND asked = ? AND answer = ?");
        {
            Use use{select};
            bindText(select, 1, card.letter);
            bindText(select, 2, card.askedAspect);
            bindText(select, 3, card.answerAspect);
            move->fromBox = select.executeStep() ? select.getColumn(0).getInt() : CardBoxSchedule::kFirstBox;
        }
        move->toBox = CardBoxSchedule::nextBox(move->fromBox, right);
        move->due = CardBoxSchedule::dueAfter(today, move->toBox);
        SQLite::Statement &upsert = statement("INSERT INTO cards (letter, asked, answer, box, due) VALUES (?, ?, ?, ?, ?) "
                                              "ON CONFLICT (letter, asked, answer) DO UPDATE SET box = excluded.box, "
                                              "due = excluded.due");
        Use use{upsert};
        bindText(upsert, 1, card.letter);
        bindText(upsert, 2, card.askedAspect);
        bindText(upsert, 3, card.answerAspect);
        upsert.bind(4, move->toBox);
        bindText(upsert, 5, move->due.toString(Qt::ISODate));
        upsert.exec();
    });
    return *move;
}

void ProgressStore::resetAll()
{
    if (!m_db && !QFileInfo::exists(m_path))
        return; // nothing to empty; no file for it
    write("resetting the progress", [](SQLite::Database &db) {
        db.exec("DELETE FROM answers; DELETE FROM quizzes; DELETE FROM puzzles; DELETE FROM exams; "
                "DELETE FROM exam_mistakes; DELETE FROM cards;");
    });
}

void ProgressStore::resetCardBox()
{
    if (!m_db && !QFileInfo::exists(m_path))
        return;
    write("resetting the card box", [](SQLite::Database &db) { db.exec("DELETE FROM cards"); });
}

// --- reads --------------------------------------------------------------------

QList<BestScore> ProgressStore::bestScores()
{
    return read<QList<BestScore>>("reading best scores", {}, [this](SQLite::Database &) {
        SQLite::Statement &query = statement(
            "SELECT best.route, best.score, best.count, EXISTS (SELECT 1 FROM quizzes AS q WHERE q.route = best.route "
            "AND q.count >= 1 AND q.score = q.count) FROM (SELECT route, MAX(score) AS score, count FROM quizzes "
            "WHERE count >= 1 AND score BETWEEN 0 AND count GROUP BY route) AS best ORDER BY best.route");
        Use use{query};
        QList<BestScore> scores;
        while (query.executeStep())
            scores.append({columnText(query, 0), query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                           query.getColumn(3).getInt() != 0});
        return scores;
    });
}

std::optional<BestScore> ProgressStore::bestScore(const QString &route)
{
    for (const BestScore &score : bestScores())
        if (score.route == route)
            return score;
    return std::nullopt;
}

FinishedQuizzes ProgressStore::finishedQuizzes(const QString &routePrefix)
{
    return read<FinishedQuizzes>("counting finished quizzes", {}, [this, routePrefix](SQLite::Database &) {
        SQLite::Statement &query =
            statement("SELECT COUNT(DISTINCT route), COUNT(*) FROM quizzes WHERE substr(route, 1, ?) = ? AND count >= 1");
        Use use{query};
        query.bind(1, int(routePrefix.size()));
        bindText(query, 2, routePrefix);
        query.executeStep();
        return FinishedQuizzes{query.getColumn(0).getInt(), query.getColumn(1).getInt()};
    });
}

QList<AspectKnowledge> ProgressStore::knowledge()
{
    return read<QList<AspectKnowledge>>("reading what is known", {}, [this](SQLite::Database &) {
        // Each answer counts for both aspects its question joined; the last
        // answer's verdict comes from the row of the latest time.
        SQLite::Statement &query = statement(
            "SELECT letter, aspect, SUM(is_right), SUM(1 - is_right), MAX(at), is_right FROM ("
            " SELECT letter, asked AS aspect, is_right, at FROM answers"
            " UNION ALL"
            " SELECT letter, answer AS aspect, is_right, at FROM answers WHERE answer <> asked"
            ") GROUP BY letter, aspect ORDER BY letter, aspect");
        Use use{query};
        QList<AspectKnowledge> rows;
        while (query.executeStep())
            rows.append({columnText(query, 0), columnText(query, 1), query.getColumn(2).getInt(),
                         query.getColumn(3).getInt(), fromMsecs(query.getColumn(4).getInt64()),
                         query.getColumn(5).getInt() != 0});
        return rows;
    });
}

QList<DayCount> ProgressStore::answersPerDay(int days)
{
    const QDate today = now().date();
    const QDate first = today.addDays(1 - days);
    QList<DayCount> result;
    for (int i = 0; i < days; ++i)
        result.append({first.addDays(i), 0});
    const QList<qint64> times = read<QList<qint64>>("counting answers per day", {}, [this, first](SQLite::Database &) {
        SQLite::Statement &query = statement("SELECT at FROM answers WHERE at BETWEEN ? AND ?");
        Use use{query};
        bind64(query, 1, msecs(first.startOfDay()));
        bind64(query, 2, ProgressSchema::kLatestMs);
        QList<qint64> values;
        while (query.executeStep())
            values.append(query.getColumn(0).getInt64());
        return values;
    });
    for (const qint64 at : times) {
        const qint64 index = first.daysTo(fromMsecs(at).date());
        if (index >= 0 && index < days)
            ++result[index].answers;
    }
    return result;
}

QList<ExamRecord> ProgressStore::examHistory()
{
    return exams(0, -1);
}

// Newest first; an exam's mistakes are read for the exams of the page only.
QList<ExamRecord> ProgressStore::exams(int offset, int limit)
{
    return read<QList<ExamRecord>>("reading the exam history", {}, [this, offset, limit](SQLite::Database &) {
        QList<ExamRecord> exams;
        QHash<qint64, qsizetype> indexById;
        SQLite::Statement &query = statement("SELECT id, score, count, duration_ms, at FROM exams ORDER BY at DESC, id DESC "
                                             "LIMIT ? OFFSET ?");
        {
            Use use{query};
            query.bind(1, limit);
            query.bind(2, std::max(offset, 0));
            while (query.executeStep()) {
                indexById.insert(query.getColumn(0).getInt64(), exams.size());
                exams.append({query.getColumn(1).getInt(), query.getColumn(2).getInt(), query.getColumn(3).getInt64(),
                              fromMsecs(query.getColumn(4).getInt64()), {}});
            }
        }
        SQLite::Statement &mistakes = statement(
            "SELECT m.exam, m.letter, m.asked, m.answer, m.chosen, m.correct FROM (SELECT id FROM exams "
            "ORDER BY at DESC, id DESC LIMIT ? OFFSET ?) AS page JOIN exam_mistakes AS m ON m.exam = page.id "
            "ORDER BY m.exam, m.position");
        mistakes.bind(1, limit);
        mistakes.bind(2, std::max(offset, 0));
        readExamMistakes(exams, indexById, mistakes);
        return exams;
    });
}

void ProgressStore::readExamMistakes(QList<ExamRecord> &exams, const QHash<qint64, qsizetype> &indexById,
                                     SQLite::Statement &query)
{
    Use use{query};
    while (query.executeStep()) {
        const auto found = indexById.constFind(query.getColumn(0).getInt64());
        if (found != indexById.cend())
            exams[*found].mistakes.append({columnText(query, 1), columnText(query, 2), columnText(query, 3),
                                           columnText(query, 4), columnText(query, 5)});
    }
}

int ProgressStore::examCount()
{
    return read<int>("counting exams", 0, [this](SQLite::Database &) {
        SQLite::Statement &query = statement("SELECT COUNT(*) FROM exams");
        Use use{query};
        query.executeStep();
        return query.getColumn(0).getInt();
    });
}

QString ProgressStore::option(const QString &key, const QString &fallback)
{
    return read<QString>("reading an option", fallback, [this, key, fallback](SQLite::Database &) {
        SQLite::Statement &query = statement("SELECT value FROM options WHERE key = ?");
        Use use{query};
        bindText(query, 1, key);
        return query.executeStep() ? columnText(query, 0) : fallback;
    });
}

int ProgressStore::cardSessionSize()
{
    bool ok = false;
    const int size = option(kCardBoxSessionSizeOption).toInt(&ok);
    return ok && size > 0 ? size : kDefaultCardBoxSessionSize;
}

// A due day further off than the card's box allows was set by a clock that
// ran ahead; the card is due at its interval from today instead, and the
// file is told so (bringCardsBack), or the day would slide along with today.
QHash<CardKey, Card> ProgressStore::storedCards(const QDate &today)
{
    SQLite::Statement &query = statement("SELECT letter, asked, answer, box, due FROM cards WHERE box BETWEEN 1 AND 5");
    Use use{query};
    QHash<CardKey, Card> cards;
    while (query.executeStep()) {
        const CardKey key{columnText(query, 0), columnText(query, 1), columnText(query, 2)};
        const int box = query.getColumn(3).getInt();
        const QDate due = QDate::fromString(columnText(query, 4), Qt::ISODate);
        if (!due.isValid())
            continue;
        const QDate latest = CardBoxSchedule::dueAfter(today, box);
        m_cardsBeyondInterval = m_cardsBeyondInterval || due > latest;
        cards.insert(key, {key, box, std::min(due, latest)});
    }
    return cards;
}

void ProgressStore::bringCardsBack(const QDate &today)
{
    if (!m_cardsBeyondInterval)
        return;
    m_cardsBeyondInterval = false;
    write("bringing due days back from a clock that ran ahead", [this, today](SQLite::Database &) {
        SQLite::Statement &update = statement("UPDATE cards SET due = ?1 WHERE box = ?2 AND due > ?1");
        for (int box = CardBoxSchedule::kFirstBox; box <= CardBoxSchedule::kLastBox; ++box) {
            Use use{update};
            bindText(update, 1, CardBoxSchedule::dueAfter(today, box).toString(Qt::ISODate));
            update.bind(2, box);
            update.exec();
        }
    });
}

std::array<int, 5> ProgressStore::boxCounts()
{
    return read<std::array<int, 5>>("counting the boxes", {}, [this](SQLite::Database &) {
        SQLite::Statement &query = statement("SELECT box, COUNT(*) FROM cards GROUP BY box");
        Use use{query};
        std::array<int, 5> counts{};
        while (query.executeStep()) {
            const int box = query.getColumn(0).getInt();
            if (box >= CardBoxSchedule::kFirstBox && box <= CardBoxSchedule::kLastBox)
                counts[box - 1] = query.getColumn(1).getInt();
        }
        return counts;
    });
}

CardBox ProgressStore::cardBox()
{
    const QDate today = now().date();
    CardBox box{read<QHash<CardKey, Card>>("reading the card box", {},
                                           [this, today](SQLite::Database &) { return storedCards(today); }),
                today};
    bringCardsBack(today);
    return box;
}

QList<Card> CardBox::dueCards(const QList<CardKey> &deck, int size) const
{
    QList<Card> due;
    QList<Card> fresh;
    for (const CardKey &key : deck) {
        const auto found = stored.constFind(key);
        if (found == stored.cend())
            fresh.append({key, CardBoxSchedule::kFirstBox, {}});
        else if (found->due <= today)
            due.append(*found);
    }
    std::stable_sort(due.begin(), due.end(), [](const Card &a, const Card &b) {
        return a.due != b.due ? a.due < b.due : a.box < b.box;
    });
    due.append(fresh);
    return due.mid(0, std::max(size, 0));
}

QList<Card> CardBox::lowestBoxCards(const QList<CardKey> &deck, int size) const
{
    QList<Card> cards;
    for (const CardKey &key : deck)
        cards.append(stored.value(key, Card{key, CardBoxSchedule::kFirstBox, {}}));
    // Lowest box first; within a box new cards, then the earliest due.
    const auto rank = [](const Card &card) {
        return std::pair(card.box, card.due.isValid() ? card.due.toJulianDay() : std::numeric_limits<qint64>::min());
    };
    std::stable_sort(cards.begin(), cards.end(), [&rank](const Card &a, const Card &b) { return rank(a) < rank(b); });
    return cards.mid(0, std::max(size, 0));
}

std::optional<QDate> CardBox::nextDueDay(const QList<CardKey> &deck) const
{
    std::optional<QDate> next;
    for (const CardKey &key : deck) {
        const auto found = stored.constFind(key);
        if (found != stored.cend() && found->due > today && (!next || found->due < *next))
            next = found->due;
    }
    return next;
}

// --- the Lernstand's reads ------------------------------------------------

QList<CellKnowledge> ProgressStore::cellKnowledge(const std::function<QStringList(const QString &)> &puzzleAspects)
{
    struct Cell
    {
        CellKnowledge known;
        QSet<QString> days;
        qint64 last = std::numeric_limits<qint64>::min();
    };
    using Cells = QMap<std::pair<QString, QString>, Cell>;
    return read<QList<CellKnowledge>>("reading what is known", {}, [this, &puzzleAspects](SQLite::Database &) {
        Cells cells;
        // One row per cell and local day: the day's right and wrong answers,
        // its last time and whether that answer was right.
        SQLite::Statement &answers = statement(
            "SELECT letter, aspect, date(at / 1000, 'unixepoch', 'localtime') AS day, SUM(is_right), SUM(1 - is_right), "
            "MAX(at), is_right FROM ("
            " SELECT letter, asked AS aspect, is_right, at FROM answers"
            " UNION ALL"
            " SELECT letter, answer AS aspect, is_right, at FROM answers WHERE answer <> asked"
            ") GROUP BY letter, aspect, day");
        {
            Use use{answers};
            while (answers.executeStep()) {
                Cell &cell = cells[{columnText(answers, 0), columnText(answers, 1)}];
                const int right = answers.getColumn(3).getInt();
                cell.known.right += right;
                cell.known.wrong += answers.getColumn(4).getInt();
                if (right > 0)
                    cell.days.insert(columnText(answers, 2));
                const qint64 at = answers.getColumn(5).getInt64();
                if (at >= cell.last) {
                    cell.last = at;
                    cell.known.lastRight = answers.getColumn(6).getInt() != 0;
                }
            }
        }
        SQLite::Statement &puzzles = statement(
            "SELECT letter, date(at / 1000, 'unixepoch', 'localtime') AS day, COUNT(*), MAX(at) FROM puzzles "
            "GROUP BY letter, day");
        Use use{puzzles};
        while (puzzles.executeStep()) {
            const QString letter = columnText(puzzles, 0);
            for (const QString &aspect : puzzleAspects(letter)) {
                Cell &cell = cells[{letter, aspect}];
                cell.known.right += puzzles.getColumn(2).getInt();
                cell.days.insert(columnText(puzzles, 1));
                const qint64 at = puzzles.getColumn(3).getInt64();
                if (at >= cell.last) {
                    cell.last = at;
                    cell.known.lastRight = true;
                }
            }
        }
        QList<CellKnowledge> rows;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            it->known.letter = it.key().first;
            it->known.aspect = it.key().second;
            it->known.rightDays = int(it->days.size());
            rows << it->known;
        }
        return rows;
    });
}

