// A long session through the real window: quizzes and puzzles played page
// by page as a learner plays them, while the resident memory is sampled.
// Pages, units, chips and dialogs come and go thousands of times; anything
// that one of them leaves behind shows up as growth between the reading
// after the warm-up and the one at the end.
//
// A round is two quizzes and one puzzle, played in blocks of ten rounds.
// ctest plays the short default of 20 rounds; `make soak` sets
// KAVRELIN_SOAK_ROUNDS=100 for 200 quizzes and 100 puzzles.
#include "app.h"
#include "navigator.h"
#include "puzzlestate.h"
#include "routetable.h"
#include "testprobe.h"
#include "testsupport.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace TestSupport;
using Quiz = TrainingUnitChoicechipScreenState;

namespace {

constexpr int kDefaultRounds = 20;
// The first block is the warm-up: caches, fonts, compiled QML, the database.
constexpr int kBlockRounds = 10;
// Allocator noise and Qt's caches filling up stay well below both.
constexpr qint64 kAllowedGrowthKiB = 8 * 1024;
constexpr double kAllowedGrowthShare = 0.10;

const QStringList kQuizRoutes = {
    QStringLiteral("/level01_01"), QStringLiteral("/level01_02"), QStringLiteral("/level01_03"),
    QStringLiteral("/level01_04"), QStringLiteral("/level02_01"), QStringLiteral("/level02_02"),
    QStringLiteral("/level02_03"), QStringLiteral("/level02_04"), QStringLiteral("/level02_05"),
    QStringLiteral("/level02_06"), QStringLiteral("/level03_01"), QStringLiteral("/level03_02"),
    QStringLiteral("/level03_03"), QStringLiteral("/level03_04"),
};

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

int roundsWanted()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("KAVRELIN_SOAK_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : kDefaultRounds;
}

// Waits without QTest::qWaitFor's 10 ms naps, which would add up to minutes
// over ten thousand units. The timer only guarantees a wake-up.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer wakeUp;
    wakeUp.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

struct Sample
{
    QString label;
    int quizzes;
    int puzzles;
    qint64 kib;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // One row per block of rounds, so no row comes near QtTest's time limit
    // per function; each ends with a reading.
    void play_data();
    void play();
    void memoryStaysFlat();

private:
    QQuickItem *page() const { return m_stack->property("currentItem").value<QQuickItem *>(); }
    int depth() const { return m_stack->property("depth").toInt(); }
    bool idle() const { return !m_stack->property("busy").toBool(); }
    bool atDepth(int wanted) const { return depth() == wanted && idle() && page(); }

    // Waits until a frame was drawn after this call: what the learner sees.
    bool rendered();
    // A real mouse click where the item is on screen; an item scrolled out
    // of the window is pressed the way its shortcut would.
    void click(QQuickItem *item);
    void drag(QQuickItem *from, QQuickItem *onto);
    qint64 settledKiB();
    void sample(const QString &label);

    bool playQuiz(const QString &route, int number);
    bool playPuzzle(const QString &letter);

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QObject *m_stack = nullptr;
    int m_frames = 0;
    int m_quizzes = 0;
    int m_puzzles = 0;
    int m_scriptedClicks = 0;
    qint64 m_quizMs = 0;
    qint64 m_puzzleMs = 0;
    bool m_broken = false;
    QList<Sample> m_samples;
};

void SoakTest::initTestCase()
{
    QLoggingCategory::setFilterRules(quietInfoLines);
    useBuiltDatabase();
    App::prepareStyle();
    App::loadFonts();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    App::prepareEngine(*m_engine);
    m_engine->load(App::mainUrl());
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    connect(m_window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; });
    for (QObject *object : m_window->findChildren<QObject *>())
        if (object->inherits("QQuickStackView"))
            m_stack = object;
    QVERIFY(m_stack);
    QVERIFY(waitUntil([this] { return atDepth(1); }));
    // The pages are opened through the same Navigator the pages use.
    QCOMPARE(m_engine->singletonInstance<Navigator *>(qmlTypeId("Kavrelin", 1, 0, "Navigator")), &Navigator::instance());
}

void SoakTest::cleanupTestCase()
{
    m_engine.reset();
    setContentDatabase(nullptr);
}

bool SoakTest::rendered()
{
    const int before = m_frames;
    m_window->update();
    return waitUntil([&] { return m_frames > before; });
}

void SoakTest::click(QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (item->isVisible() && QRectF(QPointF(0, 0), m_window->size()).contains(centre)) {
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    } else {
        ++m_scriptedClicks;
        QMetaObject::invokeMethod(item, "clicked");
    }
}

// Press, move with the button held, release: the page's own drag path from
// the chip's DragHandler through the DropArea into the field's state.
void SoakTest::drag(QQuickItem *from, QQuickItem *onto)
{
    const QPointF start = from->mapToScene(QPointF(from->width() / 2, from->height() / 2));
    const QPointF end = onto->mapToScene(QPointF(onto->width() / 2, onto->height() / 2));
    QTest::mousePress(m_window, Qt::LeftButton, {}, start.toPoint());
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(m_window, (start + (end - start) * step / steps).toPoint());
        // The drop area hears of the moving copy through posted events.
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, end.toPoint());
}

