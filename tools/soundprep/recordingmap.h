#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// Which recording says which letter or syllable, as KLettres' sounds.xml
// lists it for one language.
struct Recording
{
    QString text; // the letter or the syllable, in Hebrew
    QString file; // below the KLettres data folder, e.g. "he/alpha/a-01.ogg"
};

struct RecordingMap
{
    QList<Recording> letters;
    QList<Recording> syllables;
    // What was left out and why, one line each (an entry listed twice, a
    // conflicting second file, an unreadable document).
    QStringList notes;
};

// Reads the <alphabet> and <syllables> of `language`. A text listed twice
// with the same file is kept once; with another file the first one stays.
RecordingMap readRecordingMap(QIODevice &xml, const QString &language);
