// The exam and the training by octaves, built from the shipped content.
#include "coursecatalogue.h"
#include "examplan.h"
#include "game.h"
#include "modeunits.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <QRegularExpression>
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
// of the course whose asked value is the task counts.
int rightChoices(const CourseRows &rows, const PlannedUnit &planned)
{
    // Heard, the recording is the letter's own.
    if (!ModeUnits::soundAsked(planned.info).isEmpty())
        return int(titles(planned.unit->pAs()).count(planned.info.letter));
    QSet<QString> right;
    for (const ModeUnits::LetterRow &candidate : rows.letters)
        if (ModeUnits::valueOf(candidate, planned.info.askedAspect) == planned.unit->task())
            right.insert(ModeUnits::valueOf(candidate, planned.info.answerAspect));
    int count = 0;
    for (const QString &choice : titles(planned.unit->pAs()))
        count += right.contains(choice) ? 1 : 0;
    return count;
}

const ModeUnits::Shuffle keepOrder = [](QStringList &) { };

const QString kLetter = CourseCatalogue::letterKey;

QStringList allAspects()
{
    return CourseCatalogue::aspectKeys();
}

// A shuffle and a pick from one seed: the same units every run of the test.
struct Seeded
{
    std::shared_ptr<QRandomGenerator> generator;
    explicit Seeded(quint32 seed)
        : generator(std::make_shared<QRandomGenerator>(seed))
    {
    }
    ModeUnits::Shuffle shuffle() const
    {
        return [g = generator](QStringList &texts) {
            for (qsizetype i = texts.size() - 1; i > 0; --i)
                texts.swapItemsAt(i, qsizetype(g->bounded(quint32(i + 1))));
        };
    }
    std::function<int(int)> pick() const
    {
        return [g = generator](int bound) { return int(g->bounded(bound)); };
    }
};

// A chip's place in the course: a letter by the alphabet, a number by its
// value; -1 for any other text.
double courseRank(const QString &chip)
{
    if (CourseCatalogue::isHebrew(chip))
        return double(CourseCatalogue::alphabet().indexOf(chip.at(0)));
    bool number = false;
    const double value = chip.toDouble(&number);
    return number ? value : -1;
}

// Whether a question's chips stand in course order; nullopt when they are
// no letters or numbers.
std::optional<bool> inCourseOrder(const QStringList &chips)
{
    QList<double> ranks;
    for (const QString &chip : chips) {
        if (courseRank(chip) < 0)
            return std::nullopt;
        ranks << courseRank(chip);
    }
    return std::is_sorted(ranks.cbegin(), ranks.cend());
}

} // namespace

class TstModes : public QObject
{
    Q_OBJECT

    Course m_course;
    CourseRows m_rows;

