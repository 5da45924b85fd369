// The note about the learner's saved progress, over the levels overview:
// it takes its own room above the page. And the Lernstand while another
// program holds the file: the answers that wait are named.
#include "navigator.h"
#include "progressservice.h"
#include "progressstore.h"
#include "scenario.h"
#include "testsupport.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <memory>
#include <optional>

namespace {

using namespace ScreenshotSteps;

// Kept beyond the steps, because the service still uses the file while the picture is taken.
// Resetting it deletes the folder.
std::unique_ptr<QTemporaryDir> g_folder;
// The folder in use before the switch. Without a value nothing was switched, and forgetNote leaves
// the folder setting alone.
std::optional<QString> g_previousDir;

// A damaged progress file in a folder of its own: the first write sets it
// aside and says so.
bool showDamagedNote()
{
    ProgressService &progress = ProgressService::instance();
    // The service is stopped before the folder changes, so that the next write opens the file in
    // the new place.
    progress.shutdown();
    g_folder = std::make_unique<QTemporaryDir>();
    QFile damaged(g_folder->filePath(ProgressFile::kFileName));
    if (!damaged.open(QIODevice::WriteOnly))
        return false;
    // 7000 bytes of plain text lack the header with which an SQLite file starts, so it cannot be
    // opened as a database.
    damaged.write(QByteArray("kaputt ").repeated(1000));
    // Closing brings the buffered bytes to disk before the service opens the file.
    damaged.close();
    FakePlatform &platform = TestSupport::fakePlatform();
    g_previousDir = platform.progressDir();
    platform.setProgressDir(g_folder->path());
    // What is stored does not matter; a write is needed to make the service open the damaged file.
    QFuture<void> done = progress.write([](ProgressStore &store) { store.setOption(QStringLiteral("probe"), QStringLiteral("1")); });
    return waitFor([&] { return done.isFinished() && !progress.note().isEmpty(); });
}

// The second connection to the file. It has to be closed before the folder is deleted; declared
// after g_folder, it is also destroyed first at exit.
std::unique_ptr<SQLite::Database> g_holder;

// A store with one answer, then a write transaction held by a second
// connection while two more answers are given.
bool holdTwoAnswers()
{
    ProgressService &progress = ProgressService::instance();
    progress.shutdown();
    g_folder = std::make_unique<QTemporaryDir>();
    FakePlatform &platform = TestSupport::fakePlatform();
    g_previousDir = platform.progressDir();
    platform.setProgressDir(g_folder->path());
    const AnswerRecord answer{QStringLiteral("/level01_01"), QStringLiteral("א"), QStringLiteral("zahl"),
                              QStringLiteral("bedeutung"), QStringLiteral("1"), true};
    QFuture<void> first = progress.write([answer](ProgressStore &store) { store.recordAnswer(answer); });
    // The first write must have created the file and its tables: the connection below opens
    // without the flag that creates a file, and its insert needs the options table.
    if (!waitFor([&] { return first.isFinished(); }))
        return false;
    g_holder = std::make_unique<SQLite::Database>(g_folder->filePath(ProgressFile::kFileName).toStdString(),
                                                  SQLite::OPEN_READWRITE);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so other connections cannot write until
    // the rollback.
    g_holder->exec("BEGIN IMMEDIATE; INSERT INTO options VALUES ('held', 'yes');");
    // These writes are not waited for, as they cannot finish while the lock is held. Their number
    // must match the "2 Antworten" awaited below.
    for (int i = 0; i < 2; ++i)
        progress.write([answer](ProgressStore &store) { store.recordAnswer(answer); });
    return true;
}

void releaseHold()
{
    // There is no holder after the scenario with the damaged file. The rollback drops the 'held'
    // row and frees the lock.
    if (g_holder)
        g_holder->exec("ROLLBACK");
    g_holder.reset();
}

// Cleans up after both scenarios, and the order matters: first the lock is freed, then the service
// stopped, then the folder switched back, and last the temporary folder deleted, when nothing uses
// its file any more.
void forgetNote()
{
    releaseHold();
    ProgressService &progress = ProgressService::instance();
    progress.dismissNote();
    progress.shutdown();
    if (g_previousDir)
        TestSupport::fakePlatform().setProgressDir(*g_previousDir);
    g_folder.reset();
}

const bool registered = registerScenarios({
    {QStringLiteral("overview-progress-note"), QString(),
        [](QQuickWindow *window, QObject *app) {
            if (!showDamagedNote())
                return false;
            // Moves the pointer into the window beforehand, so that the click is not taken for its
            // entry.
            QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
            if (!click(window, find(currentPage(app), QStringLiteral("levelsButton"))))
                return false;
            const bool shown = waitFor([app] {
                QObject *page = currentPage(app);
                return page && page->objectName() == QStringLiteral("trainingLevelsOverview");
            });
            QTest::qWait(400);
            return shown;
        },
        forgetNote},
    {QStringLiteral("lernstand-waiting"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            if (!holdTwoAnswers())
                return false;
            Navigator::instance().pushPage(QStringLiteral("ProgressPage"));
            return waitFor([app] {
                QObject *page = currentPage(app);
                QObject *waiting = page ? find(page, QStringLiteral("waitingAnswers")) : nullptr;
                return waiting && waiting->property("text").toString().startsWith(QStringLiteral("2 Antworten"));
            }, 20000);
        },
        forgetNote},
});

} // namespace