qint64 SoakTest::settledKiB()
{
    // Whatever only waits for the garbage collector or a deleteLater is not
    // a leak; what the allocator keeps cached is not one either.
    for (int pass = 0; pass < 3; ++pass) {
        m_engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return residentKiB();
}

void SoakTest::sample(const QString &label)
{
    const Sample sample {label, m_quizzes, m_puzzles, settledKiB()};
    m_samples << sample;
    std::printf("soak: %-8s quizzes %3d  puzzles %3d  VmRSS %7lld KiB\n", qPrintable(sample.label), sample.quizzes,
                sample.puzzles, static_cast<long long>(sample.kib));
    std::fflush(stdout);
}

// Opens the quiz on top of the first page, answers all its units by clicking
// chips and "Weiter" (every sixth one wrong, so the pulse runs too), and
// leaves through the result's way back.
bool SoakTest::playQuiz(const QString &route, int number)
{
    Navigator::instance().pushNamed(route);
    if (!waitUntil([this] { return atDepth(2); }))
        return false;
    auto *quiz = page()->property("quiz").value<Quiz *>();
    if (!quiz || !waitUntil([&] { return quiz->view() == Quiz::View::Unit; }, 20000))
        return false;
    const int units = quiz->unitCount();
    for (int unit = 1; unit <= units; ++unit) {
        const bool wrong = (number + unit) % 6 == 0;
        QQuickItem *chip = nullptr;
        const auto unitShown = [&] {
            if (quiz->view() != Quiz::View::Unit || quiz->unitNumber() != unit || quiz->awaitingUnit())
                return false;
            QString answer = TestProbe::rightAnswer(*quiz);
            if (wrong)
                for (const QString &title : quiz->choiceTitles())
                    if (title != TestProbe::rightAnswer(*quiz))
                        answer = title;
            chip = findItem(page(), [&](QQuickItem *item) {
                return item->objectName() == QLatin1String("choiceChip") && item->property("text").toString() == answer
                    && item->width() > 0;
            });
            return chip != nullptr;
        };
        if (!waitUntil(unitShown) || !rendered()) {
            qWarning("%s: unit %d did not show", qPrintable(route), unit);
            return false;
        }
        click(chip);
        if (!quiz->hasSelected())
            return false;
        QQuickItem *weiter = findItem(page(), QStringLiteral("weiterButton"));
        if (!weiter || !waitUntil([&] { return weiter->isEnabled(); }))
            return false;
        click(weiter);
    }
    QQuickItem *back = nullptr;
    if (!waitUntil([&] {
            return quiz->view() == Quiz::View::Result
                && (back = findItem(page(), QStringLiteral("backToOverview"))) != nullptr;
        })
        || !rendered())
        return false;
    click(back);
    if (!waitUntil([this] { return atDepth(1); }))
        return false;
    ++m_quizzes;
    return true;
}

// Opens the letter grid, picks the letter, drags the right chip of every
// asked aspect into the field, closes "Bravo" and goes back twice.
bool SoakTest::playPuzzle(const QString &letter)
{
    Navigator::instance().pushNamed(QStringLiteral("/level04"));
    if (!waitUntil([this] { return atDepth(2) && page()->property("gridLabels").toStringList().size() == 28; }))
        return false;
    QQuickItem *grid = page();
    QQuickItem *cell = findItem(findItem(grid, QStringLiteral("letterGrid")),
                                [&](QQuickItem *item) { return item->property("label").toString() == letter; });
    if (!cell || !rendered())
        return false;
    click(cell);
    PuzzleState *state = nullptr;
    QQuickItem *board = nullptr;
    if (!waitUntil([&] {
            if (!atDepth(3))
                return false;
            state = page()->property("puzzleState").value<PuzzleState *>();
            board = page()->property("board").value<QQuickItem *>();
            return state && state->isLoaded() && board;
        }))
        return false;
    QQuickItem *puzzle = page();
    QQuickItem *field = findItem(puzzle, QStringLiteral("dropBlock"));
    QQuickItem *step = findItem(puzzle, QStringLiteral("btn2"));
    auto *strip = board->property("strip").value<QQuickItem *>();
    if (!field || !step || !strip)
        return false;

    for (int aspect = 0; aspect < state->aspectCount(); ++aspect) {
        if (state->aspectIndex() != aspect)
            return false;
        const int index = state->choices()->indexOfValue(TestProbe::rightValue(*state));
        QQuickItem *chip = nullptr;
        // ListView.Center
        QMetaObject::invokeMethod(strip, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
        if (index < 0 || !waitUntil([&] {
                QMetaObject::invokeMethod(strip, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, chip), Q_ARG(int, index));
                return chip != nullptr;
            })
            || !rendered())
            return false;
        drag(chip, field);
        if (!waitUntil([&] { return state->checkNextButtonEnable() || state->puzzleSolved(); })) {
            qWarning("puzzle %s: the drop of aspect %d was not taken", qPrintable(letter), aspect);
            return false;
        }
        if (aspect < state->aspectCount() - 1) {
            if (!waitUntil([&] { return step->isEnabled(); }))
                return false;
            click(step);
        }
    }

    QObject *dialog = puzzle->property("feedbackDialog").value<QObject *>();
    if (!dialog || !waitUntil([&] { return dialog->property("opened").toBool(); }) || !rendered())
        return false;
    QQuickItem *close = findItem(dialog->property("contentItem").value<QQuickItem *>(), QStringLiteral("closeFeedback"));
    if (!close)
        return false;
    click(close);
    if (!waitUntil([&] { return !dialog->property("visible").toBool(); }))
        return false;
    click(step);
    if (!waitUntil([&] { return atDepth(2) && page() == grid; }))
        return false;
    QQuickItem *back = findItem(grid, [](QQuickItem *item) {
        return item->isVisible() && QByteArray(item->metaObject()->className()).startsWith("BackButton");
    });
    if (!back)
        return false;
    click(back);
    if (!waitUntil([this] { return atDepth(1); }))
        return false;
    ++m_puzzles;
    return true;
}

void SoakTest::play_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    const int rounds = roundsWanted();
    for (int first = 1; first <= rounds; first += kBlockRounds) {
        const int last = qMin(first + kBlockRounds - 1, rounds);
        QTest::addRow("rounds %d-%d", first, last) << first << last;
    }
}

