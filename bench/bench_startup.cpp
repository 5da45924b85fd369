// Cold start and peak memory of our program next to the floor, a minimal Qt
// Quick Controls window built in the same tree. Every run is a fresh
// process; the programs take turns, so a busy moment of the shared machine
// hits both. Reports medians and their ratio; never fails on a time.
//
// startup_probe runs the program's start-up (see there) and stops at the
// first frame of the welcome page, or after opening a quiz at the first
// frame of its first unit; minimal_window stops at its first frame. As a
// check that the probe starts like the program, the installed-layout
// program build/kavrelin-trainer itself is timed too, to the first frame
// Qt's render loop logs (its welcome page is pushed while the window loads,
// so that frame shows it); the bench reads that line and ends the process.
//
// Under Xvfb (xcb, as on a desktop without a GPU) the program itself and the
// minimal window, each with the renderer the program picks on this machine,
// are watched from outside: when the X server maps the window, when the
// process goes idle and its peak memory by then. The same once more with
// the other renderer, for comparison.
#include "probe.h"
#include "hostplatform.h"
#include "rendererchoice.h"
#include "report.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <poll.h>

#include <cstdlib>

#ifdef KAVRELIN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {
constexpr int kRuns = 9;
constexpr int kXvfbRuns = 7;

struct Sample
{
    double startMs = 0; // from just before the process was started to the frame
    double cpuMs = 0; // CPU time of the process until the frame
    double peakMib = 0;
};

QString helper(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

QProcessEnvironment environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Runs one helper to its frame; an empty optional and the reason when it
// did not get there.
std::optional<Sample> runOnce(const QString &program, const QStringList &arguments, QString *failure)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setProgram(program);
    process.setArguments(arguments);

    const long long started = Probe::nowNs();
    process.start();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        *failure = program + QStringLiteral(" did not reach its frame within 60 s");
        return std::nullopt;
    }
    static const QRegularExpression line(QStringLiteral("frame_ns=(\\d+) cpu_ns=(\\d+) hwm_kib=(\\d+)"));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (process.exitCode() != 0 || !match.hasMatch()) {
        *failure = program + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
        return std::nullopt;
    }
    return Sample{(match.captured(1).toLongLong() - started) / 1e6, match.captured(2).toLongLong() / 1e6,
                  match.captured(3).toLongLong() / 1024.0};
}

// Starts the program itself with Qt's render-loop timing log on and returns
// the milliseconds until its first frame, by the monotonic time stamp Qt
// writes on that log line (not by when the line arrives here: on a busy
// machine this process may wake up late); then ends it.
std::optional<double> runProgramOnce(const QString &program, QString *failure)
{
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{category}: %{message}"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setReadChannel(QProcess::StandardError);

    const long long started = Probe::nowNs();
    process.start();
    QByteArray seen;
    std::optional<double> ms;
    static const QRegularExpression frameLine(
        QStringLiteral("(?:^|\\n)\\s*(\\d+\\.\\d+) qt\\.scenegraph\\.time\\.renderloop: Frame rendered"));
    while (!ms && process.waitForReadyRead(60000)) {
        seen += process.readAllStandardError();
        // "%{time boot}" is seconds on the same monotonic clock, to the millisecond.
        const QRegularExpressionMatch frame = frameLine.match(QString::fromUtf8(seen));
        if (frame.hasMatch())
            ms = frame.captured(1).toDouble() * 1000.0 - started / 1e6;
    }
    process.kill();
    process.waitForFinished();
    if (!ms)
        *failure = program + QStringLiteral(" rendered no frame: ") + QString::fromUtf8(seen);
    return ms;
}

// CPU time of all threads of a running process so far, from the scheduler's
// figures in nanoseconds; -1 once the process is gone.
long long cpuNsOf(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    long long sum = 0;
    for (const QString &thread : threads) {
        QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            sum += schedstat.readLine().split(' ').value(0).toLongLong();
    }
    return sum;
}

// VmHWM of a running process, in KiB; -1 when it cannot be read.
long peakKibOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct XSample
{
    double mappedMs = 0; // from just before the start until the X server mapped its window
    double idleMs = 0; // until its last CPU use before a quiet spell
    double peakMib = 0; // VmHWM once idle
};

