// The sound output on Qt Multimedia, built as a plugin of its own so that
// the program maps Qt Multimedia only when the first sound is wanted.
#include "soundoutput.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundOutput : public QObject, public SoundOutput
{
public:
    QtSoundOutput()
    {
        connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
            // A new default device: the effects follow it.
            for (QSoundEffect *effect : std::as_const(m_effects))
                effect->setAudioDevice(QMediaDevices::defaultAudioOutput());
            if (onDevicesChanged)
                onDevicesChanged();
        });
    }

    QString missingDevice() const override
    {
        return QMediaDevices::audioOutputs().isEmpty() ? QStringLiteral("no audio output; is a sound server running?")
                                                       : QString();
    }

    void prepare(const QString &path) override { effect(path); }

    void play(const QString &path) override
    {
        QSoundEffect *sound = effect(path);
        // Pressed again while it speaks: from the start.
        if (sound->isPlaying())
            sound->stop();
        sound->play();
    }

private:
    // QSoundEffect decodes its WAV once and keeps it, so a press starts at once.
    QSoundEffect *effect(const QString &path)
    {
        if (QSoundEffect *known = m_effects.value(path))
            return known;
        auto *sound = new QSoundEffect(QMediaDevices::defaultAudioOutput(), this);
        connect(sound, &QSoundEffect::statusChanged, this, [this, sound, path] {
            if (sound->status() == QSoundEffect::Error && onFailed)
                onFailed(path, QStringLiteral("not a playable WAV"));
        });
        sound->setSource(QUrl::fromLocalFile(path));
        m_effects.insert(path, sound);
        return sound;
    }

    QMediaDevices m_devices;
    QHash<QString, QSoundEffect *> m_effects;
};

class QtSoundOutputFactory : public QObject, public SoundOutputFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutputFactory_iid)
    Q_INTERFACES(SoundOutputFactory)

public:
    SoundOutput *createOutput() override { return new QtSoundOutput; }
};

} // namespace

#include "qtsoundoutput.moc"
