// A letter played through a real sound server of the test's own (PulseAudio
// with a null sink): what reaches the sink is recorded from its monitor. And
// the program's player without a server, and with a broken file.
#include "soundfiles.h"
#include "soundserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

QString soundsFolder()
{
    return QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/sounds");
}

struct Probe
{
    int exitCode = -1;
    QString output;
};

// Runs the probe to its end; meanwhile the recorder, if any, keeps recording.
Probe runProbe(const QString &folder, const QString &letter, const QString &pulseServer, int playMs,
               SinkRecorder *recorder = nullptr)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), pulseServer);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SOUND_PROBE), {folder, letter, QString::number(playMs)});
    QElapsedTimer running;
    running.start();
    while (!probe.waitForFinished(10) && running.elapsed() < 30000) {
        if (recorder)
            recorder->pump();
    }
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished();
        return {-1, QStringLiteral("did not end within 30 s")};
    }
    return {probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1,
            QString::fromUtf8(probe.readAllStandardOutput()).trimmed()};
}

} // namespace

class TstSoundServer : public QObject
{
    Q_OBJECT

    TestSoundServer m_server;

private slots:
    void initTestCase()
    {
        QString failure;
        if (!m_server.start(&failure))
            QSKIP(qPrintable(failure));
    }

    void aLetterArrivesAtTheSinkAsSound()
    {
        if (!QFile::exists(QDir(soundsFolder()).filePath(SoundFiles::letterFile(QChar(0x05D0)))))
            QSKIP("no recordings in this build");
        SinkRecorder recorder(m_server.address());
        QVERIFY(recorder.start());
        const Probe probe = runProbe(soundsFolder(), QStringLiteral("א"), m_server.address(), 2000, &recorder);
        QCOMPARE(probe.exitCode, 0);
        QCOMPARE(probe.output, QStringLiteral("reason:"));

        const QByteArray raw = recorder.recorded();
        const auto *samples = reinterpret_cast<const qint16 *>(raw.constData());
        const qsizetype count = raw.size() / 2;
        QVERIFY2(count > 4410, qPrintable(QStringLiteral("%1 samples recorded").arg(count)));
        double sum = 0;
        int peak = 0;
        for (qsizetype i = 0; i < count; ++i) {
            sum += double(samples[i]) * samples[i];
            peak = std::max(peak, std::abs(int(samples[i])));
        }
        const double rms = std::sqrt(sum / count) / 32768.0;
        QVERIFY2(peak > 0.3 * 32768 && rms > 0.01,
                 qPrintable(QStringLiteral("peak %1, RMS %2").arg(peak / 32768.0).arg(rms)));
    }

    // No server to talk to: the speaker is disabled and says so, at once.
    void withoutAServerTheSpeakerSaysSo()
    {
        QElapsedTimer timer;
        timer.start();
        const Probe probe = runProbe(soundsFolder(), QStringLiteral("א"), QStringLiteral("unix:/nonexistent/native"), 0);
        QCOMPARE(probe.exitCode, 0);
        QCOMPARE(probe.output, QStringLiteral("reason: Kein Tonausgabegerät gefunden"));
        QVERIFY2(timer.elapsed() < 15000, "waited for a server that is not there");
    }

    // A file that is no WAV: the output reports it, the speaker says so.
    void aBrokenFileIsReported()
    {
        QTemporaryDir folder;
        QFile broken(QDir(folder.path()).filePath(SoundFiles::letterFile(QChar(0x05D0))));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
        broken.close();
        const Probe probe = runProbe(folder.path(), QStringLiteral("א"), m_server.address(), 500);
        QCOMPARE(probe.exitCode, 0);
        QCOMPARE(probe.output, QStringLiteral("reason: Aufnahme nicht lesbar"));
    }
};

QTEST_GUILESS_MAIN(TstSoundServer)
#include "tst_soundserver.moc"
