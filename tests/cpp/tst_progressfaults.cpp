// The progress store when things go wrong: a damaged or foreign file, a
// folder that cannot be written, a full disk, two copies of the app at once
// and a program killed while answers stream in. Each case: what the store
// tells the learner and what lies on disk afterwards.
#include "progressschema.h"
#include "progressstore.h"
#include "testsupport.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <unistd.h>

namespace {
const QString kNotSaved = QStringLiteral("Der Lernstand wird nicht gespeichert: ");

AnswerRecord answer(int i, const QString &aspect = QStringLiteral("zahl"))
{
    return {QStringLiteral("/level01_01"), QStringLiteral("א"), aspect, QStringLiteral("bedeutung"),
            QString::number(i), true};
}

QString integrity(const QString &path)
{
    SQLite::Database db(path.toStdString());
    return QString::fromStdString(db.execAndGet("PRAGMA integrity_check").getString());
}

// The `chosen` values of the answers of one asked aspect, in order.
QList<int> chosenValues(const QString &path, const QString &aspect)
{
    SQLite::Database db(path.toStdString());
    SQLite::Statement query(db, "SELECT chosen FROM answers WHERE asked = ? ORDER BY id");
    query.bind(1, aspect.toStdString());
    QList<int> values;
    while (query.executeStep())
        values << query.getColumn(0).getInt();
    return values;
}

QList<int> range(int count)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << i;
    return values;
}

void writeSqlite(const QString &path, const char *sql)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}
} // namespace

class ProgressFaultsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    const QDateTime m_now{QDate(2024, 3, 10), QTime(20, 30, 5)};

    QString folder() const { return m_dir->path(); }
    QString file() const { return m_dir->filePath(ProgressStore::kFileName); }
    ProgressStore::Clock clock() const
    {
        return [now = m_now] { return now; };
    }

    QStringList brokenFiles() const
    {
        return QDir(folder()).entryList({QStringLiteral("progress.sqlite.broken-*")}, QDir::Files, QDir::Name);
    }

    // Runs the writer helper on the test folder.
    std::unique_ptr<QProcess> startWriter(const QString &tag, int count = -1)
    {
        auto process = std::make_unique<QProcess>();
        QStringList args{folder(), tag};
        if (count >= 0)
            args << QString::number(count);
        process->start(QStringLiteral(PROGRESS_WRITER), args);
        if (!process->waitForStarted())
            qFatal("progress_writer did not start");
        return process;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(TestSupport::quietInfoLines);
        // Every case checks the note itself; the store's warnings would only repeat it.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrelin.progress.warning=false"));
    }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void brokenFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("movedAside");
        QTest::addColumn<bool>("saving");
        QTest::newRow("not SQLite") << "text" << ProgressStore::kDamagedNote << true << true;
        QTest::newRow("damaged pages") << "damaged" << ProgressStore::kDamagedNote << true << true;
        QTest::newRow("cut short") << "truncated" << ProgressStore::kDamagedNote << true << true;
        QTest::newRow("another program's SQLite") << "foreign" << ProgressStore::kForeignNote << true << true;
        QTest::newRow("the content database") << "content" << ProgressStore::kForeignNote << true << true;
        QTest::newRow("a newer app's file")
            << "newer" << kNotSaved + QStringLiteral("er stammt von einer neueren Version der App und bleibt unverändert.")
            << false << false;
        QTest::newRow("empty file") << "empty" << QString() << false << true;
    }
    void brokenFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, note);
        QFETCH(bool, movedAside);
        QFETCH(bool, saving);

        if (kind == QLatin1String("text")) {
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Dies ist kein Lernstand.\n").repeated(300));
        } else if (kind == QLatin1String("damaged") || kind == QLatin1String("truncated")) {
            {
                ProgressStore good(folder(), clock());
                for (int i = 0; i < 300; ++i)
                    good.recordAnswer(answer(i));
            } // closing folds the log into the file
            QVERIFY(QFileInfo(file()).size() > 6 * 4096);
            QFile f(file());
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (kind == QLatin1String("damaged")) {
                f.seek(2 * 4096);
                f.write(QByteArray(3 * 4096, '\xab'));
            } else {
                f.resize(f.size() / 2);
            }
        } else if (kind == QLatin1String("foreign")) {
            writeSqlite(file(), "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('Einkauf');");
        } else if (kind == QLatin1String("content")) {
            TestSupport::writeFixtureDb(file(), {}, {});
        } else if (kind == QLatin1String("newer")) {
            writeSqlite(file(), "PRAGMA application_id = 1264678514; CREATE TABLE future (x); PRAGMA user_version = 99;");
        } else if (kind == QLatin1String("empty")) {
            QFile(file()).open(QIODevice::WriteOnly);
        }
        const QByteArray before = TestSupport::readFile(file());

        ProgressStore store(folder(), clock());
        QStringList notes;
        store.setNoteHandler([&notes](const QString &text) { notes << text; });
        // The first read meets the fault; writes then go to a fresh store.
        QVERIFY(store.bestScores().isEmpty());
        store.recordAnswer(answer(1));
        store.recordQuiz({QStringLiteral("/level01_01"), 3, 4, m_now});
        store.recordAnswer(answer(2));

        QCOMPARE(store.note(), note);
        QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{note});
        QCOMPARE(store.isSaving(), saving);
        QCOMPARE(store.bestScores().size(), 1); // the run goes on either way

        if (movedAside) {
            QCOMPARE(brokenFiles(), QStringList{QStringLiteral("progress.sqlite.broken-20240310-203005")});
            QCOMPARE(TestSupport::readFile(m_dir->filePath(brokenFiles().first())), before);
        } else {
            QVERIFY(brokenFiles().isEmpty());
        }
        if (saving) {
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            QCOMPARE(chosenValues(file(), QStringLiteral("zahl")), (QList<int>{1, 2}));
        } else {
            QCOMPARE(TestSupport::readFile(file()), before); // left for the app it belongs to
        }
    }

    // A second fault on the same day does not overwrite the first one's file.
    void secondBrokenFileKeepsTheFirst()
    {
        for (int round = 0; round < 2; ++round) {
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("kaputt ").repeated(1000 + round));
            f.close();
            ProgressStore store(folder(), clock());
            store.recordAnswer(answer(round));
            QCOMPARE(store.note(), ProgressStore::kDamagedNote);
        }
        QCOMPARE(brokenFiles(), (QStringList{QStringLiteral("progress.sqlite.broken-20240310-203005"),
                                             QStringLiteral("progress.sqlite.broken-20240310-203005-2")}));
    }

    void notWritable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder cannot be made") << "blocked" << "kann nicht angelegt werden";
        QTest::newRow("disk full") << "full" << "der Speicher ist voll";
        QTest::newRow("read-only folder") << "readonly" << "ist nicht beschreibbar";
    }
    void notWritable()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString where = folder();
        if (kind == QLatin1String("blocked")) {
            // A file stands where the folder's parent should be.
            QFile(m_dir->filePath(QStringLiteral("home"))).open(QIODevice::WriteOnly);
            where = m_dir->filePath(QStringLiteral("home/kavrelin"));
        } else if (kind == QLatin1String("readonly")) {
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }

        ProgressStore store(where, clock());
        if (kind == QLatin1String("full"))
            store.setPageLimit(16);
        QStringList notes;
        store.setNoteHandler([&notes](const QString &text) { notes << text; });
        const int total = 300;
        for (int i = 0; i < total; ++i) {
            AnswerRecord a = answer(i);
            a.route = QString(200, QLatin1Char('r')); // fills pages quickly
            store.recordAnswer(a);
        }
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY(!store.isSaving());
        QCOMPARE(notes.size(), 1); // said once, not retried per answer
        QVERIFY2(store.note().startsWith(kNotSaved) && store.note().contains(reason), qPrintable(store.note()));
        // Everything of this run is still there to show.
        int answered = 0;
        for (const AspectKnowledge &k : store.knowledge())
            if (k.aspect == QLatin1String("zahl"))
                answered = k.right + k.wrong;
        QCOMPARE(answered, total);

        if (kind == QLatin1String("full")) {
            // What was saved before the disk filled is intact and in order.
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            const QList<int> saved = chosenValues(file(), QStringLiteral("zahl"));
            QVERIFY(!saved.isEmpty() && saved.size() < total);
            QCOMPARE(saved, range(int(saved.size())));
        } else {
            QVERIFY(!QFileInfo::exists(QDir(where).filePath(ProgressStore::kFileName)));
        }
    }

    void twoStoresOnOneFile()
    {
        ProgressStore first(folder(), clock());
        ProgressStore second(folder(), clock());
        for (int i = 0; i < 200; ++i) {
            first.recordAnswer(answer(i, QStringLiteral("one")));
            second.recordAnswer(answer(i, QStringLiteral("two")));
            if (i == 100)
                QCOMPARE(first.knowledge().size(), 3); // "one", "two", "bedeutung": each sees the other
        }
        first.recordCard({QStringLiteral("א"), QStringLiteral("a"), QStringLiteral("b")}, true);
        QCOMPARE(second.recordCard({QStringLiteral("א"), QStringLiteral("a"), QStringLiteral("b")}, true).toBox, 3);
        QVERIFY(first.note().isEmpty() && second.note().isEmpty());
        QCOMPARE(chosenValues(file(), QStringLiteral("one")), range(200));
        QCOMPARE(chosenValues(file(), QStringLiteral("two")), range(200));
        QCOMPARE(integrity(file()), QStringLiteral("ok"));
    }

    void twoProcessesOnOneFile()
    {
        // Both start on a missing file: they also race to make it.
        const int count = 300;
        auto one = startWriter(QStringLiteral("one"), count);
        auto two = startWriter(QStringLiteral("two"), count);
        QVERIFY(one->waitForFinished(120000));
        QVERIFY(two->waitForFinished(120000));
        QCOMPARE(one->exitCode(), 0);
        QCOMPARE(two->exitCode(), 0);
        QCOMPARE(integrity(file()), QStringLiteral("ok"));
        QCOMPARE(chosenValues(file(), QStringLiteral("one")), range(count));
        QCOMPARE(chosenValues(file(), QStringLiteral("two")), range(count));
    }

    // SIGKILL at several moments, from the file's making on: afterwards the
    // file checks out, every answer reported as committed is there, and at
    // most the one in flight is missing.
    void killedWhileAnswering()
    {
        for (const int killAfter : {0, 1, 40, 400}) {
            const QString tag = QStringLiteral("kill%1").arg(killAfter);
            auto writer = startWriter(tag);
            int committed = 0;
            QByteArray out;
            while (committed < killAfter) {
                QVERIFY2(writer->waitForReadyRead(30000), "the writer stopped reporting");
                out += writer->readAllStandardOutput();
                const QList<QByteArray> lines = out.split('\n');
                if (lines.size() >= 2)
                    committed = lines.at(lines.size() - 2).toInt(); // the last complete line
            }
            writer->kill(); // SIGKILL
            QVERIFY(writer->waitForFinished());
            QCOMPARE(writer->exitStatus(), QProcess::CrashExit);
            out += writer->readAllStandardOutput();
            const QList<QByteArray> lines = out.split('\n');
            committed = lines.size() >= 2 ? lines.at(lines.size() - 2).toInt() : 0;

            // The restart: the store opens the file as it was left.
            ProgressStore store(folder(), clock());
            store.recordAnswer(answer(0, QStringLiteral("after")));
            QVERIFY2(store.isSaving() && store.note().isEmpty(), qPrintable(store.note()));
            QVERIFY(brokenFiles().isEmpty());
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            const QList<int> saved = chosenValues(file(), tag);
            QVERIFY2(saved.size() == committed || saved.size() == committed + 1,
                     qPrintable(QStringLiteral("%1 reported, %2 saved").arg(committed).arg(saved.size())));
            QCOMPARE(saved, range(int(saved.size())));
        }
    }
};

QTEST_GUILESS_MAIN(ProgressFaultsTest)
#include "tst_progressfaults.moc"