void SoakTest::play()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QVERIFY2(!m_broken, "an earlier block failed");
    if (m_samples.isEmpty())
        sample(QStringLiteral("start"));
    m_broken = true;
    const QString letters = RouteTable::puzzleLetters;
    for (int round = first; round <= last; ++round) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 2; ++i) {
            const int number = 2 * (round - 1) + i;
            const QString route = kQuizRoutes[number % kQuizRoutes.size()];
            QVERIFY2(playQuiz(route, number), qPrintable(QStringLiteral("quiz %1 (%2)").arg(number + 1).arg(route)));
        }
        m_quizMs += clock.restart();
        const QString letter = letters.mid((round - 1) % letters.size(), 1);
        QVERIFY2(playPuzzle(letter), qPrintable(QStringLiteral("puzzle %1 (%2)").arg(round).arg(letter)));
        m_puzzleMs += clock.elapsed();
    }
    m_broken = false;
    sample(last == kBlockRounds ? QStringLiteral("warm-up") : last == roundsWanted() ? QStringLiteral("end")
                                                                                      : QStringLiteral("sample"));
}

void SoakTest::memoryStaysFlat()
{
    std::printf("soak: %d quizzes in %.1f s, %d puzzles in %.1f s, %d frames; %d clicks scripted (off screen)\n",
                m_quizzes, m_quizMs / 1000.0, m_puzzles, m_puzzleMs / 1000.0, m_frames, m_scriptedClicks);
    QVERIFY2(!m_broken, "the session did not finish");
    if (m_samples.size() < 3)
        QSKIP("too few rounds to get past the warm-up");
    // A leak only ever raises the readings, so the lowest one from the
    // warm-up on is the level to compare with, even if the warm-up reading
    // caught a passing peak.
    qint64 baseKiB = m_samples[1].kib;
    for (qsizetype i = 2; i < m_samples.size(); ++i)
        baseKiB = qMin(baseKiB, m_samples[i].kib);
    const auto tooMuch = [&](qint64 kib) {
        const qint64 growth = kib - baseKiB;
        return growth > kAllowedGrowthKiB && growth > kAllowedGrowthShare * baseKiB;
    };
    // Likewise a high end reading is read again after quiet pauses: a peak
    // passes, a leak stays.
    qint64 endKiB = m_samples.last().kib;
    for (int again = 0; again < 5 && tooMuch(endKiB); ++again) {
        QTest::qWait(1000);
        const qint64 kib = settledKiB();
        std::printf("soak: end read again: %lld KiB\n", static_cast<long long>(kib));
        endKiB = qMin(endKiB, kib);
    }
    const qint64 growth = endKiB - baseKiB;
    std::printf("soak: base %lld KiB (warm-up %lld KiB), end %lld KiB, growth %+lld KiB (%+.1f %%)\n",
                static_cast<long long>(baseKiB), static_cast<long long>(m_samples[1].kib),
                static_cast<long long>(endKiB), static_cast<long long>(growth), 100.0 * growth / baseKiB);
    std::fflush(stdout);
    QVERIFY(baseKiB > 0);
    QVERIFY2(!tooMuch(endKiB), qPrintable(QStringLiteral("resident memory grew by %1 KiB after the warm-up").arg(growth)));
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