    // Every question a mode can ask this way, its chips from `seeded`.
    QList<PlannedUnit> modeUnits(const QString &run, const Seeded &seeded) const
    {
        const QList<GameModel> directions = ModeUnits::bothDirections(allAspects());
        QList<PlannedUnit> units;
        if (run == QLatin1String("octaves"))
            return Game::planUnits(m_course, QuizPlan(QuizPlan::Kind::Octaves, directions), seeded.shuffle(), seeded.pick());
        if (run == QLatin1String("exam")) {
            for (int exam = 0; exam < 5; ++exam)
                units << ModeUnits::exam(m_rows, seeded.shuffle(), seeded.pick(), exam);
            return units;
        }
        if (run == QLatin1String("cell")) {
            for (const ModeUnits::LetterRow &row : m_rows.letters)
                for (const QString &aspect : CourseCatalogue::askedAspectKeys(row.letter))
                    if (ModeUnits::askable(m_rows, row, GameModel({kLetter}, {aspect})))
                        units << Game::cellPractice(m_rows, QuizPlan::cell(row.letter, ModeUnits::bothDirections({aspect})),
                            seeded.shuffle(), seeded.pick());
            return units;
        }
        QList<Card> cards;
        for (const ModeUnits::UnitInfo &info : ModeUnits::deck(m_rows, directions))
            cards << Card{{info.letter, info.askedAspect, info.answerAspect}, 1, {}};
        return ModeUnits::cardUnits(m_rows, cards, directions, seeded.shuffle());
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
        m_course = await(Course::load());
        m_rows = ModeUnits::rowsOf(m_course, CourseCatalogue::alphabet());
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
        // The octaves take turns: O1 O2 O3, then each a second time.
        for (int block = 0; block < 6; ++block) {
            const int octave = block % 3 + 1;
            QSet<QString> seen;
            for (int i = block * perPass; i < (block + 1) * perPass; ++i) {
                const PlannedUnit &planned = units.at(i);
                QCOMPARE(planned.unit->octaveProgress(), QStringLiteral("O: %1 / 3").arg(octave));
                QCOMPARE(planned.unit->passProgress(), QStringLiteral("D: %1 / 2").arg(block / 3 + 1));
                QVERIFY(m_rows.octaves.at(octave - 1).contains(planned.info.letter));
                // Choices from the octave asked now, also for the letter
                // that began in the octave before; a letter's look-alikes
                // from any octave may stand in for some.
                QCOMPARE(planned.unit->pAs().size(), 8);
                QStringList octaveValues;
                for (const QString &letter : m_rows.octaves.at(octave - 1))
                    octaveValues << ModeUnits::valueOf(*ModeUnits::rowOf(m_rows, letter), planned.info.answerAspect);
                const QString similar = CourseCatalogue::lookAlikesOf(planned.info.letter.at(0));
                for (const QString &choice : titles(planned.unit->pAs()))
                    QVERIFY2(octaveValues.contains(choice)
                            || (planned.info.answerAspect == kLetter && similar.contains(choice)),
                        qPrintable(planned.info.letter + " " + choice));
                QCOMPARE(rightChoices(m_rows, planned), 1);
                seen.insert(planned.info.letter + planned.info.askedAspect + planned.info.answerAspect);
            }
            QCOMPARE(seen.size(), perPass); // each letter once per direction and pass
        }
    }