#ifdef KAVRELIN_HAVE_XCB
// A private X server for the runs, and a connection that sees every window
// mapped on it.
class XServer
{
public:
    XServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_server.setProgram(xvfb);
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.start();
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000))
            number += m_server.readAllStandardOutput();
        if (!number.contains('\n'))
            return;
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        m_connection = xcb_connect(qPrintable(m_display), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ready = true;
    }
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    bool ready() const { return m_ready; }
    QString display() const { return m_display; }

    // True when a window was mapped since the last call; waits up to
    // timeoutMs for an event.
    bool windowMapped(int timeoutMs)
    {
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&fd, 1, timeoutMs);
        bool mapped = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            mapped = mapped || (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        return mapped;
    }

private:
    QProcess m_server;
    QString m_display;
    xcb_connection_t *m_connection = nullptr;
    bool m_ready = false;
};

// Starts a program on the X server and watches it until it has mapped its
// window and then used less than 1 ms of CPU in 300 ms; then ends it.
std::optional<XSample> runOnX(XServer &x, const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &env, QString *failure)
{
    constexpr long long kQuietNs = 300'000'000;
    constexpr long long kCpuNoiseNs = 1'000'000;
    x.windowMapped(0); // forget the windows of earlier runs
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const long long started = Probe::nowNs();
    process.start();
    if (!process.waitForStarted(10000)) {
        *failure = program + QStringLiteral(" did not start");
        return std::nullopt;
    }
    const qint64 pid = process.processId();
    long long mapped = -1, lastUse = started, cpuAtLastUse = 0;
    std::optional<XSample> sample;
    while (!sample) {
        const bool justMapped = x.windowMapped(5);
        const long long now = Probe::nowNs();
        if (justMapped && mapped < 0)
            mapped = now;
        const long long cpu = cpuNsOf(pid);
        if (cpu < 0) {
            *failure = program + QStringLiteral(" ended before it went idle");
            break;
        }
        if (cpu - cpuAtLastUse > kCpuNoiseNs) {
            cpuAtLastUse = cpu;
            lastUse = now;
        }
        if (mapped >= 0 && now - lastUse > kQuietNs) {
            sample = XSample{(mapped - started) / 1e6, (lastUse - started) / 1e6, peakKibOf(pid) / 1024.0};
        } else if (now - started > 30'000'000'000LL) {
            *failure = program + QStringLiteral(" did not map a window and go idle within 30 s");
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return sample;
}
#endif
} // namespace

class StartupBench : public QObject
{
    Q_OBJECT

private slots:
    void startAndPeakMemoryAgainstMinimalWindow()
    {
        const QString minimal = helper(QStringLiteral("minimal_window"));
        const QString probe = helper(QStringLiteral("startup_probe"));
        const QString program = QStringLiteral(KAVRELIN_BUILD_DIR "/kavrelin-trainer");
        QList<double> floorMs, welcomeMs, programMs, floorCpuMs, welcomeCpuMs, floorMib, welcomeMib, quizMib;
        QString failure;
        // The first round only brings the files into the page cache.
        for (int run = 0; run <= kRuns; ++run) {
            const auto floor = runOnce(minimal, {}, &failure);
            QVERIFY2(floor, qPrintable(failure));
            const auto welcome = runOnce(probe, {}, &failure);
            QVERIFY2(welcome, qPrintable(failure));
            const auto itself = runProgramOnce(program, &failure);
            QVERIFY2(itself, qPrintable(failure));
            const auto quiz = runOnce(probe, {QStringLiteral("quiz")}, &failure);
            QVERIFY2(quiz, qPrintable(failure));
            if (run == 0)
                continue;
            floorMs << floor->startMs;
            floorMib << floor->peakMib;
            welcomeMs << welcome->startMs;
            programMs << *itself;
            floorCpuMs << floor->cpuMs;
            welcomeCpuMs << welcome->cpuMs;
            welcomeMib << welcome->peakMib;
            quizMib << quiz->peakMib;
        }

        using namespace BenchReport;
        std::printf("\n");
        figure(QStringLiteral("Start-up to the first frame of \"/\" (median of %1 fresh processes)").arg(kRuns),
               median(welcomeMs), median(floorMs), "ms", 1.25);
        figure(QStringLiteral("  CPU time of all threads until that frame (median of %1)").arg(kRuns),
               median(welcomeCpuMs), median(floorCpuMs), "ms", 1.4);
        figure(QStringLiteral("  check: build/kavrelin-trainer itself, first frame by Qt's render-loop log (median of %1)")
                   .arg(kRuns),
               median(programMs), median(floorMs), "ms", 1.25);
        figure(QStringLiteral("Peak memory with the first unit of \"/level01_02\" on screen (median of %1)").arg(kRuns),
               median(quizMib), median(floorMib), "MiB", 1.5);
        figure(QStringLiteral("  before, at the first frame of \"/\" (median of %1)").arg(kRuns), median(welcomeMib),
               median(floorMib), "MiB", 1.5);
        std::printf("\n");
        std::fflush(stdout);
    }

    // The program itself and the minimal window, both on one Xvfb with the
    // renderer the program picks here, in turns; then both with the other one.
    void xvfbStartAgainstMinimalWindow()
    {
#ifndef KAVRELIN_HAVE_XCB
        QSKIP("built without libxcb");
#else
        XServer x;
        if (!x.ready())
            QSKIP("no Xvfb to start");
        QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
        base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        base.insert(QStringLiteral("DISPLAY"), x.display());
        // The program's own decision, as it makes it at start-up.
        const RendererChoice picked = HostPlatform().rendererChoice();
        const bool software = picked.sceneGraph == RendererChoice::SceneGraph::Software;
        std::printf("\n%s\n", qPrintable(picked.description));

        const QString minimal = helper(QStringLiteral("minimal_window"));
        const QString program = QStringLiteral(KAVRELIN_BUILD_DIR "/kavrelin-trainer");
        for (const bool other : {false, true}) {
            const bool softwareHere = software != other;
            const QString renderer = softwareHere ? QStringLiteral("software") : QStringLiteral("OpenGL");
            // The minimal window is told; the program is told only when it
            // must not follow its own choice.
            QProcessEnvironment floorEnv = base, programEnv = base;
            floorEnv.insert(QStringLiteral("QT_QUICK_BACKEND"), softwareHere ? "software" : "");
            if (other)
                programEnv.insert(softwareHere ? "QT_QUICK_BACKEND" : "QSG_RHI_BACKEND",
                                  softwareHere ? "software" : "opengl");
            QList<double> floorMapped, floorIdle, floorMib, programMapped, programIdle, programMib;
            QString failure;
            for (int run = 0; run <= kXvfbRuns; ++run) {
                const auto floor = runOnX(x, minimal, {QStringLiteral("stay")}, floorEnv, &failure);
                QVERIFY2(floor, qPrintable(failure));
                const auto itself = runOnX(x, program, {}, programEnv, &failure);
                QVERIFY2(itself, qPrintable(failure));
                if (run == 0)
                    continue;
                floorMapped << floor->mappedMs;
                floorIdle << floor->idleMs;
                floorMib << floor->peakMib;
                programMapped << itself->mappedMs;
                programIdle << itself->idleMs;
                programMib << itself->peakMib;
            }
            using namespace BenchReport;
            const QString what = other ? QStringLiteral("for comparison, the other renderer (%1)").arg(renderer)
                                       : QStringLiteral("renderer %1").arg(renderer);
            std::printf("\n");
            figure(QStringLiteral("Xvfb, %1: window mapped (median of %2 fresh processes)").arg(what).arg(kXvfbRuns),
                   median(programMapped), median(floorMapped), "ms", 1.3);
            figure(QStringLiteral("  idle (last CPU use before 300 ms without)"), median(programIdle),
                   median(floorIdle), "ms", 1.3);
            figure(QStringLiteral("  peak memory once idle"), median(programMib), median(floorMib), "MiB", 1.3);
        }
        std::printf("\n");
        std::fflush(stdout);
#endif
    }
};

QTEST_GUILESS_MAIN(StartupBench)
#include "bench_startup.moc"
