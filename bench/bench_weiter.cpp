// From a press of "Weiter" to the next unit on screen, counted in frames:
// the real window and quiz page, answered and pressed by key as a learner
// does. A frame counts as showing the next unit when, at its
// synchronisation, the page's task and progress texts are the new unit's.
// The floor is the next frame. Reports; never fails on a time.
#include "app.h"
#include "navigator.h"
#include "progressservice.h"
#include "report.h"
#include "testsupport.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QElapsedTimer>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using State = TrainingUnitChoicechipScreenState;

namespace {
constexpr int kPresses = 21;
const QString kRoute = QStringLiteral("/level01_02");

} // namespace

class WeiterBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        prepareLikeTheProgram();
        useBuiltDatabase();
    }

    void framesFromWeiterToTheNextUnit() { measure(false); }

    // The same presses with a fresh progress file taking every answer.
    void framesFromWeiterWithTheStoreOn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        useProgressDir(dir.path());
        measure(true);
        QFuture<int> answers = ProgressService::instance().read<int>([](ProgressStore &store) {
            int total = 0;
            for (const DayCount &day : store.answersPerDay(1))
                total += day.answers;
            return total;
        });
        answers.waitForFinished();
        std::printf("(answers recorded in the store: %d)\n\n", answers.result());
        ProgressService::instance().shutdown();
    }

private:
    void measure(bool storeOn)
    {
        // Set while a press waits for its unit; declared before the window,
        // which reports its frames until it is gone.
        int expectedUnit = 0;
        bool syncedUnit = false;
        int frames = 0;
        int framesToUnit = 0;
        double msToUnit = 0;
        QElapsedTimer sincePress;

        QQmlApplicationEngine engine;
        App::prepareEngine(engine);
        engine.load(App::mainUrl());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QObject *stack = nullptr;
        for (QObject *object : window->findChildren<QObject *>())
            if (object->inherits("QQuickStackView"))
                stack = object;
        QVERIFY(stack);

        Navigator::instance().pushNamed(kRoute);
        QQuickItem *page = nullptr;
        State *quiz = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                page = stack->property("currentItem").value<QQuickItem *>();
                quiz = page ? qobject_cast<State *>(page->property("quiz").value<QObject *>()) : nullptr;
                return quiz && quiz->view() == State::View::Unit && !stack->property("busy").toBool();
            },
            20000));
        QQuickItem *task = findItem(page, QStringLiteral("task"));
        QQuickItem *progress = findItem(page, QStringLiteral("progressText"));
        QVERIFY(task && progress);

        connect(window, &QQuickWindow::afterSynchronizing, this, [&] {
            syncedUnit = expectedUnit && quiz->unitNumber() == expectedUnit && !quiz->awaitingUnit()
                && task->isVisible() && task->property("text").toString() == quiz->task()
                && progress->property("text").toString().endsWith(
                    QStringLiteral("G: %1 / %2").arg(expectedUnit).arg(quiz->unitCount()));
        }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [&] {
            if (!expectedUnit || framesToUnit)
                return;
            ++frames;
            if (syncedUnit) {
                framesToUnit = frames;
                msToUnit = sincePress.nsecsElapsed() / 1e6;
            }
        }, Qt::DirectConnection);

        QList<double> counts, times;
        for (int press = 0; press < kPresses; ++press) {
            QTest::keyClick(window, Qt::Key_1);
            QVERIFY2(quiz->hasSelected(), "the key 1 chose no chip");
            // The verdict is on screen before "Weiter" is pressed.
            QTest::qWait(50);

            frames = 0;
            framesToUnit = 0;
            expectedUnit = quiz->unitNumber() + 1;
            sincePress.start();
            QTest::keyClick(window, Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return framesToUnit > 0; }, 10000));
            expectedUnit = 0;
            counts << framesToUnit;
            times << msToUnit;
        }

        // How many presses needed how many frames, e.g. "1 frame ×15, 2 frames ×6".
        QMap<int, int> histogram;
        for (const double count : std::as_const(counts))
            ++histogram[int(count)];
        QStringList spread;
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            spread << QStringLiteral("%1 frame%2 \u00d7%3").arg(it.key()).arg(it.key() == 1 ? "" : "s").arg(it.value());
        std::printf("\n");
        const QString name = storeOn ? QStringLiteral("Weiter to the next unit with the store on")
                                     : QStringLiteral("From \"Weiter\" to the next unit");
        BenchReport::figure(QStringLiteral("%1 of \"%2\" (median of %3 presses: %4; %5 ms to that frame)")
                                .arg(name, kRoute)
                                .arg(kPresses)
                                .arg(spread.join(QStringLiteral(", ")))
                                .arg(BenchReport::median(times), 0, 'f', 1),
                            BenchReport::median(counts), 1, "frames", 1, 0);
        std::printf("\n");
        std::fflush(stdout);
    }
};

QTEST_MAIN(WeiterBench)
#include "bench_weiter.moc"
