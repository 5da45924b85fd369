/*
 * Reads the syllable index and keeps the entries that have a recording on disk, either directly or
 * on a short-lived thread that delivers the list through a future.
 */
#include "recordedsyllables.h"

#include "soundfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QThread>

#include <memory>

namespace RecordedSyllables {

QStringList read(const QString &soundsFolder)
{
    const QDir folder(soundsFolder);
    QFile index(folder.filePath(SoundFiles::indexFile()));
    if (!index.open(QIODevice::ReadOnly))
        return {};
    QStringList syllables;
    for (const QString &line : QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line counts only with at least three tab-separated fields, the kind "syllable" and a
        // text of two UTF-16 units. Letter lines, malformed lines and repeats are skipped, so the
        // first mention of a syllable sets its place.
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The file's name comes from the text, never from the index.
        if (fields.size() < 3 || fields.at(0) != QLatin1String("syllable") || fields.at(1).size() != 2
            || syllables.contains(fields.at(1)))
            continue;
        if (QFileInfo::exists(folder.filePath(SoundFiles::syllableFile(fields.at(1)))))
            syllables << fields.at(1);
    }
    return syllables;
}

QFuture<QStringList> readLater(const QString &soundsFolder)
{
    // QPromise cannot be copied, so the lambda shares it; it then lives until the thread has
    // finished with it, even after this function returned.
    auto promise = std::make_shared<QPromise<QStringList>>();
    QFuture<QStringList> future = promise->future();
    promise->start();
    QThread *thread = QThread::create([promise, soundsFolder] {
        promise->addResult(read(soundsFolder));
        promise->finish();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return future;
}

} // namespace RecordedSyllables
