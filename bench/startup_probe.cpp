// Our program's start-up for bench_startup, stopped at a frame. Runs the
// same start-up functions as main.cpp, then prints the moment of the frame
// and the peak memory and ends:
//   startup_probe          the first frame that shows the welcome page
//   startup_probe quiz     opens "/level01_02" from there and stops at the
//                          first frame that shows its first unit
// A program of its own, so the shipped one needs no switch for this.
#include "app.h"
#include "navigator.h"
#include "hostplatform.h"
#include "probe.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QObject *currentPage(QObject *stack)
{
    return stack->property("currentItem").value<QObject *>();
}

bool showsWelcome(QObject *stack)
{
    const QObject *page = currentPage(stack);
    return page && page->objectName() == QLatin1String("welcomeScreen");
}

bool showsFirstUnit(QObject *stack)
{
    const QObject *page = currentPage(stack);
    const auto *quiz
        = page ? qobject_cast<TrainingUnitChoicechipScreenState *>(page->property("quiz").value<QObject *>()) : nullptr;
    return quiz && quiz->view() == TrainingUnitChoicechipScreenState::View::Unit
        && !stack->property("busy").toBool();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool quiz = argc > 1 && qstrcmp(argv[1], "quiz") == 0;
    // The probe lives in bench/; database and lib/ are those of the program
    // in the build tree, as if it had been started.
    static HostPlatform platform(QStringLiteral(KAVRELIN_BUILD_DIR));
    PlatformService::use(&platform);

    App::registerPlatformServices();

    QGuiApplication app(argc, argv);
    App::prepareApplication();

    QQmlApplicationEngine engine;
    App::loadMainWindow(engine);

    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    QObject *stack = nullptr;
    if (window)
        for (QObject *object : window->findChildren<QObject *>())
            if (object->inherits("QQuickStackView"))
                stack = object;
    if (!stack)
        Probe::failAndExit("startup_probe: no window with a page stack");

    bool quizRequested = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!quiz) {
            if (showsWelcome(stack))
                Probe::reportAndExit();
            return;
        }
        if (!quizRequested && showsWelcome(stack)) {
            quizRequested = true;
            // As a menu entry asks for it, once the frame is out.
            QMetaObject::invokeMethod(
                &app, [] { Navigator::instance().pushNamed(QStringLiteral("/level01_02")); }, Qt::QueuedConnection);
        } else if (quizRequested && showsFirstUnit(stack)) {
            Probe::reportAndExit();
        }
    });
    return app.exec();
}
