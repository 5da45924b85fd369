/*
 * Collects the letter and syllable recordings of one language from an XML stream. The reader walks
 * the elements once and remembers whether it is inside the wanted language and which list is being
 * filled; each sound found there goes through add(), which refuses incomplete and repeated
 * entries. Problems become notes for the caller instead of stopping the read.
 */
#include "recordingmap.h"

#include <QXmlStreamReader>

namespace {

// Looks for the text in the given list only, so a letter and a syllable may share one. If a text
// has x.ogg and later y.ogg, x.ogg stays and the note names both.
void add(QList<Recording> &list, QStringList &notes, const Recording &recording)
{
    if (recording.text.isEmpty() || recording.file.isEmpty()) {
        notes << QStringLiteral("entry without name or file skipped");
        return;
    }
    for (const Recording &known : list) {
        if (known.text != recording.text)
            continue;
        notes << (known.file == recording.file
                      ? QStringLiteral("%1 listed twice (%2)").arg(recording.text, recording.file)
                      : QStringLiteral("%1: %2 ignored, %3 kept").arg(recording.text, recording.file, known.file));
        return;
    }
    list << recording;
}

} // namespace

RecordingMap readRecordingMap(QIODevice &xml, const QString &language)
{
    RecordingMap map;
    QXmlStreamReader reader(&xml);
    bool inLanguage = false;
    // Points into map while a section is open and is null otherwise, so sounds elsewhere are
    // ignored.
    QList<Recording> *section = nullptr;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("language"))
                inLanguage = reader.attributes().value(QLatin1String("code")) == language;
            else if (inLanguage && name == QLatin1String("alphabet"))
                section = &map.letters;
            else if (inLanguage && name == QLatin1String("syllables"))
                section = &map.syllables;
            else if (section && name == QLatin1String("sound"))
                add(*section, map.notes,
                    {reader.attributes().value(QLatin1String("name")).toString().trimmed(),
                     reader.attributes().value(QLatin1String("file")).toString().trimmed()});
        } else if (reader.isEndElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("alphabet") || name == QLatin1String("syllables"))
                section = nullptr;
            else if (name == QLatin1String("language"))
                inLanguage = false;
        }
    }
    // A document that breaks off gives no recordings at all rather than the part read so far; the
    // notes are kept.
    if (reader.hasError()) {
        map.notes << QStringLiteral("unreadable: %1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber());
        map.letters.clear();
        map.syllables.clear();
    }
    return map;
}
