// "Lesen": hearing a recorded syllable and picking its spelling, reading a
// spelling and picking its recording. Exactly one choice is right, by eye
// and by ear; nothing is asked that has no recording; without sound the way
// in says why.
#include "fakesoundoutput.h"
#include "coursecatalogue.h"
#include "progressservice.h"
#include "quizplan.h"
#include "readingroutes.h"
#include "readingunits.h"
#include "recordedsyllables.h"
#include "soundoutput.h"
#include "soundplayer.h"
#include "testsupport.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using State = TrainingUnitChoicechipScreenState;

namespace {

QString shippedSounds()
{
    return QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/sounds");
}

SoundPlayer::OutputLoader loaderWith(bool device)
{
    return [device](QObject *, const SoundPlayer::LoadDone &done) { done(new FakeSoundOutput(device), QString()); };
}

QStringList titlesOf(const ExamUnitModel &unit)
{
    QStringList titles;
    for (const AnswerModel &answer : unit.pAs())
        titles << answer.title();
    return titles;
}

// Each choice but the right one differs from it in exactly one place.
int placesApart(const QString &a, const QString &b)
{
    int apart = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        apart += a.at(i) != b.at(i) ? 1 : 0;
    return apart;
}

bool writtenAsHebrewWrites(const QString &spelling)
{
    const QString finals = CourseCatalogue::finalForms();
    for (qsizetype i = 0; i + 1 < spelling.size(); ++i)
        if (finals.contains(spelling.at(i)))
            return false;
    return ReadingUnits::written(spelling) == spelling;
}

const auto first = [](int) { return 0; };
const ModeUnits::Shuffle keepOrder = [](QStringList &) {};

// The page state started as the overview's "Lesen" starts it.
void startFromRoute(TrainingUnitChoicechipScreenState &state)
{
    const RouteTable::Route route = ReadingRoutes::route();
    state.setGameModel(route.properties.value(QStringLiteral("gameModel")).value<GameModel>());
    state.setPlan(route.properties.value(QStringLiteral("plan")).value<QuizPlan>());
    state.start();
}

} // namespace

class TstReading : public QObject
{
    Q_OBJECT

