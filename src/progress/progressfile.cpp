#include "progressfile.h"

#include "log.h"
#include "progressmigration.h"
#include "progressschema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include <unistd.h>

using namespace ProgressMigration;

const QString ProgressFile::kFileName = QStringLiteral("progress.sqlite");
const QString ProgressFile::kDamagedNote =
    QStringLiteral("Der gespeicherte Lernstand war beschädigt und wurde beiseitegelegt; ein neuer Lernstand beginnt.");
const QString ProgressFile::kForeignNote = QStringLiteral(
    "Die Datei des Lernstands stammte nicht von dieser App und wurde beiseitegelegt; ein neuer Lernstand beginnt.");
const QString ProgressFile::kUnknownLayoutNote = QStringLiteral(
    "Der gespeicherte Lernstand hatte einen unbekannten Aufbau und wurde beiseitegelegt; ein neuer Lernstand beginnt.");
const QString ProgressFile::kNotSavedPrefix = QStringLiteral("Der Lernstand wird nicht gespeichert: ");
const QString ProgressFile::kLockedNote = ProgressFile::kNotSavedPrefix
    + QStringLiteral("ein anderes Programm gibt die Datei nicht frei. Was Du jetzt übst, wird nachgetragen, sobald sie "
                     "frei ist.");

namespace {
const QString kDamagedLead = QStringLiteral("Der gespeicherte Lernstand war beschädigt und wurde beiseitegelegt");
const QString kUnknownLayoutLead =
    QStringLiteral("Der gespeicherte Lernstand hatte einen unbekannten Aufbau und wurde beiseitegelegt");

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

bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}
} // namespace

ProgressFile::ProgressFile(QString folder, Options options)
    : m_folder(std::move(folder))
    , m_path(QDir(m_folder).filePath(kFileName))
    , m_options(std::move(options))
{
}

ProgressFile::~ProgressFile()
{
    if (!m_pending.isEmpty()) {
        flushPending(); // one last wait for the lock
        if (!m_pending.isEmpty())
            qCWarning(lcProgress) << m_pending.size() << "records not written at exit: the file stayed locked";
    }
    closeDatabase();
}

bool ProgressFile::exists() const
{
    return m_db || QFileInfo::exists(m_path);
}

// A clock outside the years the file accepts is wrong; the record is kept
// at the nearest edge rather than refused.
QDateTime ProgressFile::now() const
{
    const QDateTime time = m_options.clock ? m_options.clock() : QDateTime::currentDateTime();
    const qint64 ms = std::clamp<qint64>(time.toMSecsSinceEpoch(), ProgressSchema::kEarliestMs, ProgressSchema::kLatestMs);
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

void ProgressFile::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    if (!note.isEmpty())
        qCWarning(lcProgress).noquote() << note;
    if (m_options.onNote)
        m_options.onNote(note);
}

void ProgressFile::closeDatabase()
{
    m_statements.clear();
    m_db.reset();
    m_hasSchema = false;
}

SQLite::Statement &ProgressFile::statement(const char *sql)
{
    auto &slot = m_statements[sql];
    if (!slot)
        slot = std::make_shared<SQLite::Statement>(*m_db, sql);
    return *slot;
}

// --- reading and the write queue ----------------------------------------------

bool ProgressFile::read(const char *what, const Work &work)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!openFile(false))
                return false;
            work(*m_db);
            return true;
        } catch (const SQLite::Exception &e) {
            if (handle(e, what) != Fault::Replaced)
                return false;
        }
    }
    return false;
}

void ProgressFile::write(const char *what, const Work &work)
{
    m_pending.append({what, work});
    flushPending();
}

int ProgressFile::pendingWrites(const char *what) const
{
    return int(std::count_if(m_pending.cbegin(), m_pending.cend(),
        [what](const auto &pending) { return std::strcmp(pending.first, what) == 0; }));
}

bool ProgressFile::retryPendingWrites()
{
    flushPending();
    return !m_pending.isEmpty();
}

// Writes in the order they were asked for. A lock held past the busy timeout
// keeps them all waiting; past the retry budget the learner is told, and
// told again when they are in.
void ProgressFile::flushPending()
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
                else if (m_pendingSince.hasExpired(m_options.lockWait.retryBudgetMs))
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

// --- opening, migrating, faults ---------------------------------------------

// True when there is a database with the current schema to use. Reads never
// create the file; a write does, folder included.
bool ProgressFile::openFile(bool forWrite)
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
        m_db->setBusyTimeout(m_options.lockWait.busyTimeoutMs);
        prepareConnection(*m_db);
        if (m_options.pageLimit > 0)
            m_db->exec("PRAGMA max_page_count = " + std::to_string(m_options.pageLimit));
    }
    inspectAndMigrate(forWrite);
    if (!m_db) // moved aside: start again on a fresh file
        return openFile(forWrite);
    return m_hasSchema;
}

void ProgressFile::inspectAndMigrate(bool forWrite)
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
    if (!layoutIsCurrent(db)) {
        moveAside(kUnknownLayoutNote, kUnknownLayoutLead);
        return;
    }
    m_hasSchema = true;
}

ProgressFile::Fault ProgressFile::handle(const SQLite::Exception &e, const char *what)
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
        if (m_db && m_hasSchema && !layoutIsCurrent(*m_db)) {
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

void ProgressFile::moveAside(const QString &note, const QString &salvageLead)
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

// From here on the run is kept in memory: what the file held (when it is
// ours and readable) plus what happens now, gone when the program ends.
void ProgressFile::stopSaving(const QString &reason)
{
    if (!m_saving)
        return;
    m_saving = false;
    closeDatabase();
    std::unique_ptr<SQLite::Database> memory;
    if (QFileInfo(m_path).isFile())
        memory = readOnlyCopy(m_path);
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
    if (!layoutIsCurrent(*m_db)) {
        m_db = memoryDatabase();
        migrate(*m_db);
    }
    m_hasSchema = true;
    setNote(kNotSavedPrefix + reason + QLatin1Char('.'));
}
