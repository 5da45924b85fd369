#pragma once

#include "soundoutput.h"

#include <QFileInfo>
#include <QStringList>

// Stands in for Qt Multimedia: a device or none, files that fail, and what
// was prepared and played.
class FakeSoundOutput : public SoundOutput
{
public:
    explicit FakeSoundOutput(bool withDevice = true)
        : device(withDevice)
    {
    }
    QString missingDevice() const override { return device ? QString() : QStringLiteral("none"); }
    void prepare(const QString &path) override
    {
        prepared << path;
        if (broken.contains(QFileInfo(path).fileName()))
            onFailed(path, QStringLiteral("bad header"));
    }
    void play(const QString &path) override { played << path; }

    bool device = true;
    QStringList broken;
    QStringList prepared;
    QStringList played;
};