    QStringList m_recorded;
    QTemporaryDir m_progressDir;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
        QVERIFY(m_progressDir.isValid());
        useProgressDir(m_progressDir.path());
        m_recorded = RecordedSyllables::read(shippedSounds());
    }

    void finalFormsEndASpelling_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<QString>("written");
        QTest::newRow("nun at the end") << "דנ" << "דן";
        QTest::newRow("final nun at the start") << "ןד" << "נד";
        QTest::newRow("both") << "ךמ" << "כם";
        QTest::newRow("no final form") << "דג" << "דג";
    }
    void finalFormsEndASpelling()
    {
        QFETCH(QString, spelling);
        QTEST(ReadingUnits::written(spelling), "written");
    }

    void spellingsTheEarCannotTellApart_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("alike");
        QTest::newRow("tet and taw") << "טל" << "תל" << true;
        QTest::newRow("kaf and qof") << "כי" << "קי" << true;
        QTest::newRow("bet and waw") << "בי" << "וי" << true;
        QTest::newRow("silent aleph and he at the end") << "לא" << "לה" << true;
        QTest::newRow("final kaf and chet") << "אך" << "אח" << true;
        QTest::newRow("aleph and he at the start") << "אר" << "הר" << false;
        QTest::newRow("dalet and resh") << "דג" << "רג" << false;
    }
    void spellingsTheEarCannotTellApart()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(ReadingUnits::mayBeHeardAlike(a, b), "alike");
        QTEST(ReadingUnits::mayBeHeardAlike(b, a), "alike");
    }

    // The teacher's examples: a look-alike ד/ר, a look-alike ג/נ written
    // with its final form; never a spelling the ear takes for the right one.
    void misspellingsOfKnownSyllables_data()
    {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("never");
        QTest::newRow("dag") << "דג" << QStringList{"רג", "דן", "טג"} << QStringList{"דנ"};
        QTest::newRow("lo") << "לא" << QStringList{"רא", "נא"} << QStringList{"לה", "לע"};
        QTest::newRow("ken") << "כן" << QStringList{"כו", "בן"} << QStringList{"כנ", "קן", "כי"};
    }
    void misspellingsOfKnownSyllables()
    {
        QFETCH(QString, syllable);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, never);
        const QStringList found = ReadingUnits::misspellings(syllable, {QStringLiteral("כי"), syllable});
        for (const QString &spelling : offered)
            QVERIFY2(found.contains(spelling), qPrintable(spelling + QStringLiteral(" not in ") + found.join(' ')));
        for (const QString &spelling : never)
            QVERIFY2(!found.contains(spelling), qPrintable(spelling));
    }

    // Every shipped syllable makes a question each way, with one right
    // choice, wrong ones one letter away, written as Hebrew writes, none
    // another recording's spelling and none the ear could take for it.
    void everyShippedSyllableIsAskedBothWays()
    {
        if (m_recorded.isEmpty())
            QSKIP("no recordings in this build (klettres-data or sox missing)");
        QCOMPARE(m_recorded.size(), 22);
        for (const QString &syllable : std::as_const(m_recorded)) {
            const ModeUnits::PlannedUnit heard = ReadingUnits::heard(syllable, m_recorded, keepOrder, first);
            const QStringList spellings = titlesOf(*heard.unit);
            QVERIFY2(spellings.size() >= 3, qPrintable(syllable));
            QCOMPARE(spellings.count(syllable), 1);
            QCOMPARE(heard.unit->cAs().first().title(), syllable);
            QVERIFY(heard.unit->task() != syllable);
            QCOMPARE(QSet<QString>(spellings.begin(), spellings.end()).size(), spellings.size());
            for (const QString &wrong : spellings) {
                if (wrong == syllable)
                    continue;
                const QString where = syllable + QStringLiteral(" → ") + wrong;
                QVERIFY2(placesApart(wrong, syllable) == 1, qPrintable(where));
                QVERIFY2(writtenAsHebrewWrites(wrong), qPrintable(where));
                QVERIFY2(!m_recorded.contains(wrong), qPrintable(where));
                QVERIFY2(!ReadingUnits::mayBeHeardAlike(wrong, syllable), qPrintable(where));
            }

            const ModeUnits::PlannedUnit read = ReadingUnits::read(syllable, m_recorded, keepOrder, first);
            const QStringList recordings = titlesOf(*read.unit);
            QCOMPARE(read.unit->task(), syllable);
            QCOMPARE(recordings.size(), 1 + ReadingUnits::kWrongRecordings);
            QCOMPARE(recordings.count(syllable), 1);
            QCOMPARE(QSet<QString>(recordings.begin(), recordings.end()).size(), recordings.size());
            for (const QString &other : recordings) {
                QVERIFY2(m_recorded.contains(other), qPrintable(other));
                QVERIFY(other == syllable || !ReadingUnits::mayBeHeardAlike(other, syllable));
            }
        }
    }

    // Heard and read by turns, each syllable once: no question shows the
    // spelling another one asks for.
    void aRunAsksEachSyllableOnceByTurns()
    {
        const QStringList recorded{"דג", "גר", "כן", "לא", "ים", "אב"};
        const QList<ModeUnits::PlannedUnit> units = ReadingUnits::run(recorded, keepOrder, first, 4);
        QCOMPARE(units.size(), 4);
        QSet<QString> asked;
        for (qsizetype i = 0; i < units.size(); ++i) {
            const ModeUnits::UnitInfo &info = units.at(i).info;
            QCOMPARE(ReadingUnits::isHeard(info), i % 2 == 0);
            QCOMPARE(ReadingUnits::answersAreRecordings(info), i % 2 == 1);
            asked.insert(info.letter);
        }
        QCOMPARE(asked.size(), 4);
        QVERIFY(ReadingUnits::run({QStringLiteral("דג")}, keepOrder, first).isEmpty());
    }

    // The page runs it from the same generator: the heard question plays a
    // recording and shows no spelling, the read one offers recordings by
    // place; the answers are kept, yet make no cell of the Lernstand.
    void thePageAsksAndKeepsTheAnswers()
    {
        if (m_recorded.isEmpty())
            QSKIP("no recordings in this build (klettres-data or sox missing)");
        onStore<int>([](ProgressStore &store) { store.resetAll(); return 0; });
        SoundPlayer player(shippedSounds(), loaderWith(true));
        SoundPlayer::use(&player);
        State state;
        startFromRoute(state);
        QTRY_COMPARE(state.view(), State::View::Unit);
        QCOMPARE(state.unitCount(), ReadingUnits::kRunLength);

        const QString heard = state.questionRecording();
        QVERIFY(m_recorded.contains(heard));
        QVERIFY(!state.task().contains(heard));
        QVERIFY(!state.spokenQuestion().contains(heard));
        QVERIFY(!state.choicesAreRecordings());
        QVERIFY(!state.prompt().isEmpty());
        QVERIFY(state.chooseAnswer(heard));
        QCOMPARE(state.spokenVerdict(), QStringLiteral("Richtig."));
        state.pressWeiter();
        QTRY_VERIFY(state.view() == State::View::Unit && !state.awaitingUnit());

        QVERIFY(state.choicesAreRecordings());
        QVERIFY(state.questionRecording().isEmpty());
        const QStringList titles = state.choiceTitles();
        const int right = int(titles.indexOf(state.task()));
        QVERIFY(right >= 0);
        QVERIFY(state.chooseAnswerAt((right + 1) % int(titles.size())));
        QCOMPARE(state.spokenVerdict(), QStringLiteral("Falsch – richtig ist Aufnahme %1.").arg(right + 1));
        QCOMPARE(state.run()->mistakes()->count(), 1);

        const auto rows = onStore<QList<AspectKnowledge>>([](ProgressStore &store) { return store.knowledge(); });
        QCOMPARE(rows.size(), 4); // two syllables, each on both sides
        const auto cells = onStore<QList<CellKnowledge>>(
            [](ProgressStore &store) { return store.cellKnowledge([](const QString &) { return QStringList(); }); });
        QVERIFY(cells.isEmpty());
        SoundPlayer::use(nullptr);
    }

    // Without a device, or without playback at all, the way in is greyed
    // out with the speakers' reason and opens nothing; without recordings
    // the page says so and leads back.
    void withoutSoundItSaysWhy_data()
    {
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no device") << true << SoundPlayer::noDeviceReason();
        QTest::newRow("no playback") << false << SoundPlayer::noPlaybackReason();
    }
    void withoutSoundItSaysWhy()
    {
        QFETCH(bool, loads);
        const SoundPlayer::OutputLoader loader = loads ? loaderWith(false)
                                                       : [](QObject *, const SoundPlayer::LoadDone &done) {
                                                             done(nullptr, QStringLiteral("no plugin"));
                                                         };
        SoundPlayer player(shippedSounds(), loader);
        SoundPlayer::use(&player);
        ReadingRoutes routes;
        QVERIFY(routes.available()); // not known before the output is asked for
        routes.prepare();
        QTRY_VERIFY(!routes.available());
        QTEST(routes.reason(), "reason");
        QVERIFY(!routes.start());
        SoundPlayer::use(nullptr);
    }

    void withoutRecordingsThePageSaysSo()
    {
        QTemporaryDir empty;
        SoundPlayer player(empty.path(), loaderWith(true));
        SoundPlayer::use(&player);
        State state;
        startFromRoute(state);
        QTRY_COMPARE(state.view(), State::View::Failed);
        QCOMPARE(state.failureText(), ReadingUnits::nothingToRead());
        SoundPlayer::use(nullptr);
    }
};

QTEST_MAIN(TstReading)
#include "tst_reading.moc"
