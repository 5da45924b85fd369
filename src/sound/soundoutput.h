#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

// What makes a sound: the Qt Multimedia plugin in the program, a fake in the
// tests. Used on the UI thread. A plain interface, so the plugin needs no
// meta-object of the program's.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Empty while a device can play; otherwise what the log says about it.
    virtual QString missingDevice() const = 0;
    // Reads a file ahead, so that play() starts it at once.
    virtual void prepare(const QString &path) = 0;
    virtual void play(const QString &path) = 0;

    // Set by the player. A file could not be read or decoded (`detail` is
    // for the log); the devices changed.
    std::function<void(const QString &path, const QString &detail)> onFailed;
    std::function<void()> onDevicesChanged;
};

// The plugin's entry: it links Qt Multimedia, which the program loads only
// once the first sound is wanted.
class SoundOutputFactory
{
public:
    virtual ~SoundOutputFactory() = default;
    // The caller owns it.
    virtual SoundOutput *createOutput() = 0;
};

#define SoundOutputFactory_iid "de.kavrelin.trainer.SoundOutputFactory/1.0"
Q_DECLARE_INTERFACE(SoundOutputFactory, SoundOutputFactory_iid)
