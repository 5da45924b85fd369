#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own with one null sink ("test"), so a
// sound can be played and recorded on a machine without a sound card.
class TestSoundServer
{
public:
    TestSoundServer() = default;
    ~TestSoundServer();
    TestSoundServer(const TestSoundServer &) = delete;
    TestSoundServer &operator=(const TestSoundServer &) = delete;

    // False (with the reason) when pulseaudio is missing or does not come up.
    bool start(QString *failure);
    // For PULSE_SERVER.
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_address;
};

// Records what reaches the test sink (its monitor), as it arrives.
class SinkRecorder
{
public:
    explicit SinkRecorder(const QString &serverAddress);
    ~SinkRecorder();

    bool start();
    // Reads until nothing has sounded for `quietMs`; false after `timeoutMs`.
    bool waitForQuiet(int quietMs, int timeoutMs);
    // Milliseconds from `since` until a sample louder than `threshold`
    // arrives; -1 after `timeoutMs`. The event loop runs meanwhile.
    double msUntilSound(const QElapsedTimer &since, float threshold, int timeoutMs);
    // Takes what has arrived, so the recorder never stalls on a full pipe.
    void pump() { readNew(0); }
    // Everything recorded so far, mono 16-bit at 44.1 kHz.
    QByteArray recorded();
    void stop();

private:
    // New samples since the last call.
    QByteArray readNew(int waitMs);

    QProcess m_process;
    QByteArray m_all;
    QByteArray m_pending;
};
