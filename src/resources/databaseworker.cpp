#include "databaseworker.h"

#include "log.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMetaObject>

#include <sqlite3.h>

#include <sys/stat.h>

SQLite::Statement &SqliteSession::statement(const QString &sql)
{
    auto &slot = m_statements[sql];
    if (!slot)
        slot = std::make_shared<SQLite::Statement>(*m_db, sql.toStdString());
    return *slot;
}

void SqliteSession::open(const QString &path, const QString &name, int flags)
{
    close();
    // Opening a pipe or a device would block or read endlessly: only a
    // regular file is a database (QFileInfo follows a symbolic link).
    // A missing file is made only where the caller asked for it (a private,
    // writable copy); the installed file is never created.
    struct stat info {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    if (!exists && !(flags & SQLITE_OPEN_CREATE))
        throw DatabaseError(QStringLiteral("Die Datenbankdatei fehlt: %1").arg(path), DatabaseError::Cause::Missing);
    if (exists && !S_ISREG(info.st_mode))
        throw DatabaseError(
            QStringLiteral("SQLite kann %1 nicht öffnen: keine gewöhnliche Datei").arg(path), DatabaseError::Cause::NotAFile);
    try {
        // Only this worker's thread uses the connection (an interrupt is safe
        // from anywhere), so SQLite need not lock it around every call.
        auto db = std::make_unique<SQLite::Database>(name.toStdString(), flags | SQLITE_OPEN_NOMUTEX);
        // Sorts and temporary indexes stay in memory, never in /var/tmp.
        db->exec("PRAGMA temp_store = MEMORY");
        std::lock_guard lock(m_handleMutex);
        m_db = std::move(db);
        m_handle = m_db->getHandle();
    } catch (const SQLite::Exception &e) {
        throw DatabaseError(QStringLiteral("SQLite kann %1 nicht öffnen: %2").arg(path, QString::fromUtf8(e.what())),
            DatabaseError::causeOfSqliteCode(e.getErrorCode()));
    }
}

void SqliteSession::close()
{
    m_statements.clear();
    std::lock_guard lock(m_handleMutex);
    m_handle = nullptr;
    m_db.reset();
}

void SqliteSession::interrupt()
{
    std::lock_guard lock(m_handleMutex);
    if (m_handle)
        sqlite3_interrupt(m_handle);
}

DatabaseWorker::DatabaseWorker(const QString &name, JobHook beforeEachJob)
    : m_thread(new QThread)
    , m_context(new QObject)
    , m_session(std::make_shared<SqliteSession>())
    , m_beforeEachJob(std::move(beforeEachJob))
{
    m_thread->setObjectName(name);
    m_context->moveToThread(m_thread);
    m_thread->start();
}

DatabaseWorker::~DatabaseWorker()
{
    m_session->stopping = true;
    m_session->interrupt();
    m_thread->quit();
    if (!m_thread->wait(QDeadlineTimer(10'000))) {
        logLine(lcDb(), QStringLiteral("Database worker %1 did not stop; left behind").arg(m_thread->objectName()));
        return;
    }
    // The thread has ended: its unrun jobs go with their context, and the
    // connection may close here.
    delete m_context;
    delete m_thread;
    m_session->close();
}

int DatabaseWorker::unfinishedJobs()
{
    return s_unfinishedJobs;
}

DatabaseError DatabaseWorker::abandoned()
{
    return DatabaseError(QStringLiteral("Die Datenbankabfrage wurde abgebrochen."), DatabaseError::Cause::Transient);
}

void DatabaseWorker::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(m_context, std::move(task), Qt::QueuedConnection);
}
