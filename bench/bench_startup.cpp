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
#include "probe.h"
#include "report.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {
constexpr int kRuns = 9;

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
               median(welcomeMs), median(floorMs), "ms", 1.3);
        figure(QStringLiteral("  CPU time of all threads until that frame (median of %1)").arg(kRuns),
               median(welcomeCpuMs), median(floorCpuMs), "ms", 1.3);
        figure(QStringLiteral("  check: build/kavrelin-trainer itself, first frame by Qt's render-loop log (median of %1)")
                   .arg(kRuns),
               median(programMs), median(floorMs), "ms", 1.3);
        figure(QStringLiteral("Peak memory with the first unit of \"/level01_02\" on screen (median of %1)").arg(kRuns),
               median(quizMib), median(floorMib), "MiB", 1.5);
        figure(QStringLiteral("  before, at the first frame of \"/\" (median of %1)").arg(kRuns), median(welcomeMib),
               median(floorMib), "MiB", 1.5);
        std::printf("\n");
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(StartupBench)
#include "bench_startup.moc"
