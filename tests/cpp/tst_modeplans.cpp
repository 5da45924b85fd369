// The plans of the modes: the exam's questions, "Heute üben" and the order
// in which a session asks again what was answered wrong.
#include "course.h"
#include "coursecatalogue.h"
#include "databaseerror.h"
#include "examplan.h"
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
    if (name == QLatin1String("first"))
        return [](int) { return 0; };
    if (name == QLatin1String("last"))
        return [](int bound) { return bound - 1; };
    auto generator = std::make_shared<QRandomGenerator>(name.toUInt());
    return [generator](int bound) { return int(generator->bounded(bound)); };
}

bool unitReady(const State &state)
{
    return QTest::qWaitFor([&] { return state.view() == State::View::Unit && !state.awaitingUnit(); });
}

CardKey forward(const QString &letter, const QString &aspect)
{
    return {letter, kLetter, aspect};
}

CardKey backward(const QString &letter, const QString &aspect)
{
    return {letter, aspect, kLetter};
}

} // namespace

class TstModePlans : public QObject
{
    Q_OBJECT

    ModeUnits::CourseRows m_rows;
    ExamPlan::Lookup m_lookup;
    QTemporaryDir m_serviceDir;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
        QVERIFY(m_serviceDir.isValid());
        useProgressDir(m_serviceDir.path());
        m_rows = ModeUnits::rowsOf(TestSupport::await(Course::load()));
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
        for (qsizetype i = 0; i < plan.size(); ++i) {
            const ExamPlan::Question &question = plan.at(i);
            const CourseCatalogue::Letter &letter = CourseCatalogue::letters().at(i);
            QCOMPARE(question.letter, QString(letter.hebrew));
            QVERIFY(question.askedKey == kLetter || question.answerKey == kLetter);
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
                QVERIFY(CourseCatalogue::testedAspect(plan.at(i - 1).askedKey, plan.at(i - 1).answerKey) != aspect);
            }
        }
        if (qEnvironmentVariableIsSet("KAVRELIN_PRINT_SESSION"))
            for (const ExamPlan::Question &question : plan)
                qInfo().noquote() << question.letter << CourseCatalogue::keyCaption(question.askedKey) << "→"
                                  << CourseCatalogue::keyCaption(question.answerKey) << "|"
                                  << CourseCatalogue::promptFor(question.askedKey, question.answerKey);
        QCOMPARE(perAspect.value(kBase), 1);
        perAspect.remove(kBase);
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
            const ExamPlan::Built built = ExamPlan::build(question, m_lookup, random, CourseCatalogue::examChoiceCount);
            QCOMPARE(built.choices.size(), CourseCatalogue::examChoiceCount);
            QCOMPARE(QSet<QString>(built.choices.cbegin(), built.choices.cend()).size(), built.choices.size());
            QVERIFY2(built.choices.contains(built.right), qPrintable(what));

            // Exactly one choice is right, whatever letter it comes from.
            int right = 0;
            for (const QString &choice : built.choices) {
                if (question.answerKey == kBase)
                    right += choice == QString(CourseCatalogue::letter(question.letter.at(0))->base) ? 1 : 0;
                else if (question.answerKey == kLetter)
                    right += m_lookup(choice, question.askedKey) == built.task ? 1 : 0;
                else
                    right += choice == m_lookup(question.letter, question.answerKey) ? 1 : 0;
            }
            QVERIFY2(right == 1, qPrintable(what));

            if (question.answerKey != kLetter && question.answerKey != kBase)
                continue;
            // The look-alikes that could be offered without being right are.
            QString expected = CourseCatalogue::lookAlikesOf(built.right.at(0));
            if (question.answerKey == kBase)
                expected += CourseCatalogue::lookAlikesOf(question.letter.at(0));
            for (const QChar similar : std::as_const(expected)) {
                const QString candidate(similar);
                const bool final = CourseCatalogue::letter(similar)->isFinalForm();
                const bool hasNoOwn = m_lookup(candidate, question.askedKey) == QStringLiteral("Endzeichen");
                if (candidate == question.letter || (question.answerKey == kBase && final) || (final && hasNoOwn)
                    || (question.answerKey == kLetter && m_lookup(candidate, question.askedKey) == built.task))
                    continue;
                QVERIFY2(built.choices.contains(candidate), qPrintable(what + QStringLiteral(" lacks ") + candidate));
            }
        }
    }

    void lookAlikesComeInGroups_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kaf: beth and its final form") << "כ" << "בכך"; // itself left out below
        QTest::newRow("resch: dalet and end-kaf") << "ר" << "דך";
        QTest::newRow("end-nun: waw, sajin, nun") << "ן" << "וזנ";
        QTest::newRow("samech: end-mem") << "ס" << "ם";
        QTest::newRow("aleph: none") << "א" << "";
    }
    void lookAlikesComeInGroups()
    {
        QFETCH(QString, letter);
        QFETCH(QString, expected);
        expected.remove(letter);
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
        lines.remove(QString());
        QCOMPARE(lines.size(), 2 * CourseCatalogue::aspects().size());
    }

    // Cards and answers are placed relative to `today`; `expected` lists the
    // plan as letter:aspect, a leading * for a due card.
    void todayPlanOrder_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("dueCards"); // letter:aspect:days overdue, forward questions
        QTest::addColumn<QStringList>("history"); // letter:aspect:right:wrong:days ago
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("due cards first, longest overdue first, then the weakest cells")
            << 5 << QStringList{"ב:zahl:0", "א:zahl:3"}
            << QStringList{"ג:zahl:0:3:1", "ד:zahl:5:0:1", "א:bedeutung:0:1:2"}
            << QStringList{"*א:zahl", "*ב:zahl", "ג:zahl", "א:bedeutung", "ב:bedeutung"};
        QTest::newRow("the session size cuts the due cards")
            << 1 << QStringList{"ב:zahl:0", "א:zahl:3"} << QStringList{} << QStringList{"*א:zahl"};
        QTest::newRow("a cell of a due card is not asked again")
            << 2 << QStringList{"ג:zahl:1"} << QStringList{"ג:zahl:0:4:1"} << QStringList{"*ג:zahl", "א:zahl"};
        QTest::newRow("aspects take turns, no letter after itself")
            << 4 << QStringList{}
            << QStringList{"א:zahl:0:3:1", "ב:zahl:0:3:1", "א:bedeutung:0:2:1", "ב:bedeutung:0:2:1"}
            << QStringList{"א:zahl", "ב:bedeutung", "א:bedeutung", "ב:zahl"};
        QTest::newRow("equally weak: the one seen longer ago first")
            << 2 << QStringList{} << QStringList{"א:zahl:1:2:1", "ב:zahl:1:2:9"} << QStringList{"ב:zahl", "א:zahl"};
        QTest::newRow("no session size, no plan") << 0 << QStringList{"א:zahl:3"} << QStringList{} << QStringList{};
    }
    void todayPlanOrder()
    {
        QFETCH(int, size);
        QFETCH(QStringList, dueCards);
        QFETCH(QStringList, history);
        QFETCH(QStringList, expected);
        const QDate today(2026, 12, 17);
        // A small deck: four letters, two aspects, both directions.
        QList<CardKey> deck;
        for (const QString &letter : {"א", "ב", "ג", "ד", "ה"})
            for (const QString &aspect : {"zahl", "bedeutung"})
                deck << forward(letter, aspect) << backward(letter, aspect);

        TodayPlan::Stored stored;
        stored.sessionSize = size;
        stored.box.today = today;
        for (const QString &entry : dueCards) {
            const QStringList f = entry.split(QLatin1Char(':'));
            const CardKey key = forward(f.at(0), f.at(1));
            stored.box.stored.insert(key, Card{key, 2, today.addDays(-f.at(2).toInt())});
        }
        // A card not due yet is no part of the plan.
        const CardKey later = forward(QStringLiteral("ה"), QStringLiteral("bedeutung"));
        stored.box.stored.insert(later, Card{later, 3, today.addDays(2)});
        for (const QString &entry : history) {
            const QStringList f = entry.split(QLatin1Char(':'));
            stored.knowledge << AspectKnowledge{f.at(0), f.at(1), f.at(2).toInt(), f.at(3).toInt(),
                QDateTime(today.addDays(-f.at(4).toInt()), QTime(9, 0)), false};
        }

        QStringList plan;
        for (const TodayPlan::Item &item : TodayPlan::compose(stored, deck, [](int) { return 0; })) {
            const TodayPlan::Cell cell = TodayPlan::cellOf(item.key);
            plan << (item.due ? QStringLiteral("*") : QString()) + cell.letter + QLatin1Char(':') + cell.aspect;
        }
        QCOMPARE(plan, expected);
    }

    void cleanupTestCase() { ProgressService::instance().shutdown(); }

    // A card answered wrong comes back three questions later, until right;
    // its repetition neither scores nor moves the card up again.
    void cardBoxSessionAsksMistakesAgain()
    {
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
        QCOMPARE(state.unitCount(), 5);

        QStringList asked;
        QString missed;
        while (!state.quizFinished()) {
            QVERIFY(unitReady(state));
            asked << state.task() + QStringLiteral(" ") + state.prompt();
            const bool wrong = state.unitNumber() == 1;
            if (wrong)
                missed = state.task();
            QVERIFY(state.chooseAnswer(wrong ? TestProbe::wrongAnswer(state) : TestProbe::rightAnswer(state)));
            QVERIFY(!state.chooseAnswer(TestProbe::rightAnswer(state))); // the first tap counts
            state.pressWeiter();
        }
        if (qEnvironmentVariableIsSet("KAVRELIN_PRINT_SESSION"))
            qInfo().noquote() << asked.join(QLatin1Char('\n'));
        QCOMPARE(asked.size(), 6);
        QVERIFY(asked.at(4).startsWith(missed + QLatin1Char(' ')));
        QCOMPARE(state.resultText(), QStringLiteral("Richtige Antworten:\n4 von 5"));
        QCOMPARE(state.run()->mistakes()->count(), 1);
        QCOMPARE(state.run()->backText(), QStringLiteral("Zurück zu Training/Prüfung"));
        const auto boxes = TestSupport::onStore<std::array<int, 5>>([](ProgressStore &store) { return store.boxCounts(); });
        QCOMPARE(boxes[0], 1); // still in box 1 after its right repetition
        QCOMPARE(boxes[1], 4);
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
        while (!state.quizFinished() && asked.size() < 20) {
            QVERIFY(unitReady(state));
            const bool wrong = state.unitNumber() % 3 == 0;
            asked << QStringLiteral("%1. %2 | %3 | %4 → %5%6")
                         .arg(state.unitNumber())
                         .arg(state.octaveProgress(), state.prompt(), state.task(), TestProbe::rightAnswer(state),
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

        QVERIFY(state.chooseAnswer(TestProbe::wrongAnswer(state)));
        QVERIFY(state.chooseAnswer(TestProbe::rightAnswer(state)));
        QCOMPARE(state.selectedAnswer(), TestProbe::rightAnswer(state));
        QCOMPARE(state.correctAnswersCount(), 0); // nothing judged before "Weiter"
        QCOMPARE(state.spokenVerdict(), QString()); // nor said
        QVERIFY(state.spokenQuestion().startsWith(QStringLiteral("Frage 1 von 27. ") + state.prompt()));
        state.pressWeiter();
        QCOMPARE(state.correctAnswersCount(), 1);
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
            store.resetAll();
            store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("4"));
            return 0;
        });
        const RouteTable::Route route = PracticeRoutes::todayRoute();
        State state;
        state.setGameModel(route.properties.value(QStringLiteral("gameModel")).value<GameModel>());
        state.setPlan(route.properties.value(QStringLiteral("plan")).value<QuizPlan>());
        state.start();
        QVERIFY(unitReady(state));
        QCOMPARE(state.unitCount(), 4);
        QVERIFY(!state.prompt().isEmpty());
        QCOMPARE(state.run()->backText(), QStringLiteral("Zurück zur Übersicht"));
    }

    // Read from a real store on its own clock.
    void todayPlanReadsTheStore()
    {
        QTemporaryDir dir;
        QDateTime now(QDate(2026, 12, 10), QTime(8, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        const CardKey card = forward(QStringLiteral("א"), QStringLiteral("zahl"));
        store.recordCard(card, true); // box 2, due two days later
        store.recordAnswer({QString(), QStringLiteral("ב"), kLetter, QStringLiteral("zahl"), QStringLiteral("3"), false});
        const QList<CardKey> deck{card, forward(QStringLiteral("ב"), QStringLiteral("zahl")),
            forward(QStringLiteral("ג"), QStringLiteral("zahl"))};

        QList<TodayPlan::Item> plan = TodayPlan::compose(TodayPlan::stored(store), deck, [](int) { return 0; });
        QCOMPARE(plan.size(), 3);
        QCOMPARE(plan.first(), (TodayPlan::Item{deck.at(1), false})); // the one answered wrong

        now = now.addDays(2);
        plan = TodayPlan::compose(TodayPlan::stored(store), deck, [](int) { return 0; });
        QCOMPARE(plan.first(), (TodayPlan::Item{card, true}));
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
            if (!queue.next())
                break;
        }
        QCOMPARE(queue.current(), -1);
        QCOMPARE(asked.join(QLatin1Char(' ')), expected);
    }
};

QTEST_GUILESS_MAIN(TstModePlans)
#include "tst_modeplans.moc"
