// Turns KLettres' Hebrew recordings into the app's levelled WAV files:
// reads which file says which letter or syllable from its sounds.xml, and
// writes sounds/ with one file per letter and syllable, an index and the
// credit. Prints each recording's level before and after.
#include "coursecatalogue.h"
#include "levelling.h"
#include "recordingmap.h"
#include "soundfiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cstdio>

namespace {

// A decoded recording that waits to be written. Writing comes only after all are decoded, because
// identical audio shows up only when they are compared.
struct Prepared
{
    QString kind;
    Recording recording;
    QString outFile;
    Pcm pcm;
    // Taken from the decoded audio before levelling, for the printed table.
    Level before;
};

// One stream for all output, so the lines keep their order in a single buffer.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Hashes the decoded samples rather than the source file, so two files that differ only in their
// metadata still count as the same audio. The view copies nothing.
QByteArray audioHash(const Pcm &pcm)
{
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(pcm.samples.data()),
                                                   qsizetype(pcm.samples.size() * sizeof(float))),
                                    QCryptographicHash::Sha1);
}

const char *credit =
    "Die Aufnahmen der hebräischen Buchstaben und Silben stammen aus KLettres\n"
    "(KDE Edu, https://apps.kde.org/klettres/), Debian-Paket klettres-data.\n"
    "Lizenz: GNU General Public License, Version 2 oder später (GPL-2.0-or-later).\n"
    "Für Kavrelin Trainer auf eine Lautstärke gebracht, Stille an den Enden gekürzt\n"
    "und als WAV (PCM) gespeichert. Die unveränderten Aufnahmen: Quellpaket klettres\n"
    "(https://invent.kde.org/education/klettres), Ordner data/he.\n";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString sox = QStringLiteral("sox");
    // The option is removed together with its value, so that exactly the two folders remain.
    // Without a value it stays in the list and counts as an argument.
    if (const qsizetype at = args.indexOf(QStringLiteral("--sox")); at >= 0 && at + 1 < args.size()) {
        sox = args[at + 1];
        args.remove(at, 2);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kavrelin-soundprep [--sox PROGRAM] <KLettres data folder> <output folder>\n");
        // Wrong usage exits with 2, a failed run with 1.
        return 2;
    }
    const QDir source(args[0]);
    QDir target(args[1]);

    QFile xml(source.filePath(QStringLiteral("he/sounds.xml")));
    if (!xml.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kavrelin-soundprep: cannot read %s\n", qPrintable(xml.fileName()));
        return 1;
    }
    const RecordingMap map = readRecordingMap(xml, QStringLiteral("he"));
    for (const QString &note : map.notes)
        out() << "sounds.xml: " << note << '\n';

    QList<Prepared> prepared;
    // A recording that cannot be used is reported and left out, and the run goes on with the
    // others.
    const auto prepare = [&](const QString &kind, const Recording &recording, const QString &outFile) {
        QString error;
        const std::optional<Pcm> pcm = decodeWithSox(sox, source.filePath(recording.file), &error);
        // The test for a missing result comes first, since measure() needs the audio. A peak of 0
        // covers both silence and empty output.
        if (!pcm || measure(*pcm).peak <= 0) {
            out() << "left out " << recording.text << ": " << (pcm ? QStringLiteral("silent") : error) << '\n';
            return;
        }
        prepared.append({kind, recording, outFile, *pcm, measure(*pcm)});
    };
    for (const Recording &r : map.letters) {
        // The length is checked before front() is used as the letter. It counts UTF-16 units, so a
        // letter followed by a vowel point has length 2 and is left out.
        if (r.text.size() != 1 || !CourseCatalogue::letter(r.text.front())) {
            out() << "left out " << r.text << ": not one of the 27 letters\n";
            continue;
        }
        prepare(QStringLiteral("letter"), r, SoundFiles::letterFile(r.text.front()));
    }
    for (const Recording &r : map.syllables)
        prepare(QStringLiteral("syllable"), r, SoundFiles::syllableFile(r.text));
    for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters()) {
        const QString file = SoundFiles::letterFile(letter.hebrew);
        // Compares by output file and runs before the duplicates are removed; a letter dropped for
        // that reason is reported there instead.
        if (std::none_of(prepared.begin(), prepared.end(), [&](const Prepared &p) { return p.outFile == file; }))
            out() << "no recording for " << letter.germanName << '\n';
    }

    // Two texts with the very same audio: one of them says the other's text,
    // and nothing here can tell which, so neither is shipped.
    QHash<QByteArray, int> seen;
    // Counting needs a pass of its own: the first of two equal recordings is only known as a
    // duplicate once the second has been seen.
    for (const Prepared &p : prepared)
        ++seen[audioHash(p.pcm)];
    // The counts stay fixed while entries go, so the whole group is removed: with audio A, B, A
    // only B is left.
    prepared.removeIf([&](const Prepared &p) {
        if (seen.value(audioHash(p.pcm)) < 2)
            return false;
        out() << "left out " << p.recording.text << " (" << p.recording.file
              << "): the same audio as another entry\n";
        return true;
    });

    // Creates the output folder itself, with any missing parents; an existing folder is fine.
    if (!target.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kavrelin-soundprep: cannot create %s\n", qPrintable(target.path()));
        return 1;
    }
    // Clears WAV files of earlier runs, which the new index might no longer list. It happens after
    // decoding, so a run that stops earlier leaves the folder as it was.
    for (const QString &stale : target.entryList({QStringLiteral("*.wav")}, QDir::Files))
        target.remove(stale);

    QString index;
    out() << "text\tsource\tfile\tbefore dB\tpeak\tafter dB\tpeak\tseconds\n";
    for (const Prepared &p : prepared) {
        const Pcm level = levelled(p.pcm);
        QString error;
        // One failed file ends the run before the index is written, so no new index names a file
        // that is missing.
        if (!writeWav(target.filePath(p.outFile), level, &error)) {
            std::fprintf(stderr, "kavrelin-soundprep: %s\n", qPrintable(error));
            return 1;
        }
        // Measured on the levelled samples in memory, before their rounding to 16 bits.
        const Level after = measure(level);
        out() << p.recording.text << '\t' << p.recording.file << '\t' << p.outFile << '\t'
              << QString::number(p.before.loudnessDb, 'f', 1) << '\t' << QString::number(p.before.peak, 'f', 2) << '\t'
              << QString::number(after.loudnessDb, 'f', 1) << '\t' << QString::number(after.peak, 'f', 2) << '\t'
              << QString::number(after.seconds, 'f', 2) << '\n';
        // One line per file, tab-separated: kind, text, written file, source file. Letters come
        // before syllables, in the order they were prepared.
        index += QStringList{p.kind, p.recording.text, p.outFile, p.recording.file}.join(QLatin1Char('\t')) + '\n';
    }
    out().flush();

    QFile credits(target.filePath(QStringLiteral("CREDITS.txt")));
    QFile indexFile(target.filePath(SoundFiles::indexFile()));
    // The conditions run from left to right, so the index is opened only once the credit has been
    // written.
    if (!credits.open(QIODevice::WriteOnly) || credits.write(credit) < 0 || !indexFile.open(QIODevice::WriteOnly)
        || indexFile.write(index.toUtf8()) < 0) {
        std::fprintf(stderr, "kavrelin-soundprep: cannot write into %s\n", qPrintable(target.path()));
        return 1;
    }
    return 0;
}
