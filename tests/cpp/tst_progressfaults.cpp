// The progress store when things go wrong: a damaged or foreign file, a
// folder that cannot be written, a full disk, two copies of the app at once
// and a program killed while answers stream in. Each case: what the store
// tells the learner and what lies on disk afterwards.
#include "progresspagestate.h"
#include "progressschema.h"
#include "progressservice.h"
#include "progressstore.h"
#include "testsupport.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <thread>

#include <grp.h>
#include <unistd.h>

namespace {
// Lead of the notes that say progress is not being saved. It is spelled out here, so a changed
// wording in the store fails the cases that use it.
const QString kNotSaved = QStringLiteral("Der Lernstand wird nicht gespeichert: ");

// A right answer whose `chosen` text is the number i. chosenValues() reads these numbers back from
// the file, so a lost, doubled or reordered answer shows as a break in the sequence. The aspect
// lands in the `asked` column and serves as a tag to tell writers apart.
AnswerRecord answer(int i, const QString &aspect = QStringLiteral("zahl"))
{
    return {QStringLiteral("/level01_01"), QStringLiteral("א"), aspect, QStringLiteral("bedeutung"),
            QString::number(i), true};
}

// Returns "ok" for a sound file, otherwise the first problem SQLite reports. The connection is
// read-only by default, so the check does not create a missing file; it throws instead.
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

// The numbers 0 to count - 1, which is what chosenValues() gives for answers saved without a gap:
// range(3) is 0, 1, 2. A count of 0 gives an empty list.
QList<int> range(int count)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << i;
    return values;
}

// Creates the file if need be and runs one or more statements separated by semicolons. The
// connection closes on return, so the store under test opens a file that nobody else holds.
void writeSqlite(const QString &path, const char *sql)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

// Leads of the notes for a file that was set aside after its readable rows were copied to a new
// store; the counts of kept and discarded rows follow. The first is for damage, the second for
// tables or columns that do not fit the expected layout.
const QString kDamagedLead = QStringLiteral("Der gespeicherte Lernstand war beschädigt und wurde beiseitegelegt; ");
const QString kUnknownLead =
    QStringLiteral("Der gespeicherte Lernstand hatte einen unbekannten Aufbau und wurde beiseitegelegt; ");

// What the store shows of each kind of record.
struct Shown
{
    // The zero defaults make Shown{} the expectation for a store that has nothing to show.
    int answers = 0;
    int quizzes = 0;
    int exams = 0;
    int cards = 0;
    friend bool operator==(const Shown &, const Shown &) = default;
};

// QCOMPARE finds this overload through the argument's namespace and prints its text when two
// values differ, so it has to stay in the same namespace as Shown. QTest frees the returned
// buffer.
char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("%1 answers, %2 quizzes, %3 exams, %4 cards")
                               .arg(shown.answers)
                               .arg(shown.quizzes)
                               .arg(shown.exams)
                               .arg(shown.cards));
}

// Counts through the store's own queries and not through SQL, so it also works when the records
// are held in memory. As the first call on a new store it also makes the store open its file.
Shown shownBy(ProgressStore &store)
{
    Shown shown;
    // An answer counts for the aspect asked and for the aspect answered. Adding up one aspect
    // keeps an answer from being counted twice.
    for (const AspectKnowledge &known : store.knowledge())
        if (known.aspect == QLatin1String("zahl"))
            shown.answers += known.right + known.wrong;
    // The routes used in these cases start with "/", so this covers the quizzes of every route
    // recorded here.
    shown.quizzes = store.finishedQuizzes(QStringLiteral("/")).runs;
    shown.exams = store.examCount();
    for (const int count : store.boxCounts())
        shown.cards += count;
    return shown;
}
} // namespace

// Lets Shown be a column type in the data tables. The macro specialises a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

class ProgressFaultsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The fixed time behind names such as progress.sqlite.broken-20240310-203005. It also means
    // records share one timestamp, so their order in the file can be told by id alone.
    const QDateTime m_now{QDate(2024, 3, 10), QTime(20, 30, 5)};

    // Valid from init() on. The folder changes with each data row, so paths must not be worked out
    // in a _data function.
    QString folder() const { return m_dir->path(); }
    QString file() const { return m_dir->filePath(ProgressFile::kFileName); }
    ProgressStore::Clock clock() const
    {
        // Copies the time into the lambda, so the clock does not depend on the test object.
        return [now = m_now] { return now; };
    }

    // A store as the app leaves it: 5 answers, 2 quizzes, 2 exams (one
    // with a mistake) and 3 cards, 13 rows in all.
    void writeGoodStore() const
    {
        // The store is local, so it is closed when this method returns; callers then edit or read
        // the file directly.
        ProgressStore store(folder(), clock());
        for (int i = 0; i < 5; ++i)
            store.recordAnswer(answer(i));
        store.recordQuiz({QStringLiteral("/level01_01"), 40, 48, m_now});
        store.recordQuiz({QStringLiteral("/level01_02"), 48, 48, m_now});
        // 25 of 27 in 120000 ms. The mistake takes a row of its own, which makes the total 5
        // answers + 2 quizzes + 2 exams + 1 mistake + 3 cards = 13. The notes expected in
        // hostileFile_data() build on this number.
        store.recordExam({25, 27, 120000, {}, {{QStringLiteral("ב"), QStringLiteral("zahl"), QStringLiteral("name"),
                                                 QStringLiteral("3"), QStringLiteral("2")}}});
        store.recordExam({27, 27, 90000, {}, {}});
        for (const QString &letter : {QStringLiteral("א"), QStringLiteral("ב"), QStringLiteral("ג")})
            store.recordCard({letter, QStringLiteral("zahl"), QStringLiteral("name")}, true);
    }

    QStringList brokenFiles() const
    {
        // Sorted by name, so the plain time stamp comes before the same stamp with "-2" appended.
        return QDir(folder()).entryList({QStringLiteral("progress.sqlite.broken-*")}, QDir::Files, QDir::Name);
    }

    // Runs the writer helper on the test folder.
    std::unique_ptr<QProcess> startWriter(const QString &tag, int count = -1)
    {
        // The tag becomes the asked aspect of the helper's answers, so chosenValues(file(), tag)
        // picks out one process. With the default count of -1 the argument is left out, as
        // killedWhileAnswering() needs: there the writer has to go on until it is killed.
        auto process = std::make_unique<QProcess>();
        QStringList args{folder(), tag};
        if (count >= 0)
            args << QString::number(count);
        process->start(QStringLiteral(PROGRESS_WRITER), args);
        // The QTest macros leave the function with a plain return, which a function with a return
        // value does not allow, so a failed start aborts the run instead.
        if (!process->waitForStarted())
            qFatal("progress_writer did not start");
        return process;
    }

