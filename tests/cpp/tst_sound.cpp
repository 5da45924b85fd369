// The letters' recordings: which file says which letter, the files the build
// ships, and what a speaker does when a sound cannot play.
#include "fakesoundoutput.h"
#include "coursecatalogue.h"
#include "letterspeaker.h"
#include "levelling.h"
#include "recordingmap.h"
#include "soundfiles.h"
#include "soundoutput.h"
#include "soundplayer.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

const QString kKLettres = QStringLiteral("/usr/share/klettres");

// The path is joined from adjacent string literals at compile time, so KAVRELIN_BUILD_DIR has to
// be a quoted literal. It points into the build tree, which means the tests using it read what
// that build wrote, not an installed copy.
QString soundsFolder()
{
    return QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/sounds");
}

// Runs the parser on bytes in memory and always asks for Hebrew, so a row that also holds another
// language shows whether its entries are left out.
RecordingMap mapOf(const QByteArray &xml)
{
    // setData() has no effect on a buffer that is already open, so the bytes go in first; the
    // parser then needs the device open for reading.
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return readRecordingMap(buffer, QStringLiteral("he"));
}

// Flattens each recording to "text=file", for instance "א=a1", so one list comparison checks the
// texts, their files and their order together.
QStringList textsOf(const QList<Recording> &list)
{
    QStringList texts;
    for (const Recording &r : list)
        texts << r.text + QLatin1Char('=') + r.file;
    return texts;
}

} // namespace

