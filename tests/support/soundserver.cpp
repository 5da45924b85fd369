/*
 * Runs a private PulseAudio server and a parecord process that streams the monitor of its null
 * sink into memory. The server has to be started first, because start() sets the address that the
 * recorder is constructed with. All reading goes through readNew(), which appends whole samples to
 * m_all, so waiting for quiet, waiting for a sound and pumping also add to what recorded()
 * returns.
 */
#include "soundserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cmath>

TestSoundServer::~TestSoundServer()
{
    // Ends the server before m_dir is destroyed and removes the folder with its socket.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }
}

bool TestSoundServer::start(QString *failure)
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parecord")).isEmpty()) {
        *failure = QStringLiteral("needs pulseaudio and pulseaudio-utils (scripts/install-deps.sh installs them)");
        return false;
    }
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    m_address = QStringLiteral("unix:") + socket;
    // Apart from any server of the session: its own home and runtime folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(name), m_dir.path());
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "-n" skips the default script, so only the two modules named here are loaded. The idle time
    // of -1 keeps the server up while no client is connected.
    m_server.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
                                QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test")});
    // The socket file is the sign that clients can connect; it is looked for every 20 ms, for
    // about 10 s at most.
    for (int waited = 0; waited < 10000 && !QFile::exists(socket); waited += 20) {
        if (m_server.state() == QProcess::NotRunning)
            break;
        QThread::msleep(20);
    }
    if (!QFile::exists(socket)) {
        *failure = QStringLiteral("the test's PulseAudio did not start");
        return false;
    }
    return true;
}

SinkRecorder::SinkRecorder(const QString &serverAddress)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), serverAddress);
    m_process.setProcessEnvironment(env);
}

SinkRecorder::~SinkRecorder()
{
    stop();
}

bool SinkRecorder::start()
{
    // Small fragments, so a sound is read within milliseconds of reaching the sink.
    m_process.start(QStringLiteral("parecord"),
                    {QStringLiteral("--device=test.monitor"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
    return m_process.waitForStarted();
}

QByteArray SinkRecorder::readNew(int waitMs)
{
    QCoreApplication::processEvents();
    if (!m_process.waitForReadyRead(waitMs))
        QCoreApplication::processEvents();
    m_pending += m_process.readAllStandardOutput();
    // Clearing the lowest bit rounds down to whole 16-bit samples: of 7 pending bytes 6 are handed
    // out, and the odd one waits for its other half.
    const qsizetype whole = m_pending.size() & ~qsizetype(1);
    const QByteArray fresh = m_pending.left(whole);
    m_pending.remove(0, whole);
    m_all += fresh;
    return fresh;
}

namespace {
bool loud(const QByteArray &samples, float threshold)
{
    const auto *s = reinterpret_cast<const qint16 *>(samples.constData());
    for (qsizetype i = 0; i < samples.size() / 2; ++i) {
        // The threshold is a fraction of full scale: 0.001 makes about 32.8, so a sample of 33 is
        // loud and one of 32 is not.
        if (std::abs(s[i]) > threshold * 32768)
            return true;
    }
    return false;
}
} // namespace

bool SinkRecorder::waitForQuiet(int quietMs, int timeoutMs)
{
    QElapsedTimer total;
    total.start();
    // Starts with the call, so earlier silence does not count. A read that brings no data counts
    // as quiet.
    QElapsedTimer quiet;
    quiet.start();
    while (total.elapsed() < timeoutMs) {
        if (loud(readNew(5), 0.001f))
            quiet.restart();
        else if (quiet.elapsed() >= quietMs)
            return true;
    }
    return false;
}

double SinkRecorder::msUntilSound(const QElapsedTimer &since, float threshold, int timeoutMs)
{
    while (since.elapsed() < timeoutMs) {
        // The time is taken after the read, so it includes the delay of the recording itself.
        if (loud(readNew(1), threshold))
            return since.nsecsElapsed() / 1e6;
    }
    return -1;
}

QByteArray SinkRecorder::recorded()
{
    readNew(0);
    return m_all;
}

void SinkRecorder::stop()
{
    // Makes a second call harmless, such as the destructor's after an explicit stop().
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished();
}
