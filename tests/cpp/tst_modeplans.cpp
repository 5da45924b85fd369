// The plans of the modes: the exam's questions, "Heute üben" and the order
// in which a session asks again what was answered wrong.
#include "cardboxsession.h"
#include "course.h"
#include "coursecatalogue.h"
#include "databaseerror.h"
#include "examplan.h"
#include "mistakesmodel.h"
#include "modeunits.h"
#include "practiceroutes.h"
#include "progressservice.h"
#include "testprobe.h"
#include "trainingunitchoicechipscreenstate.h"
#include "sessionqueue.h"
#include "testsupport.h"
#include "todayplan.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using State = TrainingUnitChoicechipScreenState;

namespace {

const QString kLetter = CourseCatalogue::letterKey;
const QString kBase = CourseCatalogue::baseLetterKey;

// Random sources a run may meet: always the first, always the last, seeded.
ExamPlan::Random randomSource(const QString &name)
{
    // These two extremes make a draw deterministic at its edges: for a bound of 5 they give 0 and
    // 4, so an off-by-one in code that indexes with the result shows up on every run.
    if (name == QLatin1String("first"))
        return [](int) { return 0; };
    // Needs a bound of at least 1; a bound of 0 would give -1, which is no index.
    if (name == QLatin1String("last"))
        return [](int bound) { return bound - 1; };
    // Any other name is read as the seed, so "17" gives the same sequence on every run. The
    // generator sits behind a shared pointer because std::function copies its callable: all copies
    // then draw on from one sequence instead of each restarting it.
    auto generator = std::make_shared<QRandomGenerator>(name.toUInt());
    return [generator](int bound) { return int(generator->bounded(bound)); };
}

// Units arrive asynchronously, so each test that drives a State has to pass through here before it
// reads the task or the chips.
bool unitReady(const State &state)
{
    // qWaitFor keeps the event loop running while it polls, which lets the pending unit arrive,
    // and gives false once its timeout is over. Both conditions count: the unit view may already
    // be up while its next unit is still awaited.
    return QTest::qWaitFor([&] { return state.view() == State::View::Unit && !state.awaitingUnit(); });
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first to fill the rows of its partner. The members are filled once in initTestCase and only read
// afterwards. The tests that go through State or onStore share the store of the progress service,
// so those that count cards reset it first; the test of today's plan opens a store of its own
// instead.
class TstModePlans : public QObject
{
    Q_OBJECT

    ModeUnits::CourseRows m_rows;
    // Gives the course's value for a letter and an aspect key, or an empty string for a letter
    // without a row. It captures this and reads m_rows on each call, so it must not outlive the
    // test object.
    ExamPlan::Lookup m_lookup;
    // Holds the progress service's data for the whole run. As a member it is removed only when the
    // test object goes, which is after cleanupTestCase has shut the service down.
    QTemporaryDir m_serviceDir;
    QList<CardKey> m_deck; // every question of every aspect
    // The number of the octave in which a letter first appears, counted from 1; 0 from value()
    // means the letter is in no octave.
    QHash<QString, int> m_octaveOf;

    // Answers a card as the card box does, at `now`.
    static void answer(ProgressStore &store, const CardKey &card, bool right)
    {
        // Two separate records are written: the answer itself and the card's move in the box. The
        // plan of the day reads both, as knowledge per cell and as due dates per card, so a
        // history with only one of them would not be a learner's. The "?" merely fills the field
        // of the given answer.
        store.recordAnswer({QString(), card.letter, card.askedAspect, card.answerAspect, QStringLiteral("?"), right});
        CardBoxSession::record(store, card, right, false);
    }

    // A learner's history up to `now`, which it moves on; returns today.
    QDate fillLearner(ProgressStore &store, QDateTime &now, const QString &learner) const
    {
        // `now` is the variable the store's clock reads, so each assignment below moves the
        // store's time as well. It has to be set before the answers of that day are recorded. A
        // beginner matches neither branch and keeps an empty store and the starting time.
        const QDate start = now.date();
        const QStringList first = m_rows.octaves.at(0);
        // Raised while the history is written, because a single simulated day meets far more new
        // cards than a learner would; "halfway" alone brings 8 × 5 = 40 on its first day.
        store.setOption(CardBoxSession::kNewPerDayOption, QStringLiteral("200"));
        if (learner == QLatin1String("halfway")) {
            // Five days, the eight letters of octave 1 in five cards each:
            // 200 answers, every seventh wrong.
            const QList<std::pair<QString, QString>> ways{{kLetter, "zahl"}, {"zahl", kLetter},
                {kLetter, "bedeutung"}, {"bedeutung", kLetter}, {kLetter, "lat_buchstabe"}};
            // Counts on across the days, not per day. As 40 is no multiple of 7, the wrong answers
            // fall on other cards each day: the 7th, 14th, 21st, 28th and 35th on day one, then
            // the 42nd, which is the second card of day two. In all 28 of the 200 are wrong.
            int n = 0;
            for (int day = 0; day < 5; ++day) {
                now = QDateTime(start.addDays(day), QTime(9, 0));
                for (const QString &letter : first)
                    for (const auto &[asked, answered] : ways)
                        answer(store, {letter, asked, answered}, ++n % 7 != 0);
            }
            now = QDateTime(start.addDays(5), QTime(9, 0));
        } else if (learner == QLatin1String("advanced")) {
            // Every card of octave 1 right on three days a week apart.
            for (int day : {0, 8, 16}) {
                now = QDateTime(start.addDays(day), QTime(9, 0));
                for (const CardKey &card : m_deck)
                    if (first.contains(card.letter) && m_octaveOf.value(card.letter) == 1)
                        answer(store, card, true);
            }
            now = QDateTime(start.addDays(17), QTime(9, 0));
        }
        // Back to the usual limit before the plan is composed, so that the number of new cells the
        // test checks is the one a learner gets by default.
        store.setOption(CardBoxSession::kNewPerDayOption, QString::number(CardBoxSession::kDefaultNewPerDay));
        return now.date();
    }

private slots:
    void initTestCase()
    {
        // The order of this set-up matters: the service's directory is chosen before any test
        // touches the service, and m_rows is loaded before the deck, the octave numbers and the
        // lookup that are made from it. If a check fails here, Qt Test runs none of the test
        // functions.
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
        QVERIFY(m_serviceDir.isValid());
        useProgressDir(m_serviceDir.path());
        m_rows = ModeUnits::rowsOf(TestSupport::await(Course::load()));
        for (const ModeUnits::UnitInfo &info : ModeUnits::deck(m_rows, ModeUnits::bothDirections(CourseCatalogue::askedAspectKeys({}))))
            m_deck << CardKey{info.letter, info.askedAspect, info.answerAspect};
        for (qsizetype i = 0; i < m_rows.octaves.size(); ++i)
            for (const QString &letter : m_rows.octaves.at(i))
                if (!m_octaveOf.contains(letter))
                    m_octaveOf.insert(letter, int(i) + 1);
        m_lookup = [this](const QString &letter, const QString &key) {
            const ModeUnits::LetterRow *row = ModeUnits::rowOf(m_rows, letter);
            return row ? ModeUnits::valueOf(*row, key) : QString();
        };
    }

    void examPlanCoversTheAspectsEvenly()
    {
        const QList<ExamPlan::Question> plan = ExamPlan::plan();
        QCOMPARE(plan, ExamPlan::plan()); // the same every run
        QCOMPARE(plan.size(), 27);
        QHash<QString, int> perAspect;
        QHash<QString, int> showingTheLetter;
        // One index serves both lists: the plan has exactly one question per letter, in the order
        // of CourseCatalogue::letters().
        for (qsizetype i = 0; i < plan.size(); ++i) {
            const ExamPlan::Question &question = plan.at(i);
            const CourseCatalogue::Letter &letter = CourseCatalogue::letters().at(i);
            QCOMPARE(question.letter, QString(letter.hebrew));
            QVERIFY(question.askedKey == kLetter || question.answerKey == kLetter);
            // The question for a final form's base letter belongs to no aspect of the catalogue,
            // so it is counted under its own key; for the others testedAspect names the aspect,
            // whichever side of the question it stands on.
            const QString aspect = question.answerKey == kBase
                ? kBase
                : CourseCatalogue::testedAspect(question.askedKey, question.answerKey);
            QVERIFY2(aspect != kLetter, qPrintable(question.letter));
            ++perAspect[aspect];
            showingTheLetter[aspect] += question.askedKey == kLetter ? 1 : 0;
            if (letter.isFinalForm()) {
                // What a final form answers itself, nothing it shares with its base.
                const QStringList own{QStringLiteral("zahl"), QStringLiteral("schreibweise"), kBase};
                QVERIFY2(own.contains(aspect), qPrintable(question.letter + aspect));
            } else if (i > 0) {
                // Neighbouring questions must differ in aspect. Final forms are exempt, as they
                // have only three kinds of question to choose from.
                QVERIFY(CourseCatalogue::testedAspect(plan.at(i - 1).askedKey, plan.at(i - 1).answerKey) != aspect);
            }
        }
        if (qEnvironmentVariableIsSet("KAVRELIN_PRINT_SESSION"))
            for (const ExamPlan::Question &question : plan)
                qInfo().noquote() << question.letter << CourseCatalogue::keyCaption(question.askedKey) << "→"
                                  << CourseCatalogue::keyCaption(question.answerKey) << "|"
                                  << CourseCatalogue::promptFor(question.askedKey, question.answerKey);
        // The single base letter question is checked and then taken out, so that the remaining 26
        // are compared among the real aspects only.
        QCOMPARE(perAspect.value(kBase), 1);
        perAspect.remove(kBase);
        // Has to come before the comparison of least and most: an aspect that is never asked has
        // no entry in the hash, and its count of zero would go unnoticed there.
        QCOMPARE(perAspect.size(), CourseCatalogue::aspects().size());
        const auto [least, most] = std::minmax_element(perAspect.cbegin(), perAspect.cend());
        QVERIFY2(*most - *least <= 1, qPrintable(QStringLiteral("%1 to %2").arg(*least).arg(*most)));
        // Both directions of every aspect, as near half and half as the count allows.
        for (auto it = perAspect.cbegin(); it != perAspect.cend(); ++it)
            QVERIFY2(qAbs(2 * showingTheLetter.value(it.key()) - it.value()) <= 1, qPrintable(it.key()));
    }

    void examQuestionsAreFair_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("always the first") << QStringLiteral("first");
        QTest::newRow("always the last") << QStringLiteral("last");
        QTest::newRow("seed 7") << QStringLiteral("7");
        QTest::newRow("seed 2026") << QStringLiteral("2026");
    }
    void examQuestionsAreFair()
    {
        QFETCH(QString, source);
        const ExamPlan::Random random = randomSource(source);
        for (const ExamPlan::Question &question : ExamPlan::plan()) {
            const QString what = question.letter + QLatin1Char(' ') + question.askedKey + QStringLiteral(" → ")
                + question.answerKey;
            // The same random source runs on through all questions of the plan, so a seeded row
            // tries a different draw for each of them.
            const ExamPlan::Built built = ExamPlan::build(question, m_lookup, random, CourseCatalogue::examChoiceCount);
            QCOMPARE(built.choices.size(), CourseCatalogue::examChoiceCount);
            QCOMPARE(QSet<QString>(built.choices.cbegin(), built.choices.cend()).size(), built.choices.size());
            QVERIFY2(built.choices.contains(built.right), qPrintable(what));

            // Exactly one choice is right, whatever letter it comes from;
            // heard, each letter has its own recording; a sound is right
            // wherever it shares a sound.
            const bool heard = built.task == CourseCatalogue::heardTaskText();
            const bool sound = question.answerKey == QStringLiteral("laut");
            // Counted from the course's data and not by comparing with built.right alone, so that
            // a second chip that also happens to be true is found. The heard case has to be tested
            // first: its task is a fixed text and no value of any letter, so the comparison by
            // value further down would find no right chip at all.
            int right = 0;
            for (const QString &choice : built.choices) {
                if (heard)
                    right += choice == question.letter ? 1 : 0;
                else if (sound)
                    right += CourseCatalogue::soundsOverlap(choice, built.right) ? 1 : 0;
                else if (question.answerKey == kBase)
                    right += choice == QString(CourseCatalogue::letter(question.letter.at(0))->base) ? 1 : 0;
                else if (question.answerKey == kLetter)
                    right += m_lookup(choice, question.askedKey) == built.task ? 1 : 0;
                else
                    right += choice == m_lookup(question.letter, question.answerKey) ? 1 : 0;
            }
            QVERIFY2(right == 1, qPrintable(what));

            // Only questions answered with a letter can offer look-alikes; numbers, meanings and
            // the like end here.
            if (question.answerKey != kLetter && question.answerKey != kBase)
                continue;
            // The look-alikes that could be offered without being right are.
            QString expected = CourseCatalogue::lookAlikesOf(built.right.at(0));
            if (heard)
                expected += CourseCatalogue::soundAlikesOf(built.right.at(0));
            if (question.answerKey == kBase)
                expected += CourseCatalogue::lookAlikesOf(question.letter.at(0));
            for (const QChar similar : std::as_const(expected)) {
                const QString candidate(similar);
                const bool final = CourseCatalogue::letter(similar)->isFinalForm();
                // "Endzeichen" is the marker a final form carries in place of a value of its own,
                // so there is nothing to ask it by and it may be missing from the chips.
                const bool hasNoOwn = m_lookup(candidate, question.askedKey) == QStringLiteral("Endzeichen");
                if (candidate == question.letter || (question.answerKey == kBase && final) || (final && hasNoOwn)
                    || (question.answerKey == kLetter && !heard && m_lookup(candidate, question.askedKey) == built.task))
                    continue;
                QVERIFY2(built.choices.contains(candidate), qPrintable(what + QStringLiteral(" lacks ") + candidate));
            }
        }
    }

    // The relation runs both ways but does not carry over: ך resembles both ר and ן, yet ר and ן
    // do not list each other. Each row is therefore written out in full.
    void lookAlikesComeInGroups_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kaf: beth, nun and its final form") << "כ" << "בכנך"; // itself left out below
        QTest::newRow("resch: dalet and end-kaf") << "ר" << "דך";
        QTest::newRow("end-nun: waw, sajin, jod, nun, end-kaf") << "ן" << "וזינך";
        QTest::newRow("end-kaf: dalet, kaf, resch, end-nun") << "ך" << "דכרן";
        QTest::newRow("gimel: nun") << "ג" << "נ";
        QTest::newRow("he: chet, taw, qof") << "ה" << "חקת";
        QTest::newRow("tet: mem, schin") << "ט" << "מש";
        QTest::newRow("samech: end-mem") << "ס" << "ם";
        QTest::newRow("aleph: none") << "א" << "";
    }
    void lookAlikesComeInGroups()
    {
        QFETCH(QString, letter);
        QFETCH(QString, expected);
        expected.remove(letter);
        // Compares whole strings, so the order of the look-alikes is fixed too, not only which
        // ones there are.
        QCOMPARE(CourseCatalogue::lookAlikesOf(letter.at(0)), expected);
    }