// The tests follow a recording from KLettres' XML map, through the WAV files and index that the
// build makes from it, to the speaker that plays it. Tests that need installed data, sox or built
// recordings skip when these are absent; the map rows and the speaker tests bring their own XML,
// temporary folders and a fake output, so they need no sound device. QtTest runs the slots in the
// order they are declared, and the first one depends on that.
class TstSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepareLikeTheProgram(); }

    // Nothing of the program maps Qt Multimedia (nor the sound server's
    // client) until the first sound is wanted; then the plugin does.
    void qtMultimediaIsMappedOnlyWhenASoundIsWanted()
    {
        // Reads the process's own memory map anew on each call, so the same question can be asked
        // before and after loading.
        const auto mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
        };
        // This holds only while nothing earlier in the process has loaded the library, so the test
        // has to stay ahead of any that loads the real plugin.
        QVERIFY(!mapped());
        // Creating a player with the real plugin loader, and a speaker beside it, must not be
        // enough to load anything; only want() below may.
        SoundPlayer player(soundsFolder(), SoundPlayer::pluginLoader());
        LetterSpeaker unused;
        QVERIFY(!mapped());
        player.want();
        // Waits for the state to leave Loading rather than to reach Ready, so a build without the
        // plugin also gets past this line and on to the skip.
        QTRY_VERIFY_WITH_TIMEOUT(player.state() != SoundPlayer::State::Loading, 10000);
        if (!QFile::exists(QStringLiteral(KAVRELIN_BUILD_DIR "/lib/kavrelin-sound.so")))
            QSKIP("built without Qt Multimedia");
        QCOMPARE(player.state(), SoundPlayer::State::Ready);
        QVERIFY(mapped());
    }

    // KLettres lists א twice and the final forms beside their base letters:
    // read as it is, every one of the 27 has its own file.
    void theInstalledMapCoversThe27LettersAndItsSyllables()
    {
        QFile xml(kKLettres + QStringLiteral("/he/sounds.xml"));
        if (!xml.open(QIODevice::ReadOnly))
            QSKIP("klettres-data is not installed (scripts/install-deps.sh installs it)");
        const RecordingMap map = readRecordingMap(xml, QStringLiteral("he"));

        // Two sets, because they prove different things: the letters show that the alphabet is
        // covered, the files that no two letters share a recording.
        QSet<QChar> letters;
        QSet<QString> files;
        for (const Recording &r : map.letters) {
            // A failed QCOMPARE returns from the test, so front() is not reached with an empty
            // text.
            QCOMPARE(r.text.size(), 1);
            letters.insert(r.text.front());
            files.insert(r.file);
            QVERIFY2(QFile::exists(kKLettres + QLatin1Char('/') + r.file), qPrintable(r.file));
        }
        const QString alphabet = CourseCatalogue::alphabet();
        // Comparing as sets ignores order but fails both on a missing letter and on one the course
        // does not know.
        QCOMPARE(letters, QSet<QChar>(alphabet.begin(), alphabet.end()));
        QCOMPARE(files.size(), 27);
        for (const QChar finalForm : CourseCatalogue::finalForms())
            QVERIFY(letters.contains(finalForm));
        // The whole list is compared, so any further duplicate, conflict or skipped entry in the
        // installed data fails here too.
        QCOMPARE(map.notes, QStringList{QStringLiteral("א listed twice (he/alpha/a-01.ogg)")});

        QCOMPARE(map.syllables.size(), 24);
        for (const Recording &r : map.syllables) {
            QCOMPARE(r.text.size(), 2);
            for (const QChar c : r.text)
                QVERIFY2(CourseCatalogue::letter(c), qPrintable(r.text));
        }
        QCOMPARE(map.syllables.first().text, QStringLiteral("אב"));
    }

    void theMapKeepsTheFirstOfTwoEntries_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QStringList>("syllables");
        QTest::addColumn<QStringList>("notes");
        // These two wrap the rows that need only one Hebrew section. The row with two languages
        // writes its own wrapper, and the last row leaves the closing part off on purpose.
        const QByteArray open = "<klettres><language code=\"he\">";
        const QByteArray close = "</language></klettres>";
        QTest::newRow("listed twice, same file")
            << open + "<alphabet><sound name=\"א\" file=\"a1\"/><sound name=\"א\" file=\"a1\"/></alphabet>" + close
            << QStringList{"א=a1"} << QStringList{} << QStringList{"א listed twice (a1)"};
        // The files differ, so the note has to name both: b1 came first and stays, b2 is dropped.
        QTest::newRow("listed twice, another file")
            << open + "<alphabet><sound name=\"ב\" file=\"b1\"/><sound name=\"ב\" file=\"b2\"/></alphabet>" + close
            << QStringList{"ב=b1"} << QStringList{} << QStringList{"ב: b2 ignored, b1 kept"};
        // The French entry must vanish without a note, while the Hebrew entry with an empty name
        // is skipped with one.
        QTest::newRow("another language and an empty entry")
            << QByteArray("<klettres><language code=\"fr\"><alphabet><sound name=\"a\" file=\"fr\"/></alphabet></language>")
                   + "<language code=\"he\"><syllables><sound name=\"אב\" file=\"s1\"/><sound name=\"\" file=\"x\"/>"
                     "</syllables></language></klettres>"
            << QStringList{} << QStringList{"אב=s1"} << QStringList{"entry without name or file skipped"};
        // The entry for א is complete before the document breaks off, yet no letter is expected: a
        // damaged map yields nothing but its note. The expected text includes the wording of Qt's
        // XML reader.
        QTest::newRow("not XML") << open + "<alphabet><sound name=\"א\" file=\"a1\"/>" << QStringList{}
                                 << QStringList{} << QStringList{"unreadable: Premature end of document. (line 1)"};
    }

    void theMapKeepsTheFirstOfTwoEntries()
    {
        QFETCH(QByteArray, xml);
        const RecordingMap map = mapOf(xml);
        QTEST(textsOf(map.letters), "letters");
        QTEST(textsOf(map.syllables), "syllables");
        QTEST(map.notes, "notes");
    }

    // What the build wrote: a WAV for each of the 27 letters and the
    // syllables, none silent, all at one loudness, none clipped, each
    // starting at once.
    void theShippedRecordingsAreLevelled()
    {
        QFile index(QDir(soundsFolder()).filePath(SoundFiles::indexFile()));
        if (!index.open(QIODevice::ReadOnly))
            QSKIP("no recordings in this build (klettres-data or sox missing)");
        QStringList letterFiles;
        int syllables = 0;
        for (const QString &line : QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Each index line has four fields separated by tabs: the kind, the text, the file name
            // and one more that is not looked at here. The count is checked before any field is
            // used.
            QCOMPARE(fields.size(), 4);
            if (fields[0] == QLatin1String("letter")) {
                // The name in the index must be the one SoundFiles works out from the letter,
                // since the speaker tests look files up by that name.
                QCOMPARE(fields[2], SoundFiles::letterFile(fields[1].front()));
                letterFiles << fields[2];
            } else {
                QCOMPARE(fields[2], SoundFiles::syllableFile(fields[1]));
                ++syllables;
            }
            const std::optional<Pcm> pcm = readWav(QDir(soundsFolder()).filePath(fields[2]));
            QVERIFY2(pcm, qPrintable(fields[2]));
            const Level level = measure(*pcm);
            QVERIFY2(std::abs(level.loudnessDb - targetLoudnessDb) <= 1.0,
                     qPrintable(QStringLiteral("%1: %2 dB").arg(fields[2]).arg(level.loudnessDb)));
            // The small allowance covers rounding at the ceiling; the lower bound catches a
            // recording that is almost silent.
            QVERIFY2(level.peak <= peakCeiling + 0.001 && level.peak > 0.1, qPrintable(fields[2]));
            QVERIFY2(level.seconds > 0.3 && level.seconds < 2.0, qPrintable(fields[2]));
            // The voice within 40 ms of the start: no silence before the sound.
            const auto onset = std::find_if(pcm->samples.begin(), pcm->samples.end(),
                                            [&](float s) { return std::abs(s) > onsetShare * level.peak; });
            // The limit is 40 ms counted in samples: at a rate of 8000 it would be 8000 * 40 /
            // 1000 = 320. If no sample passes the threshold, onset is the end of the recording,
            // and the distance is its whole length.
            QVERIFY2(onset - pcm->samples.begin() < pcm->rate * 40 / 1000, qPrintable(fields[2]));
        }
        // This is a list, not a set, so a letter indexed twice would raise the count. Together
        // with the loop below, it means one entry for each letter.
        QCOMPARE(letterFiles.size(), 27);
        for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters())
            QVERIFY2(letterFiles.contains(SoundFiles::letterFile(letter.hebrew)), qPrintable(letter.germanName));
        // Two of KLettres' 24 syllables are one and the same recording; neither ships.
        QCOMPARE(syllables, 22);
    }

    // Measured by sox rather than by our own measure (its loudest 400 ms,
    // averaged its own way): the letters lie within 3 dB of each other, where
    // KLettres' own lie 11 dB apart.
    void soxHearsTheLettersAtOneLevel()
    {
        const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
        // entryList() gives bare file names, so the folder is put in front again for each call of
        // sox.
        const QStringList files = QDir(soundsFolder()).entryList({QStringLiteral("letter-*.wav")});
        if (sox.isEmpty() || files.isEmpty())
            QSKIP("needs sox and the recordings");
        QList<double> levels;
        for (const QString &file : files) {
            QProcess process;
            // With -n sox writes no audio, and stats prints its figures on standard error, which
            // is why that channel is read below. The -w option sets the window for the RMS peak to
            // 0.4 seconds.
            process.start(sox, {QDir(soundsFolder()).filePath(file), QStringLiteral("-n"), QStringLiteral("stats"),
                                QStringLiteral("-w"), QStringLiteral("0.4")});
            QVERIFY(process.waitForFinished());
            const QString out = QString::fromLocal8Bit(process.readAllStandardError());
            // Captures the first number after the label, which is the overall figure when sox
            // prints columns for single channels as well.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("RMS Pk dB\\s+(-?[0-9.]+)")).match(out);
            QVERIFY2(m.hasMatch(), qPrintable(out));
            levels << m.captured(1).toDouble();
        }
        // The iterators can be dereferenced because the skip above rules out an empty file list.
        // Levels of -20.0 and -22.5 dB, for example, differ by 2.5 and pass.
        const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
        QVERIFY2(*high - *low < 3.0, qPrintable(QStringLiteral("%1 .. %2 dB").arg(*low).arg(*high)));
    }

    // Each way a speaker can be silent disables it with its reason and a
    // log line; only a playable letter reaches the output.
    void aSpeakerSaysWhyItIsSilent_data()
    {
        // An empty reason means that the letter plays, and the test derives availability,
        // description and the result of play() from it. An empty logged text means that the log is
        // not checked for that row.
        QTest::addColumn<bool>("outputLoads");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plays") << true << true << "א" << "" << "";
        // The test folder holds files for א and ג only, so ב stands for a letter without a
        // recording.
        QTest::newRow("no recording") << true << true << "ב" << "Keine Aufnahme vorhanden"
                                      << "Sound: ב not played: Keine Aufnahme vorhanden";
        QTest::newRow("broken recording") << true << true << "ג" << "Aufnahme nicht lesbar"
                                          << "cannot be played (bad header)";
        QTest::newRow("no device") << true << false << "א" << "Kein Tonausgabegerät gefunden"
                                   << "Sound: no output device (none)";
        QTest::newRow("no Qt Multimedia") << false << true << "א" << "Tonwiedergabe nicht verfügbar"
                                          << "Sound: no playback (libQt6Multimedia.so.6: cannot open)";
        QTest::newRow("not a letter") << true << true << "x" << "Keine Aufnahme vorhanden" << "";
    }

    void aSpeakerSaysWhyItIsSilent()
    {
        QFETCH(bool, outputLoads);
        QFETCH(bool, device);
        QFETCH(QString, letter);
        QFETCH(QString, reason);
        QFETCH(QString, logged);

        QTemporaryDir folder;
        // The files are created empty, as their presence is all this test needs; whether one
        // counts as broken is set on the fake output.
        for (const QChar c : QStringLiteral("אג")) {
            QFile wav(QDir(folder.path()).filePath(SoundFiles::letterFile(c)));
            QVERIFY(wav.open(QIODevice::WriteOnly));
        }
        // Stays null when the load is made to fail, so the check of what was played is guarded by
        // it.
        FakeSoundOutput *output = nullptr;
        // This loader reports back before it returns, so the test needs no waiting. Device and
        // broken file are set before done() hands the output over, because the player may ask
        // about them from then on.
        SoundPlayer player(folder.path(), [&](QObject *, const SoundPlayer::LoadDone &done) {
            if (!outputLoads) {
                done(nullptr, QStringLiteral("libQt6Multimedia.so.6: cannot open"));
                return;
            }
            output = new FakeSoundOutput;
            output->device = device;
            output->broken = {SoundFiles::letterFile(QChar(0x05D2))};
            done(output, QString());
        });
        // Speakers are given no player of their own, so this one is installed for them. It is a
        // local object and has to be taken out again before it goes out of scope.
        SoundPlayer::use(&player);
        // Capturing starts before the speaker exists, so lines logged while the output loads are
        // caught as well.
        const TestSupport::LogCapture log;
        {
            LetterSpeaker speaker;
            // No QML engine creates this speaker, so the call an engine would make is made by
            // hand.
            speaker.componentComplete();
            QSignalSpy availability(&speaker, &LetterSpeaker::availabilityChanged);
            speaker.setLetter(letter);
            QCOMPARE(speaker.reason(), reason);
            QCOMPARE(speaker.available(), reason.isEmpty());
            QCOMPARE(speaker.description(), reason.isEmpty() ? QStringLiteral("Taste H spielt sie ab")
                                                             : QStringLiteral("Nicht verfügbar: ") + reason);
            QCOMPARE(speaker.play(), reason.isEmpty());
            // A letter that plays must reach the output exactly once and with its full path; for
            // any other the output must have been asked for nothing.
            if (output)
                QCOMPARE(output->played, reason.isEmpty() ? QStringList{QDir(folder.path()).filePath(SoundFiles::letterFile(letter.front()))}
                                                          : QStringList{});
        }
        SoundPlayer::use(nullptr);
        const QStringList lines = log.lines();
        if (!logged.isEmpty())
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(logged); }),
                     qPrintable(lines.join('\n')));
    }

    // A press before the output has loaded is not lost.
    void aPressWhileLoadingPlaysOnceLoaded()
    {
        QTemporaryDir folder;
        QFile wav(QDir(folder.path()).filePath(SoundFiles::letterFile(QChar(0x05D0))));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        // Keeps the loader's callback so that the test decides when loading ends. Until finish()
        // is called the player stays in Loading.
        SoundPlayer::LoadDone finish;
        FakeSoundOutput *output = nullptr;
        SoundPlayer player(folder.path(), [&](QObject *, const SoundPlayer::LoadDone &done) {
            output = new FakeSoundOutput;
            finish = done;
        });
        // The press is accepted although there is no usable output yet; the size of 1 below shows
        // that it is then played once, neither dropped nor repeated.
        QVERIFY(player.play(QStringLiteral("א")));
        QCOMPARE(player.state(), SoundPlayer::State::Loading);
        finish(output, QString());
        QCOMPARE(output->played.size(), 1);
        QVERIFY(output->prepared.contains(output->played.first()));
    }

    void aSpeakerIsNamedAfterItsLetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        // Aleph has no note; the other two rows expect one, because the recording says a different
        // name from the one shown.
        QTest::newRow("Aleph") << "א" << "Aussprache anhören: Aleph" << "";
        QTest::newRow("Waw") << "ו" << "Aussprache anhören: Waw" << "Die Aufnahme spricht den neuhebräischen Namen „Vav“.";
        QTest::newRow("End-Zade") << "ץ" << "Aussprache anhören: End-Zade"
                                  << "Die Aufnahme spricht den neuhebräischen Namen „Zadi sofit“.";
    }

    void aSpeakerIsNamedAfterItsLetter()
    {
        QFETCH(QString, letter);
        // Name and note are read after setLetter() alone, with no player installed here and no
        // componentComplete(), so they must not depend on sound being available.
        LetterSpeaker speaker;
        speaker.setLetter(letter);
        QTEST(speaker.accessibleName(), "name");
        QTEST(speaker.heardNameNote(), "note");
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(TstSound)
#include "tst_sound.moc"
