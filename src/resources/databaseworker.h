#pragma once

#include "databaseerror.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

struct sqlite3;

// The one connection to one database file, touched only on its worker's
// thread: jobs get it to run their statements.
class SqliteSession
{
public:
    bool isOpen() const { return m_db != nullptr; }
    SQLite::Database &database() { return *m_db; }
    // A prepared statement for this text, reused across jobs; jobs reset it.
    SQLite::Statement &statement(const QString &sql);

    // Opens the file: only a regular file, never created; `uri` takes a
    // "file:" name (e.g. with immutable=1). Throws DatabaseError.
    void open(const QString &path, const QString &name, int flags);
    void close();

    // From any thread: stops the statement that runs now.
    void interrupt();
    std::atomic<bool> stopping = false;

private:
    std::mutex m_handleMutex;
    sqlite3 *m_handle = nullptr;
    std::unique_ptr<SQLite::Database> m_db;
    QHash<QString, std::shared_ptr<SQLite::Statement>> m_statements;
};

// Runs jobs on one database file, one after the other, on a thread of its
// own; results come back as futures to the thread that asked. One worker
// per database file.
class DatabaseWorker
{
public:
    // Runs on the worker's thread before every job; throwing abandons the
    // job. How a slow disk is staged: the program itself passes none.
    using JobHook = std::function<void(const SqliteSession &)>;

    explicit DatabaseWorker(const QString &name, JobHook beforeEachJob = {});
    ~DatabaseWorker();
    DatabaseWorker(const DatabaseWorker &) = delete;
    DatabaseWorker &operator=(const DatabaseWorker &) = delete;

    template <typename R>
    QFuture<R> run(std::function<R(SqliteSession &)> job)
    {
        auto promise = std::make_shared<Delivery<R>>();
        QFuture<R> future = promise->promise.future();
        promise->promise.start();
        ++s_unfinishedJobs;
        post([session = m_session, hook = m_beforeEachJob, promise, job = std::move(job)] {
            try {
                if (hook)
                    hook(*session);
                if constexpr (std::is_void_v<R>)
                    job(*session);
                else
                    promise->promise.addResult(job(*session));
            } catch (...) {
                promise->promise.setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    // Jobs of all workers that were asked for and have not ended yet.
    static int unfinishedJobs();
    // The error of a job that was dropped unrun.
    static DatabaseError abandoned();

private:
    // A promise that is always kept: a job dropped unrun (the worker was
    // shut down) ends in an error instead of a future without a result.
    template <typename R>
    struct Delivery
    {
        QPromise<R> promise;
        bool finished = false;
        void finish()
        {
            finished = true;
            promise.finish();
            --s_unfinishedJobs;
        }
        ~Delivery()
        {
            if (finished)
                return;
            promise.setException(std::make_exception_ptr(abandoned()));
            promise.finish();
            --s_unfinishedJobs;
        }
    };
    static inline std::atomic<int> s_unfinishedJobs = 0;

    void post(std::function<void()> task);

    // Both outlive the worker when a job hangs in the system (a pipe at the
    // path): then the thread is left behind instead of blocking the exit.
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr; // lives on m_thread; jobs are posted to it
    std::shared_ptr<SqliteSession> m_session; // only touched on m_thread
    JobHook m_beforeEachJob;
};
