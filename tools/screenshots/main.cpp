// Renders every scenario at desktop and phone sizes into PNG files, with the
// renderer the program picks on this machine:
//   kavrelin-screenshots <out dir> [name filter]
// a few of them with the other renderer, into <out dir>/<renderer>/:
//   kavrelin-screenshots --other-renderer <out dir> [name filter]
// and makes the README's small gallery from such a run:
//   kavrelin-screenshots --gallery <screenshot dir> <gallery dir>
#include "app.h"
#include "testsupport.h"
#include "platformservice.h"
#include "randomsource.h"
#include "rendererchoice.h"
#include "scenario.h"
#include "trainingunitchoicechipscreenstate.h"
#include "testprobe.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

namespace {

struct Size
{
    const char *name;
    int width;
    int height;
    PlatformService::Os os;
};

const Size kSizes[] = {
    {"desktop", 1280, 800, PlatformService::Os::Linux},
    {"phone-portrait", 390, 844, PlatformService::Os::Android},
    {"phone-landscape", 844, 390, PlatformService::Os::Android},
};

const char *kWindowQml = R"(
import QtQuick
import QtQuick.Controls
import Kavrelin
ApplicationWindow {
    property alias app: app
    visible: true
    App { id: app; anchors.fill: parent }
}
)";

// The README's gallery: a few pictures that show the app at a glance.
const char *const kGallery[] = {
    "welcome-desktop",
    "overview-desktop",
    "level02_03-wrong-desktop",
    "level01_02-result48-desktop",
    "level04-puzzle-wrong-desktop",
    "level04-puzzle-bravo-desktop",
    "welcome-phone-portrait",
    "level02_03-wrong-phone-portrait",
    "level04-grid-phone-portrait",
    "lernstand-boxes-desktop",
    "exam-result-desktop",
    "level01_02-result46-phone-portrait",
    "today-unit-desktop",
    "lernstand-today-desktop",
    "hearing-card-detail-desktop",
    "hearing-laut-heard-desktop",
    "reading-read-desktop",
    "hearing-laut-seen-phone-portrait",
};

// Enough to compare the renderers: Material controls, chalk text, pictures,
// the overview's table, dialogs and every movement.
const char *const kOtherRendererScenarios[] = {
    "welcome", "welcome-card-detail", "overview", "overview-open-failed", "levelmenu-training",
    "level02_03-wrong", "level01_02-result48", "level04-grid", "level04-puzzle-wrong", "level04-puzzle-bravo",
    "motion-card-flight", "motion-strip-drag", "motion-pulse", "motion-puzzle-drag",
};

bool forOtherRenderer(const QString &name)
{
    for (const char *scenario : kOtherRendererScenarios)
        if (name == QLatin1String(scenario))
            return true;
    return false;
}

