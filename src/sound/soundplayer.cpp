/*
 * Plays recordings through an output that is created on first want(). The state goes from
 * NotLoaded to Loading, and loaded() settles it as Ready or NoOutput, after which it does not
 * change again. Prepared files and presses that come too early are kept until then. reasonFor()
 * works out afresh whether a letter can be heard, from the file, the failures noted so far and the
 * output, and `changed` tells listeners to ask again.
 */
#include "soundplayer.h"

#include "coursecatalogue.h"
#include "log.h"
#include "platformservice.h"
#include "soundfiles.h"
#include "soundoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QThread>

#include <algorithm>

#include <utility>

namespace {

SoundPlayer *g_inUse = nullptr;

QString pluginPath()
{
    // Beside the SQLite library the program loads from its own lib/.
    return PlatformService::instance().joinPath(
        {PlatformService::instance().executableDir(), QStringLiteral("lib"), QStringLiteral("kavrelin-sound")});
}

// Mapping Qt Multimedia and the sound server's client takes a while: a
// worker does it, the UI thread then only creates the objects.
void loadPlugin(QObject *context, const SoundPlayer::LoadDone &done)
{
    const QString path = pluginPath();
    // The QLibrary object goes away at once, but its destructor does not unload the library, so
    // the QPluginLoader below finds it already mapped.
    QThread *thread = QThread::create([path] { QLibrary(path).load(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // With `context` as receiver, this runs on that object's thread and is dropped if the object
    // is destroyed first.
    QObject::connect(thread, &QThread::finished, context, [path, done] {
        QPluginLoader loader(path);
        auto *factory = qobject_cast<SoundOutputFactory *>(loader.instance());
        if (!factory) {
            done(nullptr, loader.errorString());
            return;
        }
        done(factory->createOutput(), QString());
    });
    thread->start();
}

} // namespace

SoundPlayer::SoundPlayer(QString soundsFolder, OutputLoader loader, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(soundsFolder))
    , m_loader(std::move(loader))
{
}

// Defined here, where SoundOutput is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
SoundPlayer::~SoundPlayer() = default;

SoundPlayer &SoundPlayer::instance()
{
    // Checked before the static below, so with a player set through use() the program's own is not
    // even created.
    if (g_inUse)
        return *g_inUse;
    static auto *program = new SoundPlayer(
        PlatformService::instance().joinPath({PlatformService::instance().desktopAssetFolder(), SoundFiles::folderName()}),
        pluginLoader());
    return *program;
}

SoundPlayer::OutputLoader SoundPlayer::pluginLoader()
{
    return loadPlugin;
}

void SoundPlayer::use(SoundPlayer *player)
{
    g_inUse = player;
}

QString SoundPlayer::noRecordingReason()
{
    return QStringLiteral("Keine Aufnahme vorhanden");
}

QString SoundPlayer::brokenRecordingReason()
{
    return QStringLiteral("Aufnahme nicht lesbar");
}

QString SoundPlayer::noDeviceReason()
{
    return QStringLiteral("Kein Tonausgabegerät gefunden");
}

QString SoundPlayer::noPlaybackReason()
{
    return QStringLiteral("Tonwiedergabe nicht verfügbar");
}

void SoundPlayer::want()
{
    if (m_state != State::NotLoaded)
        return;
    // Set before the loader is called: a loader that answers at once runs loaded() inside the
    // call, and setting Loading afterwards would overwrite its result.
    m_state = State::Loading;
    QPointer<SoundPlayer> self(this);
    m_loader(this, [self](SoundOutput *output, const QString &detail) {
        if (self)
            self->loaded(output, detail);
    });
}

void SoundPlayer::loaded(SoundOutput *output, const QString &detail)
{
    m_output.reset(output);
    m_state = output ? State::Ready : State::NoOutput;
    if (!output) {
        logLine(lcSound(), QStringLiteral("Sound: no playback (%1)").arg(detail));
    } else {
        if (const QString missing = output->missingDevice(); !missing.isEmpty())
            logLine(lcSound(), QStringLiteral("Sound: no output device (%1)").arg(missing));
        QPointer<SoundPlayer> self(this);
        output->onFailed = [self](const QString &path, const QString &why) {
            // Only the first failure of a file is logged and signalled. Entries are not removed,
            // so the file counts as broken for as long as this player lives.
            if (!self || self->m_broken.contains(path))
                return;
            self->m_broken.insert(path, why);
            logLine(lcSound(), QStringLiteral("Sound: %1 cannot be played (%2)").arg(path, why));
            emit self->changed();
        };
        output->onDevicesChanged = [self] {
            if (self)
                emit self->changed();
        };
        // Runs after the callbacks are set, so a failure while reading ahead is noted. The
        // exchange empties the queue before the first prepare().
        for (const QString &path : std::exchange(m_prepareWhenLoaded, {}))
            output->prepare(path);
    }
    emit changed();
}

QString SoundPlayer::fileOf(const QString &letter) const
{
    // One or two characters, each of them a course letter; this also keeps arbitrary text out of
    // the file name.
    if (letter.isEmpty() || letter.size() > 2
        || std::any_of(letter.begin(), letter.end(), [](QChar c) { return !CourseCatalogue::letter(c); }))
        return QString();
    return QDir(m_folder).filePath(letter.size() == 1 ? SoundFiles::letterFile(letter.front())
                                                      : SoundFiles::syllableFile(letter));
}

QString SoundPlayer::outputReason() const
{
    if (m_state == State::NoOutput)
        return noPlaybackReason();
    if (m_state == State::Ready && !m_output->missingDevice().isEmpty())
        return noDeviceReason();
    return QString();
}

QString SoundPlayer::reasonFor(const QString &letter) const
{
    // From the most specific cause to the most general: a missing file is reported even when there
    // is no device either. While the output is loading, only the first two can apply.
    const QString file = fileOf(letter);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return noRecordingReason();
    if (m_broken.contains(file))
        return brokenRecordingReason();
    return outputReason();
}

void SoundPlayer::prepare(const QString &letter)
{
    const QString file = fileOf(letter);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    // Without an output the path waits in the queue for loaded(), once per file however often it
    // is asked for.
    if (m_output)
        m_output->prepare(file);
    else if (!m_prepareWhenLoaded.contains(file))
        m_prepareWhenLoaded << file;
}

bool SoundPlayer::play(const QString &letter)
{
    // Comes before the reason is asked, so that a loader answering at once is already reflected in
    // it.
    want();
    if (const QString reason = reasonFor(letter); !reason.isEmpty()) {
        logLine(lcSound(), QStringLiteral("Sound: %1 not played: %2").arg(letter, reason));
        return false;
    }
    if (!m_output) {
        // Pressed before the output arrived: it plays once it is there.
        prepare(letter);
        const QString file = fileOf(letter);
        // Single shot, so the press is spent on the first `changed`: it plays if the output came
        // and lapses if there is none. The true returned below therefore means accepted, not
        // heard.
        connect(this, &SoundPlayer::changed, this, [this, file] {
            if (m_output)
                m_output->play(file);
        }, Qt::SingleShotConnection);
        return true;
    }
    m_output->play(fileOf(letter));
    return true;
}
