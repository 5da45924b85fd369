#pragma once

#include <QChar>
#include <QString>

// Names of the letters' recordings in the assets folder ("sounds/" beside the
// content database). The build step writes them, the player reads them; the
// name comes from the letter itself, so neither side keeps a numbered list.
namespace SoundFiles {

inline QString folderName()
{
    return QStringLiteral("sounds");
}

// "letter-05d0.wav" for א.
inline QString letterFile(QChar letter)
{
    return QStringLiteral("letter-%1.wav").arg(letter.unicode(), 4, 16, QLatin1Char('0'));
}

// "syllable-05d0-05d1.wav" for אב.
inline QString syllableFile(const QString &syllable)
{
    QString name = QStringLiteral("syllable");
    for (const QChar c : syllable)
        name += QStringLiteral("-%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return name + QStringLiteral(".wav");
}

// One line per recording: kind ("letter"/"syllable"), text, file, source.
inline QString indexFile()
{
    return QStringLiteral("index.tsv");
}

} // namespace SoundFiles