    void examQuestionFailsOnContentItCannotAskFairly_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the answer is missing") << QStringLiteral("missing");
        QTest::newRow("every letter has the same value") << QStringLiteral("same");
    }
    void examQuestionFailsOnContentItCannotAskFairly()
    {
        QFETCH(QString, fault);
        // Stands in for the course: the letters stay intact and every other value is either empty
        // or the same word. In the first case there is no right answer to show, in the second no
        // different value to put beside it, so the chips could never be distinct. Both must end in
        // a DatabaseError and not in an unfair question.
        const ExamPlan::Lookup lookup = [&](const QString &letter, const QString &key) {
            if (key == kLetter)
                return letter;
            return fault == QLatin1String("missing") ? QString() : QStringLiteral("Rind");
        };
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
            ExamPlan::build({QStringLiteral("א"), kLetter, QStringLiteral("bedeutung")}, lookup, randomSource("first"),
                CourseCatalogue::examChoiceCount));
    }

    void promptsNameTheAskedAspect_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("value") << kLetter << "zahl" << "Welcher Zahlenwert?";
        QTest::newRow("by meaning") << "bedeutung" << kLetter << "Welcher Buchstabe hat diese Bedeutung?";
        QTest::newRow("base letter") << kLetter << kBase << "Zu welchem Buchstaben gehört diese Endform?";
        QTest::newRow("unknown key") << kLetter << "farbe" << "";
    }
    void promptsNameTheAskedAspect()
    {
        QFETCH(QString, asked);
        QFETCH(QString, answer);
        QFETCH(QString, prompt);
        QCOMPARE(CourseCatalogue::promptFor(asked, answer), prompt);
        // Every aspect has its line both ways, all different.
        QSet<QString> lines;
        for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::aspects()) {
            lines.insert(CourseCatalogue::promptFor(kLetter, aspect.key));
            lines.insert(CourseCatalogue::promptFor(aspect.key, kLetter));
        }
        // A missing line comes back as an empty string. Taken out of the set, it leaves the count
        // short instead of passing as one more distinct prompt.
        lines.remove(QString());
        QCOMPARE(lines.size(), 2 * CourseCatalogue::aspects().size());
    }

    // "Heute üben" for three learners, from a real store on its own clock:
    // a beginner, one half way through the first octave (200 answers over
    // five days, some wrong) and one who knows the first octave for sure.
    // Due cards come first, only practised cells are called weak, new cells
    // stay within the day's limit and come from the lowest octave not yet
    // begun, and no letter follows itself.
    void todayPlanFollowsTheMemory_data()
    {
        QTest::addColumn<QString>("learner");
        QTest::newRow("beginner") << "beginner";
        QTest::newRow("half way") << "halfway";
        QTest::newRow("advanced") << "advanced";
    }
    void todayPlanFollowsTheMemory()
    {
        QFETCH(QString, learner);
        QTemporaryDir dir;
        QDateTime now(QDate(2026, 11, 1), QTime(9, 0));
        // The clock holds a reference to `now`, and the store works in `dir`. Both are declared
        // before the store so that they outlive it.
        ProgressStore store(dir.path(), [&now] { return now; });
        const QDate today = fillLearner(store, now, learner);
        QCOMPARE(now.date(), today);
        const TodayPlan::Stored stored = TodayPlan::stored(store);
        const QList<TodayPlan::Item> plan = TodayPlan::compose(stored, m_deck, m_octaveOf, randomSource("17"));

        // Points into stored.knowledge, which is const and lives until the end of the test; a copy
        // or change of that list in between would leave the pointers dangling.
        QHash<TodayPlan::Cell, const CellKnowledge *> known;
        for (const CellKnowledge &cell : stored.knowledge)
            known.insert({cell.letter, cell.aspect}, &cell);
        QList<TodayPlan::Source> sources;
        int fresh = 0;
        QSet<int> newOctaves;
        for (qsizetype i = 0; i < plan.size(); ++i) {
            const TodayPlan::Item &item = plan.at(i);
            const TodayPlan::Cell cell = TodayPlan::cellOf(item.key);
            sources << item.source;
            if (i > 0)
                QVERIFY2(TodayPlan::cellOf(plan.at(i - 1).key).letter != cell.letter, qPrintable(cell.letter));
            const CellKnowledge *entry = known.value(cell);
            switch (item.source) {
            case TodayPlan::Source::Due:
                QVERIFY(stored.box.stored.value(item.key).due <= today);
                break;
            case TodayPlan::Source::Weak:
                // A cell without an entry was never practised and may not be called weak; one with
                // an entry needs a wrong last answer.
                QVERIFY2(entry && !entry->lastRight(), qPrintable(cell.letter + cell.aspect));
                break;
            case TodayPlan::Source::New:
                // New means that nothing at all is known of the cell. One wrong answer is enough
                // to make an entry and rule it out.
                QVERIFY2(!entry, qPrintable(cell.letter + cell.aspect));
                ++fresh;
                newOctaves.insert(m_octaveOf.value(cell.letter));
                break;
            case TodayPlan::Source::Learning:
                QVERIFY(entry && !entry->secure());
                break;
            }
        }
        // The sources in their order: due, weak, new, learning.
        QVERIFY(std::is_sorted(sources.cbegin(), sources.cend()));
        QVERIFY(plan.size() <= stored.sessionSize);
        QVERIFY(fresh <= stored.newLeft);
        if (learner == QLatin1String("beginner")) {
            // With nothing stored there is nothing due, weak or half learnt, so the day's
            // allowance of new cells is the whole plan, even if the session had room for more.
            QCOMPARE(plan.size(), stored.newLeft);
            QCOMPARE(sources.count(TodayPlan::Source::New), plan.size());
            QCOMPARE(newOctaves, QSet<int>{1});
        } else if (learner == QLatin1String("halfway")) {
            QVERIFY(sources.contains(TodayPlan::Source::Due));
            QCOMPARE(plan.size(), stored.sessionSize);
        } else {
            // This learner never answered wrong, so nothing can be weak, and with octave 1 begun
            // everywhere the new cells have to come from octave 2.
            QVERIFY(!sources.contains(TodayPlan::Source::Weak));
            QCOMPARE(newOctaves, QSet<int>{2});
        }
        if (qEnvironmentVariableIsSet("KAVRELIN_PRINT_SESSION")) {
            QStringList lines;
            for (qsizetype i = 0; i < plan.size(); ++i) {
                const CardKey &key = plan.at(i).key;
                lines << QStringLiteral("%1. %2 | %3 → %4 | %5")
                             .arg(i + 1)
                             .arg(TodayPlan::sourceText(plan.at(i).source), CourseCatalogue::keyCaption(key.askedAspect),
                                 CourseCatalogue::keyCaption(key.answerAspect), key.letter);
            }
            qInfo().noquote() << learner << "\n" << lines.join(QLatin1Char('\n'));
        }
    }

    void cleanupTestCase() { ProgressService::instance().shutdown(); }

    // A card answered wrong comes back three questions later, until right;
    // its repetition neither scores nor moves the card up again. Each new
    // card is shown with its answer first (one chip, not judged) and asked
    // one question later; a right first answer keeps it in box 1.
    void cardBoxSessionAsksMistakesAgain()
    {
        // onStore hands back what the function returns, so the 0 only satisfies its type. The
        // reset leaves no card from an earlier test in the box, which makes all five cards of the
        // session new.
        TestSupport::onStore<int>([](ProgressStore &store) {
            store.resetCardBox();
            store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("5"));
            return 0;
        });
        State state;
        const QList<GameModel> directions = ModeUnits::bothDirections({QStringLiteral("zahl")});
        state.setGameModel(directions.first());
        state.setPlan(QuizPlan(QuizPlan::Kind::CardBox, directions));
        state.start();
        QVERIFY(unitReady(state));
        // Five new cards take two units each, one to show and one to ask. The card missed below
        // adds a repetition, so the loop runs through 5 showings and 6 questions.
        QCOMPARE(state.unitCount(), 10);

        QStringList asked;
        QStringList shown;
        QString missed;
        while (!state.quizFinished()) {
            QVERIFY(unitReady(state));
            // Task and right answer together identify a card, since its showing and its question
            // have the same text; this is how the two are matched.
            const QString task = state.task() + QStringLiteral(" ") + TestProbe::rightAnswer(state);
            if (state.choiceTitles().size() == 1) {
                QVERIFY(state.prompt().startsWith(QStringLiteral("Neue Karte")));
                QVERIFY(!shown.contains(task));
                shown << task;
                QVERIFY(state.chooseAnswer(TestProbe::rightAnswer(state)));
                state.pressWeiter();
                continue;
            }
            QVERIFY2(shown.contains(task), qPrintable(task)); // met before it is asked
            QVERIFY(asked.isEmpty() || !asked.constLast().startsWith(task)); // not straight after its showing
            asked << task;
            // Only the very first question is answered wrong. When that card comes back the list
            // is longer, so its repetition is answered right and the session can end.
            const bool wrong = asked.size() == 1;
            if (wrong)
                missed = task;
            QVERIFY(state.chooseAnswer(wrong ? TestProbe::wrongAnswer(state) : TestProbe::rightAnswer(state)));
            QVERIFY(!state.chooseAnswer(TestProbe::rightAnswer(state))); // the first tap counts
            state.pressWeiter();
        }
        if (qEnvironmentVariableIsSet("KAVRELIN_PRINT_SESSION"))
            qInfo().noquote() << asked.join(QLatin1Char('\n'));
        QCOMPARE(shown.size(), 5);
        QCOMPARE(asked.size(), 6);
        QCOMPARE(asked.count(missed), 2);
        QCOMPARE(state.resultText(), QStringLiteral("Richtige Antworten:\n4 von 5"));
        // Listed once, with its repetition.
        QCOMPARE(state.run()->mistakes()->count(), 1);
        QVERIFY(state.run()->mistakes()->index(0).data(MistakesModel::AspectRole).toString().endsWith(
            QStringLiteral("1× wiederholt")));
        QCOMPARE(state.run()->backText(), QStringLiteral("Zurück zu Training/Prüfung"));
        // The box is updated asynchronously, so the count is waited for; the checks after it rely
        // on that having happened.
        QVERIFY(QTest::qWaitFor([&] { return state.run()->cardsFellBack() == 1; }));
        QCOMPARE(state.run()->cardsMovedUp(), 0);
        const auto boxes = TestSupport::onStore<std::array<int, 5>>([](ProgressStore &store) { return store.boxCounts(); });
        QCOMPARE(boxes[0], 5); // new cards stay in box 1, learnt but not yet recalled
    }

    // A fresh card box's session of 20 as the learner meets it, every third
    // answered wrong; listed only on request (KAVRELIN_PRINT_SESSION).
    void cardBoxSessionListing()
    {
        if (!qEnvironmentVariableIsSet("KAVRELIN_PRINT_SESSION"))
            QSKIP("listed on request only");
        TestSupport::onStore<int>([](ProgressStore &store) {
            store.resetCardBox();
            store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("20"));
            return 0;
        });
        State state;
        const QList<GameModel> directions = ModeUnits::bothDirections({QStringLiteral("bedeutung"), QStringLiteral("zahl")});
        state.setGameModel(directions.first());
        state.setPlan(QuizPlan(QuizPlan::Kind::CardBox, directions));
        state.start();
        QStringList asked;
        // Showings count towards the limit too, so the list holds the first twenty units and not
        // twenty judged questions.
        while (!state.quizFinished() && asked.size() < 20) {
            QVERIFY(unitReady(state));
            // A showing has a single chip, so there is no wrong answer to give; every third unit
            // is missed only if it really asks.
            const bool wrong = state.unitNumber() % 3 == 0 && state.choiceTitles().size() > 1;
            asked << QStringLiteral("%1. %2 | %3 | %4 → %5%6")
                         .arg(state.unitNumber())
                         .arg(state.progressText().replace(QLatin1Char('\n'), QStringLiteral(" · ")), state.prompt(),
                             state.task(), TestProbe::rightAnswer(state),
                             wrong ? QStringLiteral("  (falsch beantwortet)") : QString());
            QVERIFY(state.chooseAnswer(wrong ? TestProbe::wrongAnswer(state) : TestProbe::rightAnswer(state)));
            state.pressWeiter();
        }
        qInfo().noquote() << asked.join(QLatin1Char('\n'));
    }

    // The exam shows no verdict: the answer may change until "Weiter",
    // which judges the one that stands; leaving asks first until the end.
    void examAnswerMayChangeUntilWeiter()
    {
        State state;
        state.setGameModel(GameModel({QStringLiteral("zahl")}, {kLetter}));
        state.setPlan(QuizPlan(QuizPlan::Kind::Exam, ModeUnits::quizDirections()));
        state.start();
        QVERIFY(unitReady(state));
        QCOMPARE(state.unitCount(), 27);
        QVERIFY(state.asksBeforeLeaving());
        QVERIFY(!state.prompt().isEmpty());
        QCOMPARE(state.choiceTitles().size(), CourseCatalogue::examChoiceCount);

        // Unlike in the card box, a second tap is accepted here and replaces the first.
        QVERIFY(state.chooseAnswer(TestProbe::wrongAnswer(state)));
        QVERIFY(state.chooseAnswer(TestProbe::rightAnswer(state)));
        QCOMPARE(state.selectedAnswer(), TestProbe::rightAnswer(state));
        QCOMPARE(state.correctAnswersCount(), 0); // nothing judged before "Weiter"
        QCOMPARE(state.spokenVerdict(), QString()); // nor said
        QVERIFY(state.spokenQuestion().startsWith(QStringLiteral("Frage 1 von 27. ") + state.prompt()));
        state.pressWeiter();
        QCOMPARE(state.correctAnswersCount(), 1);
        // The other way round from unit 1: first right, then wrong. Were the first tap judged, the
        // exam would end with 26 right answers; as the last one stands, it is 1 right and 26
        // mistakes.
        for (int unit = 2; unit <= 27; ++unit) {
            QVERIFY(unitReady(state));
            QVERIFY(state.chooseAnswer(TestProbe::rightAnswer(state)));
            QVERIFY(state.chooseAnswer(TestProbe::wrongAnswer(state)));
            state.pressWeiter();
        }
        QVERIFY(state.quizFinished());
        QVERIFY(!state.asksBeforeLeaving());
        QCOMPARE(state.correctAnswersCount(), 1);
        QCOMPARE(state.run()->mistakes()->count(), 26);
    }

    // Today's plan runs as a session and ends like the card box's.
    void todaySessionRuns()
    {
        TestSupport::onStore<int>([](ProgressStore &store) {
            // Clears everything and not just the box, because today's plan also draws on the
            // recorded answers, and earlier tests have used this same store.
            store.resetAll();
            store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("4"));
            return 0;
        });
        const RouteTable::Route route = PracticeRoutes::todayRoute();
        State state;
        // The game and its plan are taken from the route's properties, so the test also covers
        // that the route carries both under the names read here.
        state.setGameModel(route.properties.value(QStringLiteral("gameModel")).value<GameModel>());
        state.setPlan(route.properties.value(QStringLiteral("plan")).value<QuizPlan>());
        state.start();
        QVERIFY(unitReady(state));
        QCOMPARE(state.unitCount(), 8); // four new cards, each shown before it is asked
        QVERIFY(!state.prompt().isEmpty());
        QCOMPARE(state.run()->backText(), QStringLiteral("Zurück zur Übersicht"));
    }

    // Each answer is R (right) or W (wrong); `expected` is the order in which
    // the units were asked, a repeat marked with '.
    void sessionAsksWrongAnswersAgain_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all right") << 4 << "RRRR" << "0 1 2 3";
        QTest::newRow("wrong comes back three later") << 6 << "WRRRRRR" << "0 1 2 3 0' 4 5";
        // Shows both placements: 0 returns after 1, 2 and 3, is missed again, and as only 4 is
        // left by then, it follows right after that instead of three later.
        QTest::newRow("again until right once") << 5 << "WRRRWRR" << "0 1 2 3 0' 4 0'";
        QTest::newRow("near the end it comes last") << 3 << "RWRR" << "0 1 2 1'";
        QTest::newRow("the last, wrong twice") << 1 << "WWR" << "0 0' 0'";
    }
    void sessionAsksWrongAnswersAgain()
    {
        QFETCH(int, units);
        QFETCH(QString, answers);
        QFETCH(QString, expected);
        SessionQueue queue(units);
        QStringList asked;
        for (const QChar answer : std::as_const(answers)) {
            QVERIFY2(queue.current() >= 0, qPrintable(asked.join(' ')));
            asked << QString::number(queue.current()) + (queue.isRepeat() ? QStringLiteral("'") : QString());
            queue.answer(answer == QLatin1Char('R'));
            // The answer has to be given before moving on, as it decides whether the unit is
            // queued again. A queue that ends early leaves the loop here and is caught by the
            // comparison of the order.
            if (!queue.next())
                break;
        }
        // Nothing may be left once the answers are used up; a queue that asks more than expected
        // still has a current unit here.
        QCOMPARE(queue.current(), -1);
        QCOMPARE(asked.join(QLatin1Char(' ')), expected);
    }
};

// Starts a QCoreApplication without any GUI, which is enough for the event loop that the waiting
// tests need and lets them run without a display.
QTEST_GUILESS_MAIN(TstModePlans)
#include "tst_modeplans.moc"
