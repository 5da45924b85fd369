// Hearing a letter: what the first speaker costs (Qt Multimedia mapped on a
// worker, the output created on the UI thread) and the time from a press to
// sound at a sink, against the same file played by paplay with nothing else
// running. Both measured at a null sink of a PulseAudio started here, as
// the first loud sample read back from its monitor. Reports; never fails.
#include "report.h"
#include "soundfiles.h"
#include "soundplayer.h"
#include "soundserver.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {
constexpr int kRuns = 9;
constexpr float kThreshold = 0.02f;

QString soundsFolder()
{
    return QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/sounds");
}

bool multimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}
} // namespace

class SoundBench : public QObject
{
    Q_OBJECT

    TestSoundServer m_server;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(TestSupport::quietInfoLines);
        TestSupport::prepareLikeTheProgram();
        QString failure;
        if (!m_server.start(&failure))
            QSKIP(qPrintable(failure));
        if (!QFile::exists(QDir(soundsFolder()).filePath(SoundFiles::letterFile(QChar(0x05D0)))))
            QSKIP("no recordings in this build");
        qputenv("PULSE_SERVER", m_server.address().toUtf8());
    }

    void timeToSound()
    {
        const QString letter = QStringLiteral("א");
        const QString file = QDir(soundsFolder()).filePath(SoundFiles::letterFile(letter.front()));
        SoundPlayer player(soundsFolder(), SoundPlayer::pluginLoader());

        // The first speaker shown: how long until it can play, and the
        // longest the UI thread stood still meanwhile.
        const bool mappedBefore = multimediaMapped();
        QElapsedTimer loading;
        loading.start();
        qint64 lastTick = 0;
        qint64 longestStall = 0;
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&] {
            longestStall = std::max(longestStall, loading.elapsed() - lastTick);
            lastTick = loading.elapsed();
        });
        ticker.start();
        player.want();
        QTRY_VERIFY_WITH_TIMEOUT(player.state() != SoundPlayer::State::Loading, 10000);
        const double loadMs = loading.nsecsElapsed() / 1e6;
        longestStall = std::max(longestStall, loading.elapsed() - lastTick);
        ticker.stop();
        QCOMPARE(player.state(), SoundPlayer::State::Ready);
        std::printf("Qt Multimedia mapped at start-up: %s; after the first speaker: %s\n", mappedBefore ? "yes" : "no",
                    multimediaMapped() ? "yes" : "no");
        std::printf("first speaker: ready to play after %.1f ms, UI thread still for at most %lld ms\n", loadMs,
                    longestStall);
        player.prepare(letter);
        QTest::qWait(500);

        SinkRecorder recorder(m_server.address());
        QVERIFY(recorder.start());
        QList<double> ours;
        QList<double> paplay;
        for (int run = 0; run < kRuns; ++run) {
            QVERIFY(recorder.waitForQuiet(300, 10000));
            QElapsedTimer pressed;
            pressed.start();
            player.play(letter);
            const double ms = recorder.msUntilSound(pressed, kThreshold, 3000);
            if (ms >= 0)
                ours << ms;

            QVERIFY(recorder.waitForQuiet(300, 10000));
            QProcess alone;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PULSE_SERVER"), m_server.address());
            alone.setProcessEnvironment(env);
            QElapsedTimer started;
            started.start();
            alone.start(QStringLiteral("paplay"), {file});
            const double aloneMs = recorder.msUntilSound(started, kThreshold, 3000);
            if (aloneMs >= 0)
                paplay << aloneMs;
            alone.waitForFinished(5000);
        }
        QVERIFY2(!ours.isEmpty() && !paplay.isEmpty(), "no sound arrived at the sink");
        BenchReport::figure(QStringLiteral("time to sound (press to the sink, goal \u2264 150 ms), vs paplay alone"),
                            BenchReport::median(ours), BenchReport::median(paplay), "ms", 1.5);
    }
};

QTEST_MAIN(SoundBench)
#include "bench_sound.moc"