    // In a mode no chip's place tells its letter or number: every question
    // of letters or numbers is shuffled. A level quiz keeps them in course
    // order, as it always has.
    void chipOrder_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<bool>("kept");
        QTest::newRow("3er Oktaven, all aspects") << "octaves" << false;
        QTest::newRow("Prüfung, five runs") << "exam" << false;
        QTest::newRow("Zettelkasten, every card") << "cards" << false;
        QTest::newRow("Level 1: Hebr. Buchstabe - Zahl") << "/level01_02" << true;
        QTest::newRow("Level 1: Zahl - Hebr. Buchstabe") << "/level01_04" << true;
    }
    void chipOrder()
    {
        QFETCH(QString, run);
        QFETCH(bool, kept);
        const Seeded seeded(2026);
        QList<QStringList> questions;
        if (const CourseCatalogue::Quiz *quiz = CourseCatalogue::quiz(run)) {
            const GameModel model(quiz->questionKeys, {quiz->answerKey});
            for (const ExamUnitPtr &unit : Game::generateOctaveExamList(m_course, model, seeded.shuffle()))
                questions << titles(unit->pAs());
        } else {
            for (const PlannedUnit &planned : modeUnits(run, seeded))
                questions << titles(planned.unit->pAs());
        }
        int ordered = 0;
        int asked = 0;
        for (const QStringList &chips : std::as_const(questions))
            if (const std::optional<bool> order = inCourseOrder(chips)) {
                ++asked;
                ordered += *order ? 1 : 0;
            }
        QVERIFY(asked > 0);
        QCOMPARE(ordered, kept ? asked : 0);
    }

    // Wherever a mode asks for a letter, every look-alike that could be
    // offered without being right too is among its chips; exactly one chip
    // is right.
    void lookAlikesAmongTheChips_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("3er Oktaven, all aspects") << "octaves";
        QTest::newRow("Zettelkasten, every card") << "cards";
        QTest::newRow("Prüfung, five runs") << "exam";
    }
    void lookAlikesAmongTheChips()
    {
        QFETCH(QString, run);
        int checked = 0;
        for (const PlannedUnit &planned : modeUnits(run, Seeded(7))) {
            if (planned.info.answerAspect != kLetter)
                continue;
            const QStringList chips = titles(planned.unit->pAs());
            const QString right = planned.unit->cAs().first().title();
            const QString what = planned.info.askedAspect + QStringLiteral(" ") + planned.unit->task();
            QCOMPARE(rightChoices(m_rows, planned), 1);
            for (const QChar similar : CourseCatalogue::lookAlikesOf(right.at(0))) {
                const ModeUnits::LetterRow *row = ModeUnits::rowOf(m_rows, QString(similar));
                const QString value = ModeUnits::valueOf(*row, planned.info.askedAspect);
                const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(planned.info.askedAspect);
                const bool marker = row->finalForm && aspect && !aspect->askedForFinalForms;
                if (value == planned.unit->task() || marker)
                    continue; // it would be right too, or it has no value of its own
                QVERIFY2(chips.contains(QString(similar)), qPrintable(what + " lacks " + similar));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }

    // What a mode shows with a question (the hint line and the prompt)
    // never holds the answer, nor a word's first letter on its own.
    void noHintGivesTheAnswerAway_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("3er Oktaven, all aspects") << "octaves";
        QTest::newRow("Zettelkasten, every card") << "cards";
        QTest::newRow("Prüfung, five runs") << "exam";
        QTest::newRow("Üben from the Lernstand") << "cell";
    }
    void noHintGivesTheAnswerAway()
    {
        QFETCH(QString, run);
        const QRegularExpression words(QStringLiteral("[\\s–,:;?!/|()]+"));
        for (const PlannedUnit &planned : modeUnits(run, Seeded(11))) {
            const QString right = planned.unit->cAs().first().title();
            QStringList shown = planned.unit->taskModel().tasks().value_or(QStringList());
            shown << CourseCatalogue::promptFor(planned.info.askedAspect, planned.info.answerAspect);
            for (const QString &line : std::as_const(shown)) {
                // A one-letter answer ("W") may stand inside a word ("Welcher").
                QVERIFY2(right.size() < 2 || !line.contains(right), qPrintable(line + " / " + right));
                const QStringList tokens = line.split(words, Qt::SkipEmptyParts);
                QVERIFY2(!tokens.contains(right.left(1), Qt::CaseInsensitive), qPrintable(line + " / " + right));
            }
        }
    }

    // Five exams in a row: each asks every aspect as often as the first,
    // and no base letter is asked an aspect twice; every question is fair.
    void examRotatesOverFiveRuns()
    {
        const auto countPerAspect = [](const QList<ExamPlan::Question> &plan) {
            QHash<QString, int> counts;
            for (const ExamPlan::Question &question : plan)
                ++counts[question.answerKey == CourseCatalogue::baseLetterKey
                        ? question.answerKey
                        : CourseCatalogue::testedAspect(question.askedKey, question.answerKey)];
            return counts;
        };
        const QHash<QString, int> first = countPerAspect(ExamPlan::plan(0));
        QSet<QString> pairs;
        for (int run = 0; run < 5; ++run) {
            const QList<ExamPlan::Question> plan = ExamPlan::plan(run);
            QCOMPARE(plan.size(), 27);
            QCOMPARE(countPerAspect(plan), first);
            for (qsizetype i = 0; i < plan.size(); ++i) {
                const ExamPlan::Question &question = plan.at(i);
                QCOMPARE(question.letter, QString(CourseCatalogue::letters().at(i).hebrew));
                if (CourseCatalogue::letters().at(i).isFinalForm())
                    continue;
                const QString pair = question.letter + CourseCatalogue::testedAspect(question.askedKey, question.answerKey);
                QVERIFY2(!pairs.contains(pair), qPrintable(QStringLiteral("run %1 asks %2 again").arg(run).arg(pair)));
                pairs.insert(pair);
            }
            QCOMPARE(ModeUnits::exam(m_rows, ModeUnits::randomShuffle(), ModeUnits::randomPick(), run).size(), 27);
        }
        QCOMPARE(pairs.size(), 5 * 22);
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
