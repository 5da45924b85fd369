/*
 * Slows down content database jobs through one delay shared by the whole process, which each job
 * reads once as it starts; a later change leaves waiting jobs alone.
 */
#include "databasehook.h"

#include "gdb.h"
#include "progressservice.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtQml/qqml.h>

#include <atomic>

namespace {
std::atomic<qint64> g_delayMs = 0;
} // namespace

DatabaseWorker::JobHook DatabaseHook::jobDelay()
{
    return [](const SqliteSession &session) {
        const qint64 delay = g_delayMs;
        if (delay <= 0)
            return;
        QDeadlineTimer deadline(delay);
        while (!deadline.hasExpired() && !session.stopping)
            QThread::msleep(5);
        // Checked every 5 ms, so a stopping session need not sit out a long delay.
        if (session.stopping)
            throw DatabaseWorker::abandoned();
    };
}

void DatabaseHook::setDelay(std::chrono::milliseconds delay)
{
    g_delayMs = delay.count();
}

void DatabaseHook::install()
{
    setContentDatabase(std::make_unique<KavrelinDB>(openConnection(jobDelay())));
    // Static, because QML keeps using the registered object after this returns.
    static DatabaseHook hook;
    qmlRegisterSingletonInstance("KavrelinTest", 1, 0, "DatabaseHook", &hook);
}

void DatabaseHook::restartProgressStore()
{
    ProgressService::instance().shutdown();
}
