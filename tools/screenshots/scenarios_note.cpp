// The note about the learner's saved progress, over the levels overview:
// it takes its own room above the page.
#include "progressservice.h"
#include "progressstore.h"
#include "scenario.h"
#include "testsupport.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using namespace ScreenshotSteps;

std::unique_ptr<QTemporaryDir> g_folder;
std::optional<QString> g_previousDir;

// A damaged progress file in a folder of its own: the first write sets it
// aside and says so.
bool showDamagedNote()
{
    ProgressService &progress = ProgressService::instance();
    progress.shutdown();
    g_folder = std::make_unique<QTemporaryDir>();
    QFile damaged(g_folder->filePath(ProgressStore::kFileName));
    if (!damaged.open(QIODevice::WriteOnly))
        return false;
    damaged.write(QByteArray("kaputt ").repeated(1000));
    damaged.close();
    FakePlatform &platform = TestSupport::fakePlatform();
    g_previousDir = platform.progressDir();
    platform.setProgressDir(g_folder->path());
    QFuture<void> done = progress.write([](ProgressStore &store) { store.setOption(QStringLiteral("probe"), QStringLiteral("1")); });
    return waitFor([&] { return done.isFinished() && !progress.note().isEmpty(); });
}

void forgetNote()
{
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
});

} // namespace
