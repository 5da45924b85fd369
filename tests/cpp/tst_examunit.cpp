// Exam units, the repository's cursor and the replaying unit stream.
#include "examunitbloc.h"
#include "examunitmodel.h"
#include "examunitprovider.h"
#include "examunitrepo.h"
#include "testsupport.h"

#include <QTest>

using namespace TestSupport;

namespace {
QList<ExamUnitPtr> unitsNamed(const QStringList &tasks)
{
    QList<ExamUnitPtr> units;
    for (const QString &task : tasks)
        units << std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(task, {}, {}, {}, {}));
    return units;
}

// The tasks a listener sees, "error" for an element without a unit.
struct Listener
{
    QObject context;
    QStringList seen;

    explicit Listener(ExamUnitStream &stream)
    {
        stream.listen(&context, [this](const ExamUnitElement &element) {
            try {
                seen << element.unit.result()->task();
            } catch (const std::exception &) {
                seen << QStringLiteral("error");
            }
        });
    }
};

void request(ExamUnitBloc &bloc)
{
    await(bloc.fetchExamUnit());
}
} // namespace

class ExamUnitTest : public QObject
{
    Q_OBJECT

private slots:
    void textForms()
    {
        const ExamUnitModel unit(QStringLiteral("ב|x"), TaskModel({"B", "2"}),
            ExamUnitModel::answersFrom({"Haus", "Rind"}), ExamUnitModel::answersFrom({"Haus"}),
            QStringLiteral("O: 1 / 3"), QStringLiteral("D: 2 / 2"));
        QCOMPARE(unit.toString(),
            QStringLiteral("task: ב|x, pAs: [id: 1, title: Haus, id: 2, title: Rind], "
                           "cAs: [id: 1, title: Haus]"));
        QCOMPARE(unit.pAs().at(1).toString(), QStringLiteral("id: 2, title: Rind"));
        QCOMPARE(*unit.taskModel().tasks(), (QStringList {"B", "2"}));

        const ExamUnitModel bare = ExamUnitModel::octaves(QStringLiteral("א"), {}, {}, {}, {});
        QVERIFY(!bare.taskModel().tasks().has_value());
        QCOMPARE(bare.toString(), QStringLiteral("task: א, pAs: [], cAs: []"));
    }

    void repoHandsOutUnitsInOrderThenNothing()
    {
        ExamUnitRepo &repo = ExamUnitRepo::instance();
        QCOMPARE(&repo, &ExamUnitRepo::instance());
        repo.load(unitsNamed({"1", "2", "3"}));
        QCOMPARE(repo.listIndex(), 0);
        QCOMPARE(repo.listIndexOld(), 0);
        for (const QString expected : {"1", "2", "3"}) {
            auto pending = repo.fetchNextExamUnit();
            QVERIFY(pending.has_value());
            QCOMPARE(await(std::move(*pending))->task(), expected);
        }
        QVERIFY(!repo.fetchNextExamUnit().has_value());
        QCOMPARE(repo.listIndex(), 3);
        QCOMPARE(repo.listIndexOld(), 2);

        // A new quiz starts from its first unit; an empty one hands out nothing.
        repo.load(unitsNamed({"a"}));
        QCOMPARE(await(std::move(*repo.fetchNextExamUnit()))->task(), QStringLiteral("a"));
        repo.load({});
        QVERIFY(!repo.fetchNextExamUnit().has_value());
        QCOMPARE(repo.listIndex(), 0);
    }

    void unitArrivesOnALaterTurnOfTheEventLoop()
    {
        ExamUnitRepo::instance().load(unitsNamed({"1"}));
        ExamUnitBloc &bloc = ExamUnitProvider::of();
        Listener listener(bloc.examUnitStream());
        listener.seen.clear(); // whatever an earlier test left behind
        auto running = bloc.fetchExamUnit();
        QVERIFY(listener.seen.isEmpty());
        QTRY_COMPARE(listener.seen, QStringList {"1"});
    }

    void streamReplaysItsLatestElementToNewListeners()
    {
        ExamUnitBloc &bloc = ExamUnitProvider::of();
        QCOMPARE(&bloc, ExamUnitProvider::instance().bloc());
        ExamUnitRepo::instance().load(unitsNamed({"1", "2"}));
        request(bloc);
        request(bloc);
        request(bloc); // past the end: an element that fails
        const quint64 failing = bloc.lastRequestSerial();
        QCOMPARE(bloc.examUnitStream().latest()->serial, failing);

        Listener late(bloc.examUnitStream());
        QCOMPARE(late.seen, QStringList {"error"});

        // A second quiz: a new listener first gets the old quiz's latest element.
        ExamUnitRepo::instance().load(unitsNamed({"x", "y"}));
        request(bloc);
        Listener next(bloc.examUnitStream());
        request(bloc);
        QCOMPARE(next.seen, (QStringList {"x", "y"}));
        QCOMPARE(late.seen, (QStringList {"error", "x", "y"}));
        QCOMPARE(bloc.examUnitStream().latest()->serial, failing + 2);
    }

    void listenersStopWithTheirContext()
    {
        ExamUnitBloc &bloc = ExamUnitProvider::of();
        ExamUnitRepo::instance().load(unitsNamed({"1"}));
        QStringList seen;
        {
            QObject context;
            bloc.examUnitStream().listen(&context, [&](const ExamUnitElement &) { seen << "seen"; });
            seen.clear();
        }
        request(bloc);
        QVERIFY(seen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ExamUnitTest)
#include "tst_examunit.moc"
