#pragma once

#include "databaseerror.h"
#include "databaseworker.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <exception>
#include <functional>
#include <memory>

// Where the database file lies and how it may be opened.
struct DatabaseFile
{
    QString path;
    bool readOnly = false;
    // Shipped content that never changes while it is read: no locks, no
    // journal, no files created beside it.
    bool immutable = false;
};

// A connection that opens on the first job, on a worker thread of its own.
// Every caller that arrives while the opening runs waits for that one
// opening. A failed opening is kept and handed to every later caller when
// it is permanent (missing, damaged, wrong version); a transient one (busy,
// locked, a read error) is tried again on the next request, once.
class LazyConnection : public QObject
{
    Q_OBJECT

public:
    using Locator = std::function<QCoro::Task<DatabaseFile>()>;
    // Runs on the worker thread right after SQLite opened the file.
    using SetUp = std::function<void(SQLite::Database &)>;

    explicit LazyConnection(Locator locator, QObject *parent = nullptr);
    // With a hook its worker runs before every job (see DatabaseWorker).
    LazyConnection(Locator locator, DatabaseWorker::JobHook beforeEachJob, QObject *parent = nullptr);
    ~LazyConnection() override;

    // Runs once right after SQLite opened the file (the schema check).
    void setSetUp(SetUp setUp) { m_setUp = std::move(setUp); }

    // Opens the connection when needed, then runs the job on the worker;
    // SQLite errors come back as DatabaseError with their cause.
    template <typename R>
    QCoro::Task<R> run(std::function<R(SqliteSession &)> job)
    {
        co_await opened();
        QFuture<R> result = submit<R>(std::move(job));
        co_return co_await result;
    }

    // Resolves once the connection is open; throws the opening's error.
    QCoro::Task<void> opened();

    bool isAvailable() const { return m_state == State::Open; }
    int openingsStarted() const { return m_openingsStarted; }

signals:
    void openingFinished();

private:
    enum class State { NotOpened, Opening, Open, Failed };

    // No lambdas inside the coroutines: g++ 12 mishandles their captures there.
    template <typename R>
    QFuture<R> submit(std::function<R(SqliteSession &)> job)
    {
        return m_worker->run<R>([job = std::move(job)](SqliteSession &session) -> R {
            try {
                return job(session);
            } catch (const SQLite::Exception &e) {
                throw DatabaseError(QString::fromUtf8(e.what()), DatabaseError::causeOfSqliteCode(e.getErrorCode()));
            }
        });
    }
    QFuture<bool> submitOpening(const DatabaseFile &file);

    QCoro::Task<void> open();

    Locator m_locator;
    DatabaseWorker::JobHook m_beforeEachJob;
    SetUp m_setUp;
    State m_state = State::NotOpened;
    int m_openingsStarted = 0;
    std::exception_ptr m_error;
    std::unique_ptr<DatabaseWorker> m_worker;
};

// The connection over the platform's database file: the installed file on
// the desktop, opened immutable; on mobile a private copy of the bundled
// asset, made once.
std::unique_ptr<LazyConnection> openConnection(DatabaseWorker::JobHook beforeEachJob = {});