private slots:
    void initTestCase()
    {
        // Every case checks the note itself; the store's warnings would only repeat it.
        QLoggingCategory::setFilterRules(TestSupport::quietInfoLines + QStringLiteral("\nkavrelin.progress.warning=false"));
    }
    // Runs before each case and each data row, giving it an empty folder; the former folder is
    // deleted with its QTemporaryDir. Cases that take away write permission have to give it back
    // first, or the deletion fails.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // `note` is the whole expected text, except for kDamagedLead, which is just its beginning.
    // `movedAside` says whether the old file is kept under a broken- name, `saving` whether this
    // run's records reach the disk.
    void brokenFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("movedAside");
        QTest::addColumn<bool>("saving");
        QTest::newRow("not SQLite") << "text" << ProgressFile::kDamagedNote << true << true;
        // Both keep the answers that can still be read (if any); the note counts them.
        QTest::newRow("damaged pages") << "damaged" << kDamagedLead << true << true;
        QTest::newRow("cut short") << "truncated" << kDamagedLead << true << true;
        QTest::newRow("another program's SQLite") << "foreign" << ProgressFile::kForeignNote << true << true;
        QTest::newRow("the content database") << "content" << ProgressFile::kForeignNote << true << true;
        QTest::newRow("a newer app's file")
            << "newer" << kNotSaved + QStringLiteral("er stammt von einer neueren Version der App und bleibt unverändert.")
            << false << false;
        // A file of zero bytes counts as a fresh start: no note, nothing set aside, and it is
        // filled as usual.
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
            // The damage below covers bytes 8192 to 20479, so the file must be longer than that.
            // It also ensures that half the file still holds several pages.
            QVERIFY(QFileInfo(file()).size() > 6 * 4096);
            QFile f(file());
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (kind == QLatin1String("damaged")) {
                // Spares the first two 4096-byte blocks, with the SQLite header, and overwrites
                // the next three. The file still looks like a database but cannot be read in full.
                f.seek(2 * 4096);
                f.write(QByteArray(3 * 4096, '\xab'));
            } else {
                f.resize(f.size() / 2);
            }
        } else if (kind == QLatin1String("foreign")) {
            // A sound database without the application id that marks the app's own files.
            writeSqlite(file(), "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('Einkauf');");
        } else if (kind == QLatin1String("content")) {
            TestSupport::writeFixtureDb(file(), {}, {});
        } else if (kind == QLatin1String("newer")) {
            // Carries the same application id as the app's other files in these cases, but a
            // schema version above the app's own. It must therefore be told apart from a foreign
            // file and left alone.
            writeSqlite(file(), "PRAGMA application_id = 1264678514; CREATE TABLE future (x); PRAGMA user_version = 99;");
        } else if (kind == QLatin1String("empty")) {
            // Opening for writing creates the file, and the temporary QFile closes it again at the
            // end of the statement.
            QFile(file()).open(QIODevice::WriteOnly);
        }
        // Has to be taken before the store exists: the checks below compare these bytes with the
        // set-aside file or with the one left in place.
        const QByteArray before = TestSupport::readFile(file());

        // Declared before the store so that it outlives it; the store's callback holds a reference
        // to this list.
        QStringList notes;
        ProgressStore store(folder(), {.clock = clock(), .onNote = [&notes](const QString &text) { notes << text; }});
        // The first read meets the fault; writes then go to a fresh store.
        QVERIFY(store.bestScores().isEmpty());
        store.recordAnswer(answer(1));
        store.recordQuiz({QStringLiteral("/level01_01"), 3, 4, m_now});
        store.recordAnswer(answer(2));

        // How much survives depends on which pages were hit. If nothing could be read the store
        // reports kDamagedNote, and the file is then expected to hold this run's answers alone.
        const bool salvaged = note == kDamagedLead && store.file().note() != ProgressFile::kDamagedNote;
        if (note == kDamagedLead) {
            QVERIFY2(store.file().note() == ProgressFile::kDamagedNote
                         || (store.file().note().startsWith(note) && store.file().note().contains(QStringLiteral("übernommen"))),
                     qPrintable(store.file().note()));
            QCOMPARE(notes, QStringList{store.file().note()});
        } else {
            QCOMPARE(store.file().note(), note);
            // The callback runs once for a fault and not at all when there is nothing to say.
            QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{note});
        }
        QCOMPARE(store.file().isSaving(), saving);
        QCOMPARE(store.bestScores().size(), 1); // the run goes on either way

        if (movedAside) {
            // The name comes from the injected clock, 2024-03-10 20:30:05.
            QCOMPARE(brokenFiles(), QStringList{QStringLiteral("progress.sqlite.broken-20240310-203005")});
            QCOMPARE(TestSupport::readFile(m_dir->filePath(brokenFiles().first())), before);
        } else {
            QVERIFY(brokenFiles().isEmpty());
        }
        if (saving && salvaged) {
            // What could be read, in its order, then this run's two.
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            const QList<int> saved = chosenValues(file(), QStringLiteral("zahl"));
            // At least one old answer plus this run's two, at most 300 + 2.
            QVERIFY(saved.size() > 2 && saved.size() <= 302);
            QCOMPARE(saved.mid(saved.size() - 2), (QList<int>{1, 2}));
            // The last two are left out because the new answers start again at 1: a file holding 0
            // to 149 and then 1, 2 is right, although not sorted as a whole.
            QVERIFY(std::is_sorted(saved.begin(), saved.end() - 2));
            // The last old value is the largest once the order is checked, so this bounds the old
            // ones and catches values misread from damaged pages.
            QVERIFY(saved.at(saved.size() - 3) < 300);
        } else if (saving) {
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            QCOMPARE(chosenValues(file(), QStringLiteral("zahl")), (QList<int>{1, 2}));
        } else {
            QCOMPARE(TestSupport::readFile(file()), before); // left for the app it belongs to
        }
    }

    // A second fault on the same day does not overwrite the first one's file.
    void secondBrokenFileKeepsTheFirst()
    {
        // The second round overwrites the good file the first round's store left. Its text is 7007
        // bytes long instead of 7000. The clock stands still, so both rounds ask for the same
        // broken- name and the second has to get "-2".
        for (int round = 0; round < 2; ++round) {
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("kaputt ").repeated(1000 + round));
            f.close();
            ProgressStore store(folder(), clock());
            store.recordAnswer(answer(round));
            QCOMPARE(store.file().note(), ProgressFile::kDamagedNote);
        }
        QCOMPARE(brokenFiles(), (QStringList{QStringLiteral("progress.sqlite.broken-20240310-203005"),
                                             QStringLiteral("progress.sqlite.broken-20240310-203005-2")}));
    }

    // `reason` is a fragment to be found after kNotSaved, not the whole note.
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
            // Permission bits do not stop root, so the folder would still be writable and the case
            // would test nothing.
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }

        QStringList notes;
        // A page cap is how a full disk is met.
        ProgressStore store(where, {.clock = clock(), .onNote = [&notes](const QString &text) { notes << text; },
                                    .pageLimit = kind == QLatin1String("full") ? 16 : 0});
        // The 200-character routes alone come to 60,000 bytes, against 65,536 for 16 pages of
        // 4096. The other columns and the tables' own pages take it past the cap before the last
        // answer.
        const int total = 300;
        for (int i = 0; i < total; ++i) {
            AnswerRecord a = answer(i);
            a.route = QString(200, QLatin1Char('r')); // fills pages quickly
            store.recordAnswer(a);
        }
        // Comes before the checks because a failed one leaves the method at once, and the
        // temporary folder could then not be deleted.
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY(!store.file().isSaving());
        QCOMPARE(notes.size(), 1); // said once, not retried per answer
        QVERIFY2(store.file().note().startsWith(kNotSaved) && store.file().note().contains(reason), qPrintable(store.file().note()));
        // Everything of this run is still there to show.
        int answered = 0;
        // Looks at the asked aspect alone, as in shownBy(). The total must include answers saved
        // before the failure as well as those given after it, each counted once.
        for (const AspectKnowledge &k : store.knowledge())
            if (k.aspect == QLatin1String("zahl"))
                answered = k.right + k.wrong;
        QCOMPARE(answered, total);

        if (kind == QLatin1String("full")) {
            // What was saved before the disk filled is intact and in order.
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            const QList<int> saved = chosenValues(file(), QStringLiteral("zahl"));
            // Some but not all: the cap was met in the middle of the run, not at the start or
            // after the end.
            QVERIFY(!saved.isEmpty() && saved.size() < total);
            // Saved answers form an unbroken beginning of the run: if 70 were saved, they are 0 to
            // 69. A later, smaller write that slipped in after a failed one would leave a gap.
            QCOMPARE(saved, range(int(saved.size())));
        } else {
            // Neither case may leave a database behind, not even an empty one.
            QVERIFY(!QFileInfo::exists(QDir(where).filePath(ProgressFile::kFileName)));
        }
    }

    // Hostile files a careful tester makes from a good store: what the
    // learner is told, what the store shows afterwards, and whether the file
    // was set aside.
    void hostileFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("note");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<bool>("saving");
        // What writeGoodStore() makes, as the store shows it; the exam mistake has no count of its
        // own here.
        const Shown all{5, 2, 2, 3};
        QTest::newRow("two rows break a check, one NULL")
            << "badRows"
            << kDamagedLead
                   + QStringLiteral("13 gültige Einträge wurden in einen neuen Lernstand übernommen, 3 fehlerhafte "
                                    "wurden verworfen.")
            << all << true << true;
        // The file has the app's id but neither a usable version nor its tables, so there is
        // nothing to carry over.
        QTest::newRow("user_version -1, tables missing")
            << "unknownVersion" << ProgressFile::kUnknownLayoutNote << Shown{} << true << true;
        // Dropping the cards table takes 3 of the 13 rows, which leaves 10. No row is faulty, so
        // the note has no part about discarded ones.
        QTest::newRow("our version, a table missing")
            << "tableMissing" << kUnknownLead + QStringLiteral("10 gültige Einträge wurden in einen neuen Lernstand übernommen.")
            << Shown{5, 2, 2, 0} << true << true;
        // Without `chosen` the 5 answers cannot be carried over. The other 13 - 5 = 8 rows can: 2
        // quizzes, 2 exams, 1 mistake and 3 cards.
        QTest::newRow("our version, a column missing")
            << "columnMissing"
            << kUnknownLead + QStringLiteral("8 gültige Einträge wurden in einen neuen Lernstand übernommen, 5 fehlerhafte "
                                             "wurden verworfen.")
            << Shown{0, 2, 2, 3} << true << true;
        // The layout is a known one, so the file is brought up to date in place and not set aside;
        // just the impossible rows go.
        QTest::newRow("an older version with impossible values")
            << "impossible" << QStringLiteral("Der gespeicherte Lernstand enthielt 9 unmögliche Einträge; sie wurden verworfen.")
            << Shown{1, 1, 1, 1} << false << true;
        QTest::newRow("a directory at the file's path")
            << "directory"
            << ProgressFile::kNotSavedPrefix + QStringLiteral("an der Stelle der Datei „%1“ liegt ein Ordner.")
            << Shown{} << false << false;
    }
    void hostileFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, note);
        QFETCH(Shown, shown);
        // The directory's note names the full path, which is known here but not in the data
        // function, since init() makes a new folder for each row.
        if (note.contains(QLatin1String("%1")))
            note = note.arg(QDir::toNativeSeparators(file()));
        QFETCH(bool, setAside);
        QFETCH(bool, saving);

        const auto edit = [this](const char *sql) {
            SQLite::Database db(file().toStdString(), SQLite::OPEN_READWRITE);
            db.exec(sql);
        };
        if (kind == QLatin1String("badRows")) {
            writeGoodStore();
            // With the checks off, adds a quiz of 0 questions and a card in box 9, then takes NOT
            // NULL from `chosen` in the stored schema text. The NULL answer has to wait for the
            // next connection, which sees the loosened column.
            edit("PRAGMA ignore_check_constraints = ON;"
                 "INSERT INTO quizzes (route, score, count, started, finished) VALUES ('/level01_03', 7, 0, 1710099005000, "
                 "1710099005000);"
                 "INSERT INTO cards VALUES ('ד', 'zahl', 'name', 9, '2024-03-11');"
                 "PRAGMA writable_schema = ON;"
                 "UPDATE sqlite_schema SET sql = replace(sql, 'chosen TEXT NOT NULL', 'chosen TEXT') WHERE name = 'answers';");
            edit("INSERT INTO answers (route, letter, asked, answer, chosen, is_right, at) VALUES ('/level01_01', 'א', "
                 "'zahl', 'name', NULL, 1, 1710099005000);");
            // Puts the NOT NULL back, so the layout looks right again and the NULL row contradicts
            // it. With the quiz and the card, that makes the 3 discarded entries.
            edit("PRAGMA writable_schema = ON;"
                 "UPDATE sqlite_schema SET sql = replace(sql, 'chosen TEXT,', 'chosen TEXT NOT NULL,') WHERE name = 'answers';");
        } else if (kind == QLatin1String("unknownVersion")) {
            writeSqlite(file(), "PRAGMA application_id = 1264678514; CREATE TABLE notes (text TEXT); PRAGMA user_version = -1;");
        } else if (kind == QLatin1String("tableMissing")) {
            writeGoodStore();
            edit("DROP TABLE cards");
        } else if (kind == QLatin1String("columnMissing")) {
            writeGoodStore();
            edit("ALTER TABLE answers DROP COLUMN chosen");
        } else if (kind == QLatin1String("impossible")) {
            // As an older release's tables would hold them, one valid row of each kind.
            QDir().mkpath(folder());
            SQLite::Database db(file().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("PRAGMA application_id = 1264678514;");
            // Builds the tables with the first two schema steps; the user_version of 2 set at the
            // end matches them, so the store takes the file for one at that stage.
            db.exec(ProgressSchema::steps()[0].sql);
            db.exec(ProgressSchema::steps()[1].sql);
            // Nine of the 13 rows are impossible: two answers by their time, three quizzes (count
            // 0, a huge count, text as score), two exams by score, count or duration, the mistake
            // belonging to one of those exams, and a card with an absurd due date. The count
            // 4294967344 is 2^32 + 48 and would pass as 48 if cut to 32 bits. One answer, quiz,
            // exam and card remain.
            db.exec(R"sql(
INSERT INTO answers VALUES (1, '/level01_01', 'א', 'zahl', 'name', '1', 1, 1710099005000);
INSERT INTO answers VALUES (2, '/level01_01', 'א', 'zahl', 'name', '1', 1, 9000000000000000);
INSERT INTO answers VALUES (3, '/level01_01', 'א', 'zahl', 'name', '1', 1, 0);
INSERT INTO quizzes VALUES (1, '/level01_01', 40, 48, 1710099005000, 1710099005000);
INSERT INTO quizzes VALUES (2, '/level01_02', 0, 0, 1710099005000, 1710099005000);
INSERT INTO quizzes VALUES (3, '/level01_03', 7, 4294967344, 1710099005000, 1710099005000);
INSERT INTO quizzes VALUES (4, '/level01_04', 'viel', 48, 1710099005000, 1710099005000);
INSERT INTO exams VALUES (1, 25, 27, 120000, 1710099005000);
INSERT INTO exams VALUES (2, -3, 0, 4611686018427387, 1710099005000);
INSERT INTO exams VALUES (3, -2147483643, 2147483647, -240000, 1710099005000);
INSERT INTO exam_mistakes VALUES (3, 0, 'ב', 'zahl', 'name', '3', '2');
INSERT INTO cards VALUES ('א', 'zahl', 'name', 2, '2024-03-12');
INSERT INTO cards VALUES ('ב', 'zahl', 'name', 2, '292278994-08-17');
PRAGMA user_version = 2;
)sql");
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(file()));
        }

        QStringList notes;
        ProgressStore store(folder(), {.clock = clock(), .onNote = [&notes](const QString &text) { notes << text; }});
        // Has to come before the note is checked, because this read is what makes the store open
        // the file and judge it.
        QCOMPARE(shownBy(store), shown);
        QCOMPARE(store.file().note(), note);
        QCOMPARE(notes, QStringList{note});
        QCOMPARE(brokenFiles().size(), setAside ? 1 : 0);
        // What is shown holds no impossible value.
        for (const BestScore &best : store.bestScores()) {
            QVERIFY(best.count >= 1 && best.score >= 0 && best.score <= best.count);
            // Full marks must agree with the numbers; 0 of 0 would otherwise pass as a perfect
            // score.
            QCOMPARE(best.fullMarks, best.score == best.count);
        }
        for (const ExamRecord &exam : store.examHistory())
            QVERIFY(exam.count >= 1 && exam.score >= 0 && exam.score <= exam.count && exam.durationMs >= 0);

        // The run goes on and is kept (in the file, or in memory when it cannot be).
        store.recordAnswer(answer(7));
        store.recordQuiz({QStringLiteral("/level02_01"), 0, 0, m_now}); // no question, no result
        // One more answer is all that may change: the quiz of 0 questions above must leave the
        // quiz count as it was.
        Shown after = shown;
        ++after.answers;
        QCOMPARE(shownBy(store), after);
        QCOMPARE(store.file().isSaving(), saving);
        QCOMPARE(notes.size(), 1);
        if (saving) {
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            // New answers go behind those carried over, so the 7 is last whatever was kept.
            QVERIFY(chosenValues(file(), QStringLiteral("zahl")).endsWith(7));
        } else {
            QVERIFY(QFileInfo(file()).isDir());
        }
    }

    // Another program holds a write transaction (a second copy's long write,
    // a backup tool). A hold shorter than the busy timeout costs nothing; a
    // longer one keeps the answers waiting, in order, tells the learner once
    // the retry budget is spent, and writes them when the lock is gone.
    void lockedFile_data()
    {
        QTest::addColumn<int>("busyTimeoutMs");
        QTest::addColumn<bool>("outlastsBudget");
        // The busy timeout of 10 s is well over the 1.5 s hold, so the first write simply waits.
        // In the second row 100 ms runs out again and again while the lock stays.
        QTest::newRow("held 1.5 s, waited for") << 10000 << false;
        QTest::newRow("held past the retry budget") << 100 << true;
    }
    void lockedFile()
    {
        QFETCH(int, busyTimeoutMs);
        QFETCH(bool, outlastsBudget);
        writeGoodStore();

        std::atomic<bool> holding = false;
        std::atomic<bool> release = false;
        std::thread holder([this, &holding, &release, outlastsBudget] {
            SQLite::Database db(file().toStdString(), SQLite::OPEN_READWRITE);
            // BEGIN IMMEDIATE takes the write lock at once, not at the first change. Others can go
            // on reading, which the check of the file's contents further down relies on.
            db.exec("BEGIN IMMEDIATE; INSERT INTO options VALUES ('held', 'yes');");
            holding = true;
            if (outlastsBudget) {
                while (!release)
                    QThread::msleep(10);
            } else {
                QThread::msleep(1500);
            }
            db.exec("COMMIT");
        });
        // Without this wait the store could write before the lock is taken, and the case would
        // pass without meeting it.
        while (!holding)
            QThread::msleep(5);

        QStringList notes;
        ProgressStore store(folder(), {.clock = clock(), .onNote = [&notes](const QString &text) { notes << text; },
                                       .lockWait = {busyTimeoutMs, 300}});
        // The answers carry 100, 101 and so on, which keeps them apart from the 0 to 4 of the good
        // store. The limit of 1000 ends the loop below if the note does not come; the comparison
        // after it then fails.
        int given = 0;
        if (outlastsBudget) {
            // Answers keep coming while the lock stays; the learner hears of it
            // once the budget is spent, and nothing is lost meanwhile.
            while (store.file().note().isEmpty() && given < 1000)
                store.recordAnswer(answer(100 + given++));
            QCOMPARE(store.file().note(), ProgressFile::kLockedNote);
            QVERIFY(store.file().hasPendingWrites());
            // Waiting is not giving up: the store still counts as saving, while the file holds
            // just the five old answers.
            QVERIFY(store.file().isSaving());
            QCOMPARE(chosenValues(file(), QStringLiteral("zahl")), range(5));
            release = true;
            holder.join();
            // False means nothing is left waiting, so this one call has written the whole queue.
            QVERIFY(!store.file().retryPendingWrites());
            // The empty text is the withdrawal of the first note, so a display that follows the
            // callback clears itself.
            QCOMPARE(notes, (QStringList{ProgressFile::kLockedNote, QString()}));
        } else {
            for (; given < 5; ++given)
                store.recordAnswer(answer(100 + given));
            // No retry is called for here: each recordAnswer() had written its answer by the time
            // it returned.
            holder.join();
            QVERIFY(!store.file().hasPendingWrites());
            QVERIFY(notes.isEmpty());
        }
        QVERIFY(store.file().note().isEmpty());
        // The old five, then this run's in the order given. With three given: 0, 1, 2, 3, 4, 100,
        // 101, 102.
        QList<int> expected = range(5);
        for (int i = 0; i < given; ++i)
            expected << 100 + i;
        QCOMPARE(chosenValues(file(), QStringLiteral("zahl")), expected);
        QCOMPARE(shownBy(store).answers, 5 + given);
        QCOMPARE(integrity(file()), QStringLiteral("ok"));
    }

    // The app's own path: the answer is handed to the service and the learner
    // moves on; once the lock is gone it is written without a further write.
    void lockedFileThroughTheService()
    {
        writeGoodStore();
        TestSupport::PlatformScope platform;
        // Set before the service exists, so that its store opens the test folder.
        platform->setProgressDir(folder());
        std::atomic<bool> holding = false;
        std::thread holder([this, &holding] {
            SQLite::Database db(file().toStdString(), SQLite::OPEN_READWRITE);
            db.exec("BEGIN IMMEDIATE; INSERT INTO options VALUES ('held', 'yes');");
            holding = true;
            QThread::msleep(3500); // past the store's busy timeout
            db.exec("COMMIT");
        });
        while (!holding)
            QThread::msleep(5);

        ProgressService service(clock());
        service.write([](ProgressStore &store) { store.recordAnswer(answer(42)); });
        holder.join();
        // The service writes on another thread, so the file is polled. No second write is handed
        // in: the service has to retry on its own for the 42 to arrive.
        QTRY_VERIFY_WITH_TIMEOUT(chosenValues(file(), QStringLiteral("zahl")).endsWith(42), 30000);
        // Empty whether the lock was never reported or the note was withdrawn after the write.
        QVERIFY(service.note().isEmpty());
        service.shutdown();
        QCOMPARE(chosenValues(file(), QStringLiteral("zahl")), (QList<int>{0, 1, 2, 3, 4, 42}));
    }

    // While the lock holds answers back, the Lernstand says how many wait and
    // that its counts lack them; once they are in it counts them and the
    // line goes. The page's reads run on the store's thread as ever.
    void lernstandSaysWhichAnswersWait()
    {
        writeGoodStore(); // answered long ago: none in the last 30 days
        TestSupport::PlatformScope platform;
        TestSupport::useProgressDir(folder());
        std::atomic<bool> holding = false;
        std::atomic<bool> release = false;
        std::thread holder([this, &holding, &release] {
            SQLite::Database db(file().toStdString(), SQLite::OPEN_READWRITE);
            db.exec("BEGIN IMMEDIATE; INSERT INTO options VALUES ('held', 'yes');");
            holding = true;
            while (!release)
                QThread::msleep(10);
            db.exec("COMMIT");
        });
        while (!holding)
            QThread::msleep(5);

        ProgressPageState page;
        // The page loads while the lock is held, so its reads must get by without the write lock.
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.waiting(), QString());
        ProgressService &service = ProgressService::instance();
        // `i` is captured by value because the write runs later, on the store's thread, when the
        // loop has moved on.
        for (int i = 0; i < 2; ++i)
            service.write([i](ProgressStore &store) { store.recordAnswer(answer(42 + i)); });
        QTRY_COMPARE_WITH_TIMEOUT(page.waiting(), ProgressPageState::waitingText(2), 30000);
        // Neither the old answers, dated 2024, nor the two waiting ones count yet.
        QCOMPARE(page.daysSummary(), ProgressPageState::daysSummary(0));
        QVERIFY(page.waiting().startsWith(QStringLiteral("2 Antworten warten noch darauf, gespeichert zu werden")));

        release = true;
        holder.join();
        QTRY_COMPARE_WITH_TIMEOUT(page.waiting(), QString(), 30000);
        // Both answers are in the file now and carry the real time, so they fall within the last
        // days.
        QCOMPARE(page.daysSummary(), ProgressPageState::daysSummary(2));
        QVERIFY(service.note().isEmpty());
        // The instance is shared by the whole process, so it is shut down before this case's
        // folder goes.
        service.shutdown();
        QCOMPARE(chosenValues(file(), QStringLiteral("zahl")), (QList<int>{0, 1, 2, 3, 4, 42, 43}));
    }

    // A file the learner cannot write (another owner's, or in a read-only
    // folder): what it holds is shown with this run's answers beside it, and
    // nothing is left beside the file.
    void readOnlyStore_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<QString>("reason"); // %1: the folder's or the file's path
        QTest::newRow("read-only folder") << false << "der Ordner „%1“ ist nicht beschreibbar";
        QTest::newRow("another owner's file") << true << "die Datei „%1“ ist nicht beschreibbar";
    }
    void readOnlyStore()
    {
        QFETCH(bool, folderWritable);
        QFETCH(QString, reason);
        const bool root = geteuid() == 0;
        // For a file of one's own the missing write permission is not the case meant here. The
        // test needs an owner and a different user, which takes root.
        if (!root && folderWritable)
            QSKIP("needs a second user: run as root, the writer runs as nobody");
        writeGoodStore();
        const QByteArray before = TestSupport::readFile(file());
        // With no log left beside it, the main file holds everything, so comparing its bytes later
        // covers the whole store.
        QVERIFY(!QFileInfo::exists(file() + QStringLiteral("-wal")));
        QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // Others get read and search permission because the writer may run as a different user and
        // still has to reach the file.
        QFileDevice::Permissions folderPermissions = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther;
        if (folderWritable)
            folderPermissions |= QFileDevice::WriteOwner | QFileDevice::WriteOther;
        QFile::setPermissions(folder(), folderPermissions);

        QProcess writer;
        if (root) {
            // Root writes anything: the writer runs as nobody instead.
            writer.setChildProcessModifier([] {
                // The order matters: after setuid() the process is no longer root and could not
                // change its groups. A failure ends the child with 70, which the exit code check
                // reports, instead of letting it go on with root's rights.
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(70);
            });
        }
        // Four answers under the tag "now". With "report" the helper prints the note and the
        // answer counts, which are the lines searched below.
        writer.start(QStringLiteral(PROGRESS_WRITER), {folder(), QStringLiteral("now"), QStringLiteral("4"),
                                                       QStringLiteral("report")});
        QVERIFY(writer.waitForFinished(60000));
        // Given back before any check can leave the method, so that the folder can be listed and
        // deleted.
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(writer.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(writer.readAllStandardOutput()).split(QLatin1Char('\n'));
        const QString expectedNote = ProgressFile::kNotSavedPrefix
            + reason.arg(QDir::toNativeSeparators(folderWritable ? file() : folder())) + QLatin1Char('.');
        QVERIFY2(lines.contains(QStringLiteral("note: ") + expectedNote), qPrintable(lines.join(QLatin1Char('|'))));
        // The stored five (answered as "bedeutung") beside this run's four.
        QVERIFY2(lines.contains(QStringLiteral("answers: bedeutung 5")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.contains(QStringLiteral("answers: now 4")), qPrintable(lines.join(QLatin1Char('|'))));
        // Lists hidden files as well, so a leftover log, shared-memory or trial file would show
        // up.
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{ProgressFile::kFileName});
        QCOMPARE(TestSupport::readFile(file()), before);
    }

    // Two connections in one process write in turn. Each must see what the other has saved and
    // must not disturb the order of its answers.
    void twoStoresOnOneFile()
    {
        ProgressStore first(folder(), clock());
        ProgressStore second(folder(), clock());
        for (int i = 0; i < 200; ++i) {
            first.recordAnswer(answer(i, QStringLiteral("one")));
            second.recordAnswer(answer(i, QStringLiteral("two")));
            // Asked halfway through, so the first store has to read the file afresh and not rely
            // on its own answers. An answer counts for both its aspects, hence "bedeutung" as the
            // third.
            if (i == 100)
                QCOMPARE(first.knowledge().size(), 3); // "one", "two", "bedeutung": each sees the other
        }
        first.recordCard({QStringLiteral("א"), QStringLiteral("a"), QStringLiteral("b")}, true);
        // Two right answers, one through each store, bring the card to box 3. The second store
        // must therefore start from the box the first one saved.
        QCOMPARE(second.recordCard({QStringLiteral("א"), QStringLiteral("a"), QStringLiteral("b")}, true).toBox, 3);
        QVERIFY(first.file().note().isEmpty() && second.file().note().isEmpty());
        QCOMPARE(chosenValues(file(), QStringLiteral("one")), range(200));
        QCOMPARE(chosenValues(file(), QStringLiteral("two")), range(200));
        QCOMPARE(integrity(file()), QStringLiteral("ok"));
    }

    void twoProcessesOnOneFile()
    {
        // Both start on a missing file: they also race to make it.
        const int count = 300;
        // Both are started before either is waited for, otherwise they would run one after the
        // other and not compete.
        auto one = startWriter(QStringLiteral("one"), count);
        auto two = startWriter(QStringLiteral("two"), count);
        QVERIFY(one->waitForFinished(120000));
        QVERIFY(two->waitForFinished(120000));
        QCOMPARE(one->exitCode(), 0);
        QCOMPARE(two->exitCode(), 0);
        QCOMPARE(integrity(file()), QStringLiteral("ok"));
        // The rows of the two processes mix in the file, but each tag on its own must be complete
        // and in order.
        QCOMPARE(chosenValues(file(), QStringLiteral("one")), range(count));
        QCOMPARE(chosenValues(file(), QStringLiteral("two")), range(count));
    }

    // SIGKILL at several moments, from the file's making on: afterwards the
    // file checks out, every answer reported as committed is there, and at
    // most the one in flight is missing.
    void killedWhileAnswering()
    {
        // The number is how many answers must be reported before the kill; at 0 the writer may die
        // before the file exists. The rounds share one folder, so each has its own tag.
        for (const int killAfter : {0, 1, 40, 400}) {
            const QString tag = QStringLiteral("kill%1").arg(killAfter);
            auto writer = startWriter(tag);
            int committed = 0;
            QByteArray out;
            while (committed < killAfter) {
                QVERIFY2(writer->waitForReadyRead(30000), "the writer stopped reporting");
                out += writer->readAllStandardOutput();
                const QList<QByteArray> lines = out.split('\n');
                // The piece after the last line break may be cut off and is not used. For
                // "1\n2\n3" the split gives three pieces, and the one before the last is 2.
                if (lines.size() >= 2)
                    committed = lines.at(lines.size() - 2).toInt(); // the last complete line
            }
            writer->kill(); // SIGKILL
            QVERIFY(writer->waitForFinished());
            // Shows that the signal ended the writer; one that stopped by itself would make the
            // case meaningless.
            QCOMPARE(writer->exitStatus(), QProcess::CrashExit);
            // Answers reported between the last read and the kill are still in the pipe. Without
            // them the committed count would be too low and the comparison below would fail.
            out += writer->readAllStandardOutput();
            const QList<QByteArray> lines = out.split('\n');
            committed = lines.size() >= 2 ? lines.at(lines.size() - 2).toInt() : 0;

            // The restart: the store opens the file as it was left.
            ProgressStore store(folder(), clock());
            // This write also creates the file if the writer was killed before it could, so the
            // checks below have something to open.
            store.recordAnswer(answer(0, QStringLiteral("after")));
            QVERIFY2(store.file().isSaving() && store.file().note().isEmpty(), qPrintable(store.file().note()));
            QVERIFY(brokenFiles().isEmpty());
            QCOMPARE(integrity(file()), QStringLiteral("ok"));
            const QList<int> saved = chosenValues(file(), tag);
            // The extra one is an answer that was committed while its report had not gone out yet:
            // after 40 reported, 40 or 41 saved are right.
            QVERIFY2(saved.size() == committed || saved.size() == committed + 1,
                     qPrintable(QStringLiteral("%1 reported, %2 saved").arg(committed).arg(saved.size())));
            // Whatever the number saved, it runs from 0 without a gap.
            QCOMPARE(saved, range(int(saved.size())));
        }
    }
};

QTEST_GUILESS_MAIN(ProgressFaultsTest)
#include "tst_progressfaults.moc"
