#pragma once

#include "databaseerror.h"
#include "gdb.h"
#include "kavrelindb.h"
#include "progressservice.h"
#include "fakeplatform.h"

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace TestSupport {

// The platform every test program runs on: put in place of the host's
// before main starts, so QML engines see it too.
FakePlatform &fakePlatform();

// What the program does before its first window (style, fonts), with the
// build tree standing in for the installed program's folder.
void prepareLikeTheProgram();

// The progress store starts over in this folder: the running store is shut
// down and the next use opens the file there.
void useProgressDir(const QString &path);

// Puts the fake platform back to the real machine when a test ends.
struct PlatformScope
{
    PlatformScope() { fakePlatform().reset(); }
    ~PlatformScope() { fakePlatform().reset(); }
    FakePlatform &operator*() const { return fakePlatform(); }
    FakePlatform *operator->() const { return &fakePlatform(); }
};

// One row of a fixture `alephbet`: letter, zahl, schreibweise, bedeutung,
// latbuchstabe, name, symbolikrot, symbolikblau (null QString = absent).
using FixtureLetter = QStringList;

// Writes a small content database: schema version 1, the three tables,
// the given letters (ids 1…n) and octave rows (alephbetid, oktave).
void writeFixtureDb(const QString &path, const QList<FixtureLetter> &letters,
                    const QList<std::pair<qint64, int>> &octaves, int userVersion = 1);

// A database object whose connection opens the given file directly.
std::unique_ptr<KavrelinDB> dbOnFile(const QString &path, bool readOnly = false);

// The real content database built into the build tree.
QString builtDatabasePath();

// Makes gDB the real content database for the rest of the test run.
void useBuiltDatabase();

// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);

// The first item at or below root that matches, depth first.
QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &matches);
QQuickItem *findItem(QQuickItem *root, const QString &objectName);

// The rules that keep the program's diagnostic (info) lines out of a test
// or bench report; warnings and failures still show. For
// QLoggingCategory::setFilterRules, or QT_LOGGING_RULES from outside.
inline const QString quietInfoLines = QStringLiteral("kavrelin.*.info=false");
inline void muteInfoLines()
{
    QLoggingCategory::setFilterRules(quietInfoLines);
}

// Collects the log lines written while it lives. The program's categories
// write their info lines meanwhile, whatever the rules say.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString &text) const;

private:
    QtMessageHandler m_previous;
    QLoggingCategory::CategoryFilter m_previousFilter;
};

// Runs a task to its end on a local event loop and returns its value or
// rethrows its error. (QCoro::waitFor in 0.8 never returns when the task
// throws, so tests use this instead.)
template <typename T>
T await(QCoro::Task<T> &&task)
{
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                result = true;
            } else {
                result = co_await std::move(task);
            }
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Runs a task to its end and returns the error message it failed with
// (empty when it succeeded).
template <typename T>
QString errorOf(QCoro::Task<T> &&task)
{
    try {
        await(std::move(task));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Runs a job on the progress store's thread and waits for it; every job
// queued before has run once this returns.
template <typename R>
R onStore(std::function<R(ProgressStore &)> job)
{
    QFuture<R> future = ProgressService::instance().read<R>(std::move(job));
    future.waitForFinished();
    return future.result();
}

} // namespace TestSupport
