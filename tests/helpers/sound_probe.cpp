// Plays one letter through the program's own player and Qt Multimedia
// plugin, from a given sounds folder, and prints the speaker's reason
// ("reason: " and nothing when it could play). For the sound-server test.
#include "hostplatform.h"
#include "soundplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {
void waitFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: sound_probe <sounds folder> <letter> <ms to let it play>\n");
        return 2;
    }
    static HostPlatform platform(QStringLiteral(KAVRELIN_BUILD_DIR));
    PlatformService::use(&platform);
    SoundPlayer player(QString::fromLocal8Bit(argv[1]), SoundPlayer::pluginLoader());
    const QString letter = QString::fromUtf8(argv[2]);
    player.want();
    QElapsedTimer loading;
    loading.start();
    while (player.state() == SoundPlayer::State::Loading && loading.elapsed() < 10000)
        waitFor(10);
    player.prepare(letter);
    waitFor(300);
    if (player.reasonFor(letter).isEmpty())
        player.play(letter);
    waitFor(QString::fromLocal8Bit(argv[3]).toInt());
    std::printf("reason: %s\n", qPrintable(player.reasonFor(letter)));
    return 0;
}
