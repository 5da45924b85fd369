// The exam and the training by octaves, built from the shipped content.
#include "coursecatalogue.h"
#include "examplan.h"
#include "game.h"
#include "modeunits.h"
#include "testsupport.h"

#include <QSet>
#include <QTest>

using namespace TestSupport;
using ModeUnits::CourseRows;
using ModeUnits::PlannedUnit;

namespace {

QStringList titles(const QList<AnswerModel> &answers)
{
    QStringList list;
    for (const AnswerModel &answer : answers)
        list << answer.title();
    return list;
}

// How many offered choices are right for the unit's question: every letter
// among the candidates whose asked value is the task counts.
int rightChoices(const CourseRows &rows, const PlannedUnit &planned)
{
    const ModeUnits::LetterRow *row = ModeUnits::rowOf(rows, planned.info.letter);
    QSet<QString> right;
    for (const ModeUnits::LetterRow *candidate : ModeUnits::candidatesOf(rows, *row))
        if (ModeUnits::valueOf(*candidate, planned.info.askedAspect) == planned.unit->task())
            right.insert(ModeUnits::valueOf(*candidate, planned.info.answerAspect));
    int count = 0;
    for (const QString &choice : titles(planned.unit->pAs()))
        count += right.contains(choice) ? 1 : 0;
    return count;
}

const ModeUnits::Shuffle keepOrder = [](QStringList &) { };

} // namespace

class TstModes : public QObject
{
    Q_OBJECT

    Course m_course;
    CourseRows m_rows;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
        m_course = await(Course::load());
        m_rows = ModeUnits::rowsOf(m_course);
        QCOMPARE(m_rows.letters.size(), 27);
        QCOMPARE(m_rows.octaves.size(), 3);
    }

    // Every run asks the plan's question of every letter, whatever the
    // random source picks.
    void examAsksEveryLetterOnceWithOneRightChoice_data()
    {
        QTest::addColumn<bool>("lastPick");
        QTest::newRow("first pick") << false;
        QTest::newRow("last pick") << true;
    }
    void examAsksEveryLetterOnceWithOneRightChoice()
    {
        QFETCH(bool, lastPick);
        const QList<PlannedUnit> units = ModeUnits::exam(m_rows, ModeUnits::randomShuffle(),
            [lastPick](int count) { return lastPick ? count - 1 : 0; });

        QCOMPARE(units.size(), 27);
        const QList<ExamPlan::Question> plan = ExamPlan::plan();
        QSet<QString> letters;
        for (const PlannedUnit &planned : units) {
            letters.insert(planned.info.letter);
            QVERIFY(plan.contains((ExamPlan::Question{planned.info.letter, planned.info.askedAspect, planned.info.answerAspect})));
            QVERIFY(!titles(planned.unit->pAs()).contains("Endzeichen"));
            QCOMPARE(planned.unit->pAs().size(), CourseCatalogue::examChoiceCount);
            QCOMPARE(planned.unit->cAs().size(), 1);
            QVERIFY(titles(planned.unit->pAs()).contains(planned.unit->cAs().first().title()));
        }
        QCOMPARE(letters.size(), 27);
    }

    // A final form's Latin letter is its base letter's too: asked that way
    // round, two letters would be right.
    void finalFormsAreNotAskedByWhatTheyShareWithTheirBase()
    {
        const ModeUnits::LetterRow *endKaf = ModeUnits::rowOf(m_rows, QStringLiteral("ך"));
        QVERIFY(endKaf);
        QVERIFY(!ModeUnits::askable(m_rows, *endKaf, GameModel({"hebr_buchstabe"}, {"lat_buchstabe"})));
        QVERIFY(ModeUnits::askable(m_rows, *endKaf, GameModel({"lat_buchstabe"}, {"hebr_buchstabe"})));
        QVERIFY(ModeUnits::askable(m_rows, *endKaf, GameModel({"hebr_buchstabe"}, {"zahl"})));
        QVERIFY(!ModeUnits::askable(m_rows, *endKaf, GameModel({"bedeutung"}, {"hebr_buchstabe"})));
        QVERIFY(!ModeUnits::askable(m_rows, *endKaf, GameModel({"hebr_buchstabe"}, {"name"})));
    }

    void octaveTrainingAsksBothDirectionsPerOctaveAndPass_data()
    {
        QTest::addColumn<QStringList>("aspects");
        QTest::newRow("Bedeutung") << QStringList{"bedeutung"};
        QTest::newRow("Wert") << QStringList{"zahl"};
        QTest::newRow("both") << QStringList{"bedeutung", "zahl"};
    }
    void octaveTrainingAsksBothDirectionsPerOctaveAndPass()
    {
        QFETCH(QStringList, aspects);
        const QList<GameModel> directions = ModeUnits::bothDirections(aspects);
        QCOMPARE(directions.size(), 2 * aspects.size());
        const QList<PlannedUnit> units = Game::planUnits(m_course, QuizPlan(QuizPlan::Kind::Octaves, directions));
        const int perPass = 8 * int(directions.size());
        QCOMPARE(units.size(), 3 * 2 * perPass);
        for (int block = 0; block < 6; ++block) {
            const int octave = block / 2 + 1;
            QSet<QString> seen;
            for (int i = block * perPass; i < (block + 1) * perPass; ++i) {
                const PlannedUnit &planned = units.at(i);
                QCOMPARE(planned.unit->octaveProgress(), QStringLiteral("O: %1 / 3").arg(octave));
                QCOMPARE(planned.unit->passProgress(), QStringLiteral("D: %1 / 2").arg(block % 2 + 1));
                QVERIFY(m_rows.octaves.at(octave - 1).contains(planned.info.letter));
                // Choices from the octave asked now, also for the letter
                // that began in the octave before.
                QCOMPARE(planned.unit->pAs().size(), 8);
                QStringList octaveValues;
                for (const QString &letter : m_rows.octaves.at(octave - 1))
                    octaveValues << ModeUnits::valueOf(*ModeUnits::rowOf(m_rows, letter), planned.info.answerAspect);
                for (const QString &choice : titles(planned.unit->pAs()))
                    QVERIFY2(octaveValues.contains(choice), qPrintable(planned.info.letter + " " + choice));
                QCOMPARE(rightChoices(m_rows, planned), 1);
                seen.insert(planned.info.letter + planned.info.askedAspect + planned.info.answerAspect);
            }
            QCOMPARE(seen.size(), perPass); // each letter once per direction and pass
        }
    }

    // The game the quiz page runs: a level plan stays the level quiz.
    void gameBuildsThePlansUnits()
    {
        const GameModel direction({"zahl"}, {"hebr_buchstabe"});
        auto exam = await(Game::create(direction, QuizPlan(QuizPlan::Kind::Exam, ModeUnits::quizDirections())));
        QCOMPARE(exam->examList().size(), 27);
        QCOMPARE(exam->unitInfos().size(), 27);
        auto level = await(Game::create(direction, QuizPlan()));
        QCOMPARE(level->examList().size(), 48);
        QVERIFY(level->unitInfos().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstModes)
#include "tst_modes.moc"
