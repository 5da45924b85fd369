// The cost of one recorded answer (the store's own transaction, statement
// reuse and text conversion) next to its floor: a bare INSERT of the same
// row into the same table, WAL and the same synchronous setting, each its
// own commit. Reports both and their ratio; never fails on a time.
#include "progressstore.h"
#include "report.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using BenchReport::median;

namespace {
constexpr int kRuns = 15;
constexpr int kAnswers = 200;

AnswerRecord answer(int i)
{
    return {QStringLiteral("/level02_03"), QStringLiteral("א"), QStringLiteral("hebr_buchstabe"),
            QStringLiteral("bedeutung"), QString::number(i), i % 2 == 0};
}
} // namespace

class ProgressBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(TestSupport::quietInfoLines); }

    void recordedAnswer()
    {
        QTemporaryDir dir;
        ProgressStore store(dir.path());
        store.recordAnswer(answer(-1)); // the file made outside the timing

        SQLite::Database bare(store.file().path().toStdString(), SQLite::OPEN_READWRITE);
        bare.exec("PRAGMA journal_mode = WAL");
        bare.exec("PRAGMA synchronous = NORMAL");
        SQLite::Statement insert(bare, "INSERT INTO answers (route, letter, asked, answer, chosen, is_right, at) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)");

        QList<double> storeTimes;
        QList<double> bareTimes;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kAnswers; ++i)
                store.recordAnswer(answer(i));
            storeTimes << timer.nsecsElapsed() / 1000.0 / kAnswers;

            timer.restart();
            for (int i = 0; i < kAnswers; ++i) {
                insert.bind(1, "/level02_03");
                insert.bind(2, "א");
                insert.bind(3, "hebr_buchstabe");
                insert.bind(4, "bedeutung");
                insert.bind(5, std::to_string(i));
                insert.bind(6, i % 2 == 0 ? 1 : 0);
                insert.bind(7, static_cast<int64_t>(QDateTime::currentMSecsSinceEpoch()));
                insert.exec();
                insert.reset();
            }
            bareTimes << timer.nsecsElapsed() / 1000.0 / kAnswers;
        }
        QVERIFY(store.file().isSaving());
        BenchReport::figure(QStringLiteral("One recorded answer with the progress store"), median(storeTimes),
                            median(bareTimes), "µs", 2, 1);
    }
};

QTEST_GUILESS_MAIN(ProgressBench)
#include "bench_progress.moc"