// The program's choice, or the other one; returns the renderer's name.
QString chooseRenderer(bool other)
{
    RendererChoice choice = PlatformService::instance().rendererChoice();
    bool software = choice.sceneGraph == RendererChoice::SceneGraph::Software;
    if (other) {
        software = !software;
        choice = {software ? RendererChoice::SceneGraph::Software : RendererChoice::SceneGraph::Default, false,
                  QStringLiteral("Renderer: %1 (the other one, for comparison)").arg(software ? "software" : "default")};
        if (!software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }
    applyRenderer(choice);
    return software ? QStringLiteral("software") : QStringLiteral("opengl");
}

// Small JPEGs keep the repository light; desktop shots 640 wide, phone shots 260.
int writeGallery(const QString &shotDir, const QString &galleryDir)
{
    QDir().mkpath(galleryDir);
    int failures = 0;
    for (const char *name : kGallery) {
        const QString stem = QString::fromLatin1(name);
        const QImage shot(shotDir + QLatin1Char('/') + stem + QStringLiteral(".png"));
        const int width = stem.contains(QStringLiteral("phone")) ? 260 : 640;
        const QString out = galleryDir + QLatin1Char('/') + stem + QStringLiteral(".jpg");
        if (shot.isNull() || !shot.scaledToWidth(width, Qt::SmoothTransformation).save(out, "JPG", 85)) {
            std::fprintf(stderr, "gallery: cannot make %s from %s\n", qPrintable(out), qPrintable(shotDir));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(out));
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

namespace ScreenshotSteps {

bool waitFor(const std::function<bool()> &predicate, int timeoutMs)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

QObject *find(QObject *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems())
            if (QObject *found = find(child, objectName))
                return found;
    }
    for (QObject *child : root->children())
        if (QObject *found = find(child, objectName))
            return found;
    return nullptr;
}

bool click(QQuickWindow *window, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !item->isVisible())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

QObject *currentPage(QObject *app)
{
    auto *stack = app->property("stack").value<QObject *>();
    return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
}

TrainingUnitChoicechipScreenState *quizOf(QObject *app)
{
    QObject *page = currentPage(app);
    return page ? page->property("quiz").value<TrainingUnitChoicechipScreenState *>() : nullptr;
}

bool unitShown(QObject *app)
{
    using State = TrainingUnitChoicechipScreenState;
    return waitFor([&] {
        State *quiz = quizOf(app);
        return quiz && quiz->view() == State::View::Unit && !quiz->awaitingUnit();
    });
}

} // namespace ScreenshotSteps

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.value(1) == QStringLiteral("--gallery"))
        return writeGallery(args.value(2), args.value(3));
    const bool otherRenderer = args.value(1) == QStringLiteral("--other-renderer");
    const QString renderer = chooseRenderer(otherRenderer);
    App::prepareStyle();
    App::loadFonts();
    const int first = otherRenderer ? 2 : 1;
    QString outDir = args.value(first, QStringLiteral("screenshots"));
    if (otherRenderer)
        outDir += QLatin1Char('/') + renderer;
    const QString filter = args.value(first + 1);
    QDir().mkpath(outDir);
    TestSupport::fakePlatform().setExecutableDir(QStringLiteral(KAVRELIN_BUILD_DIR));

    int failures = 0;
    for (const Scenario &scenario : allScenarios()) {
        if ((!filter.isEmpty() && !scenario.name.contains(filter)) || (otherRenderer && !forOtherRenderer(scenario.name)))
            continue;
        for (const Size &size : kSizes) {
            TestSupport::fakePlatform().setOs(size.os);
            // The same cards, choices and orders in every run, so two runs
            // can be compared byte by byte.
            RandomSource::seed(1);
            QQmlEngine engine;
            App::prepareEngine(engine);
            QQmlComponent component(&engine);
            component.setData(kWindowQml, QUrl(QStringLiteral("qrc:/screenshots/Window.qml")));
            std::unique_ptr<QObject> root(component.create());
            auto *window = qobject_cast<QQuickWindow *>(root.get());
            if (!window) {
                std::fprintf(stderr, "cannot create window: %s\n", qPrintable(component.errorString()));
                return 1;
            }
            window->resize(size.width, size.height);
            QObject *app = root->property("app").value<QObject *>();
            if (!QTest::qWaitForWindowExposed(window))
                std::fprintf(stderr, "%s: window not exposed, the shot may be blank\n", qPrintable(scenario.name));
            if (!scenario.route.isEmpty())
                QMetaObject::invokeMethod(app, "routes", Q_ARG(QString, scenario.route));
            // The page transition; a loaded machine may take longer.
            QTest::qWait(450);
            auto *stack = app->property("stack").value<QObject *>();
            if (stack && !QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 10000))
                std::fprintf(stderr, "%s: the page still slides in after 10 s\n", qPrintable(scenario.name));
            bool ok = true;
            if (scenario.prepare)
                ok = scenario.prepare(window, app);
            // A page a scenario pushed is shown once it has slid in; one
            // still sliding after 10 s did not reach its state.
            if (stack)
                ok = QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 10000) && ok;
            QTest::qWait(150);
            const QString file = QStringLiteral("%1/%2-%3.png").arg(outDir, scenario.name, QLatin1String(size.name));
            if (!ok) {
                std::fprintf(stderr, "scenario %s did not reach its state at %s\n", qPrintable(scenario.name), size.name);
                ++failures;
            }
            window->grabWindow().save(file);
            std::printf("%s\n", qPrintable(file));
            if (scenario.finish)
                scenario.finish();
            // A drag may still hold the button.
            if (QGuiApplication::mouseButtons() & Qt::LeftButton)
                QTest::mouseRelease(window, Qt::LeftButton);
        }
    }
    return failures == 0 ? 0 : 1;
}
