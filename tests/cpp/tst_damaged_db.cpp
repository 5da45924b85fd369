// Damaged content databases where the installed program looks for them:
// the quiz and the puzzle either come out sound or fail with a message that
// names the cause. Nothing crashes or hangs, and the file is never written.
#include "game.h"
#include "puzzlemaster.h"
#include "routetable.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "puzzlestate.h"
#include "trainingunitchoicechipscreenstate.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <random>

#include <sys/stat.h>

using namespace TestSupport;

namespace {

// States of the content file that damage() produces and damagedFile checks, one row for each
// value. Several are not faults for the program: a read-only, locked or WAL file, for instance,
// must still be read. A new value needs a case in damage() and a row in damagedFile_data.
enum class Damage {
    None,
    Missing,
    Empty,
    Truncated,
    RandomBytes,
    Directory,
    SchemaVersion2,
    TableMissing,
    LetterRowMissing,
    AspectNull,
    DuplicatedLetter,
    ReadOnlyFile,
    LockedAtFirstOpen,
    OctavesEmpty,
    OctaveGap,
    // The octave rows stay complete and just carry other numbers, which separates this case from
    // an empty table.
    OctavesRenumbered,
    QuestionNull,
    AnswerBlob,
    AnswerWithNul,
    AnswerEmpty,
    NumbersAsNumbers,
    WalInReadOnlyFolder,
    HotJournal,
    // Opening a FIFO for reading waits until something writes to it, so a program that opened the
    // path unchecked would hang here.
    Fifo,
};

// The longest quiz: four aspects per question, all three octaves.
const QString kQuizRoute = QStringLiteral("/level02_03");

// The checks leave only this function: a failed write marks the test as failed, but the caller
// carries on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The connection closes on return, so the change is committed and no lock of the fixture remains
// when the program reads the file. An SQL error leaves as an exception.
void execOn(const QString &path, const char *sql)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// The program's folder: <dir>/data/kavrelin/assets/KavrelinTrainerDB.db.
class InstalledProgram
{
public:
    // Creates the folder but no database file, so until a test writes one the program finds the
    // file missing. permanentFailureIsKept starts from exactly this state.
    InstalledProgram()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("data/kavrelin/assets"));
        m_platform->setOs(PlatformService::Os::Linux);
        m_platform->setExecutableDir(m_dir.path());
    }
    // Some damages take the write permission from the folder, and then its files could not be
    // deleted. The permissions therefore come back and the database is dropped here, before the
    // members are destroyed and m_dir removes the tree.
    ~InstalledProgram()
    {
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
        setContentDatabase(nullptr);
    }
    QString databasePath() const { return m_dir.filePath(QStringLiteral("data/kavrelin/assets/KavrelinTrainerDB.db")); }
    QString folder() const { return m_dir.filePath(QStringLiteral("data/kavrelin/assets")); }

private:
    // Declared first and so destroyed last: the platform settings that point into this folder are
    // undone before it disappears.
    QTemporaryDir m_dir;
    PlatformScope m_platform;
};

// A hot journal as a crash leaves it: a write transaction whose changed
// pages already reached the file, copied out before it ended.
void leaveHotJournal(const QString &path)
{
    // The transaction runs on a second file, so that the installed path receives nothing but the
    // copied state. The caller deletes this scratch file afterwards.
    const QString scratch = path + QStringLiteral(".scratch");
    writeAll(scratch, readFile(builtDatabasePath()));
    SQLite::Database db(scratch.toStdString(), SQLite::OPEN_READWRITE);
    // With a cache of one page SQLite has to write changed pages to the file before the commit.
    // DELETE mode keeps the old contents in a separate -journal file, which is what gets copied
    // below.
    db.exec("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1;");
    // A real change: SQLite journals no page for an update that changes nothing.
    db.exec("BEGIN; UPDATE alephbet SET bedeutung = bedeutung || '.';");
    // Both copies must be taken while the transaction is open: the rollback restores the scratch
    // file and removes its journal. The copied journal has to bear the database's name plus
    // -journal, as that is where SQLite looks for it.
    writeAll(path, readFile(scratch));
    if (QFileInfo(scratch + QStringLiteral("-journal")).size() > 0)
        writeAll(path + QStringLiteral("-journal"), readFile(scratch + QStringLiteral("-journal")));
    db.exec("ROLLBACK;");
}

// Damages the installed file; what must stay alive while the program reads
// (a lock held by another connection) comes back.
std::unique_ptr<SQLite::Database> damage(Damage kind, const QString &path, const QString &folder)
{
    const QByteArray shipped = readFile(builtDatabasePath());
    // The other kinds change a copy of the shipped file. For these three the path must stay free:
    // nothing, a directory or a FIFO is to stand there.
    if (kind != Damage::Missing && kind != Damage::Directory && kind != Damage::Fifo)
        writeAll(path, shipped);
    // Stays null except for LockedAtFirstOpen, where the returned connection is what keeps the
    // lock.
    std::unique_ptr<SQLite::Database> holder;
    switch (kind) {
    case Damage::None:
    case Damage::Missing:
        break;
    case Damage::Empty:
        writeAll(path, {});
        break;
    case Damage::Truncated:
        // The header at the start survives, so SQLite recognises the file as a database and finds
        // it malformed, unlike the random bytes, which it does not accept as a database at all.
        writeAll(path, shipped.left(shipped.size() / 2));
        break;
    case Damage::RandomBytes: {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        std::mt19937 random(7);
        QByteArray bytes(shipped.size(), Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random() & 0xff);
        writeAll(path, bytes);
        break;
    }
    case Damage::Directory:
        QDir().mkpath(path);
        break;
    case Damage::SchemaVersion2:
        execOn(path, "PRAGMA user_version = 2;");
        break;
    case Damage::TableMissing:
        execOn(path, "DROP TABLE oktavenmap;");
        break;
    case Damage::LetterRowMissing:
        execOn(path, "DELETE FROM alephbet WHERE hebrbuchstabe = 'ב';");
        break;
    case Damage::AspectNull:
        execOn(path, "UPDATE alephbet SET name = NULL WHERE hebrbuchstabe = 'ש';");
        break;
    case Damage::DuplicatedLetter:
        // The id is left out of the column list, so SQLite assigns a new one and the copied row
        // does not collide with the primary key.
        execOn(path,
            "INSERT INTO alephbet (hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, "
            "symbolikrot, symbolikblau) SELECT hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, "
            "name, symbolikrot, symbolikblau FROM alephbet WHERE hebrbuchstabe = 'א';");
        break;
    case Damage::ReadOnlyFile:
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        break;
    case Damage::LockedAtFirstOpen:
        // Another program (a sqlite3 session, a backup) holds the file locked.
        holder = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE);
        // EXCLUSIVE takes the lock at once and not at the first write, and in rollback journal
        // mode it keeps readers out as well.
        holder->exec("BEGIN EXCLUSIVE;");
        break;
    case Damage::OctavesEmpty:
        execOn(path, "DELETE FROM oktavenmap;");
        break;
    case Damage::OctaveGap:
        execOn(path, "DELETE FROM oktavenmap WHERE oktave = 2;");
        break;
    case Damage::OctavesRenumbered:
        // Octaves 1, 2 and 3 become 4, 5 and 6, so a search for octave 1 finds no letters although
        // no row is gone.
        execOn(path, "UPDATE oktavenmap SET oktave = oktave + 3;");
        break;
    case Damage::QuestionNull:
        execOn(path, "UPDATE alephbet SET bedeutung = NULL WHERE hebrbuchstabe = 'ג';");
        break;
    case Damage::AnswerBlob:
        // The bytes stay the same and only the storage type changes, so the fault shows when the
        // type is looked at and not in the value.
        execOn(path, "UPDATE alephbet SET name = CAST('Gimel' AS BLOB) WHERE hebrbuchstabe = 'ג';");
        break;
    case Damage::AnswerWithNul:
        // Casting a blob to text is how a zero byte gets inside a text value. Code that read it as
        // a C string would stop at that byte and take the shortened text for a complete one.
        execOn(path, "UPDATE alephbet SET name = CAST(X'47696D656C0078' AS TEXT) WHERE hebrbuchstabe = 'ג';");
        break;
    case Damage::AnswerEmpty:
        execOn(path, "UPDATE alephbet SET name = '' WHERE hebrbuchstabe = 'ג';");
        break;
    case Damage::NumbersAsNumbers:
        // As a database tool may store them: the column declared a number.
        execOn(path,
            "CREATE TABLE numbers (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, hebrbuchstabe TEXT NULL, "
            "zahl INTEGER NULL, schreibweise TEXT NULL, bedeutung TEXT NULL, latbuchstabe TEXT NULL, name TEXT NULL, "
            "symbolikrot TEXT NULL, symbolikblau TEXT NULL);"
            "INSERT INTO numbers SELECT * FROM alephbet; DROP TABLE alephbet; ALTER TABLE numbers RENAME TO alephbet;");
        {
            // Inserting into the INTEGER column turns text such as '300' into the number 300. This
            // confirms that it happened for every row; if text had remained, the case would repeat
            // the intact one without anybody noticing.
            SQLite::Database check(path.toStdString());
            if (check.execAndGet("SELECT SUM(typeof(zahl) <> 'integer') FROM alephbet").getInt() != 0)
                qFatal("the fixture holds no integers");
        }
        break;
    case Damage::WalInReadOnlyFolder:
        // WAL mode is recorded in the file itself and outlasts this connection. It has to be set
        // before the folder becomes read-only; after that, an ordinary connection could not create
        // its -wal and -shm files there.
        execOn(path, "PRAGMA journal_mode = WAL;");
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        break;
    case Damage::HotJournal:
        // The order matters: writing the journal and deleting the scratch file both need a
        // writable folder, so the permission is taken away last.
        leaveHotJournal(path);
        QFile::remove(path + QStringLiteral(".scratch"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        break;
    case Damage::Fifo:
        // The mkfifo call fails if something already stands at the path, which is why the shipped
        // file is not written for this kind.
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("mkfifo failed");
        break;
    }
    return holder;
}

// Each half ends in one of two ways: a count of zero or more with no error, or -1 with an error
// text. randomFilesNeverCrash relies on this to tell a finished run from one that left no result.
struct Outcome
{
    qsizetype units = -1;
    // The exception's own text, for checking the cause; the learner reads the text in quizScreen
    // instead.
    QString quizError;
    QString quizScreen; // the quiz page's failure text
    int choiceLists = -1;
    QString puzzleError;
    QString puzzleScreen;
};

// An exception without text gets a placeholder, because the callers take an empty error to mean
// success.
QString messageOf(const std::exception &e)
{
    const QString message = QString::fromUtf8(e.what()).trimmed();
    return message.isEmpty() ? QStringLiteral("<error without message>") : message;
}

// What a fresh run of the program does with the file: the first quiz is
// generated, then the puzzle of one letter is built on the same database.
Outcome quizThenPuzzle(const QString &letter)
{
    // A new KavrelinDB for each run, so neither an open connection nor a kept failure from an
    // earlier file can answer.
    setContentDatabase(std::make_unique<KavrelinDB>(openConnection()));
    Outcome outcome;
    // The model comes from the route table, so the quiz is the one that the page itself would ask
    // for. The route must exist, as the result of find is used unchecked.
    const GameModel model
        = RouteTable::find(kQuizRoute)->properties.value(QStringLiteral("gameModel")).value<GameModel>();
    try {
        outcome.units = await(Game::create(model))->examList().size();
    } catch (const std::exception &e) {
        outcome.quizError = messageOf(e);
        outcome.quizScreen = TrainingUnitChoicechipScreenState::failureText(DatabaseError::causeOf(e));
    }
    // A separate try, so the puzzle is attempted even after the quiz has failed. With the octave
    // table dropped, for example, the quiz fails and the puzzle still yields 7 lists.
    try {
        outcome.choiceLists = await(PuzzleMaster::create(letter))->choiceLists().size();
    } catch (const std::exception &e) {
        outcome.puzzleError = messageOf(e);
        outcome.puzzleScreen = PuzzleState::failureText(DatabaseError::causeOf(e));
    }
    return outcome;
}

} // namespace

class DamagedDbTest : public QObject
{
    Q_OBJECT

    // A query that never completes would block the test forever.
    QTimer m_watchdog;

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(builtDatabasePath()));
        m_watchdog.setSingleShot(true);
        // A blocked query cannot be failed from within the test, so the timer ends the whole
        // process after 60 seconds.
        m_watchdog.setInterval(60'000);
        connect(&m_watchdog, &QTimer::timeout, this, [] { qFatal("a database run did not finish within 60 s"); });
    }
    // Qt Test calls this before each data row too, so the time limit applies to a single row and
    // not to the whole table.
    void init() { m_watchdog.start(); }
    void cleanup() { m_watchdog.stop(); }

    // The letter is the one whose puzzle is built. Where the damage hits a single letter it is
    // usually that letter, so that the puzzle meets the fault; the errors are given as parts of
    // the full messages.
    void damagedFile_data()
    {
        QTest::addColumn<Damage>("kind");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("units"); // -1: the quiz fails
        QTest::addColumn<QString>("quizError");
        QTest::addColumn<QString>("quizSees"); // part of the quiz page's failure text
        QTest::addColumn<int>("choiceLists"); // -1: the puzzle fails
        QTest::addColumn<QString>("puzzleError");
        QTest::addColumn<QString>("puzzleSees");

        const QString missing = QStringLiteral("Die Datenbankdatei fehlt");
        const QString gone = QStringLiteral("Lerninhalten fehlt.");
        const QString unopenable = QStringLiteral("lässt sich nicht öffnen");
        const QString damaged = QStringLiteral("ist beschädigt");
        const QString version = QStringLiteral("falsche Version");
        const QString content = QStringLiteral("fehlerhafte Einträge");
        // The baseline for the other rows: 48 units and 7 choice lists. Losing one letter costs
        // two units, hence the 46 further down.
        QTest::newRow("intact") << Damage::None << "א" << 48 << "" << "" << 7 << "" << "";
        QTest::newRow("missing") << Damage::Missing << "א" << -1 << missing << gone << -1 << missing << gone;
        // SQLite takes a file of 0 bytes for a new, empty database whose user_version is 0. The
        // learner is told that it is damaged, whereas version 2 is reported as a wrong version.
        QTest::newRow("empty (0 bytes)")
            << Damage::Empty << "א" << -1 << "Schema-Version 0" << damaged << -1 << "Schema-Version 0" << damaged;
        QTest::newRow("truncated") << Damage::Truncated << "א" << -1 << "malformed" << damaged << -1 << "malformed" << damaged;
        QTest::newRow("random bytes")
            << Damage::RandomBytes << "א" << -1 << "not a database" << damaged << -1 << "not a database" << damaged;
        QTest::newRow("directory in its place")
            << Damage::Directory << "א" << -1 << "nicht öffnen" << unopenable << -1 << "nicht öffnen" << unopenable;
        QTest::newRow("schema version 2")
            << Damage::SchemaVersion2 << "א" << -1 << "Schema-Version" << version << -1 << "Schema-Version" << version;
        // The puzzle gets along without the octave table, so this fault stops the quiz alone.
        QTest::newRow("table missing")
            << Damage::TableMissing << "א" << -1 << "no such table: oktavenmap" << damaged << 7 << "" << "";
        // The quiz just has one letter fewer in octave 1; the letter's puzzle cannot be built.
        QTest::newRow("letter row missing")
            << Damage::LetterRowMissing << "ב" << 46 << "" << "" << -1 << "keine Zeile für »ב«" << content;
        // ש answers in octave 3: no unit may offer a blank chip.
        QTest::newRow("aspect NULL") << Damage::AspectNull << "ש" << -1 << "»ש« hat keinen Wert in alephbet.name"
                                     << content << -1 << "»ש« hat keinen Wert in name" << content;
        // The quiz still has its 48 units, but the puzzle needs exactly one row for its letter and
        // refuses two.
        QTest::newRow("duplicated letter")
            << Damage::DuplicatedLetter << "א" << 48 << "" << "" << -1 << "mehr als eine Zeile für »א«" << content;
        QTest::newRow("read-only file") << Damage::ReadOnlyFile << "ת" << 48 << "" << "" << 7 << "" << "";
        // The installed file is opened immutable: another program's lock does not matter.
        QTest::newRow("locked at the first open") << Damage::LockedAtFirstOpen << "א" << 48 << "" << "" << 7 << "" << "";
        QTest::newRow("octave table empty") << Damage::OctavesEmpty << "א" << -1 << "Oktave 1 hat 0 Buchstaben"
                                            << content << 7 << "" << "";
        QTest::newRow("octave 2 missing") << Damage::OctaveGap << "א" << -1 << "Oktave 2 hat 0 Buchstaben" << content
                                          << 7 << "" << "";
        QTest::newRow("octaves numbered 4 to 6") << Damage::OctavesRenumbered << "א" << -1
                                                 << "Oktave 1 hat 0 Buchstaben" << content << 7 << "" << "";
        // ג's meaning is only an additional task in this quiz: it shows as a
        // placeholder and no unit loses its right answer. The puzzle offers
        // every letter's meaning, so it refuses the gap.
        QTest::newRow("additional task NULL")
            << Damage::QuestionNull << "א" << 48 << "" << "" << -1 << "»ג« hat keinen Wert" << content;
        // The storage type is the fault here, not a missing value, and the message says so. The
        // quiz names the column with its table, the puzzle by its name alone.
        QTest::newRow("answer value BLOB")
            << Damage::AnswerBlob << "ג" << -1 << "»ג« hat keinen Text, sondern BLOB-Daten in alephbet.name" << content
            << -1 << "»ג« hat keinen Text, sondern BLOB-Daten in name" << content;
        QTest::newRow("answer value with NUL")
            << Damage::AnswerWithNul << "ג" << -1 << "»ג« hat ein NUL-Zeichen im Text in alephbet.name" << content
            << -1 << "»ג« hat ein NUL-Zeichen im Text in name" << content;
        QTest::newRow("answer value empty")
            << Damage::AnswerEmpty << "ג" << -1 << "»ג« hat einen leeren Text in alephbet.name" << content << -1
            << "»ג« hat einen leeren Text in alephbet.name" << content;
        // A number where text belongs is its decimal text.
        QTest::newRow("zahl stored as integers") << Damage::NumbersAsNumbers << "ש" << 48 << "" << "" << 7 << "" << "";
        // Immutable: no -wal or -shm is made, the read-only folder does not matter.
        QTest::newRow("WAL mode, read-only folder")
            << Damage::WalInReadOnlyFolder << "א" << 48 << "" << "" << 7 << "" << "";
        // The changes that were never committed just add a dot to each meaning, so the counts are
        // those of the intact file. The journal must still be there, unchanged, after the run.
        QTest::newRow("hot journal, read-only folder") << Damage::HotJournal << "א" << 48 << "" << "" << 7 << "" << "";
        // The path is refused for its file type, and the expected message says so; the run must
        // end without waiting for a writer.
        QTest::newRow("FIFO at the path") << Damage::Fifo << "א" << -1 << "keine gewöhnliche Datei" << unopenable << -1
                                          << "keine gewöhnliche Datei" << unopenable;
    }
    void damagedFile()
    {
        QFETCH(Damage, kind);
        QFETCH(QString, letter);
        QFETCH(int, units);
        QFETCH(QString, quizError);
        QFETCH(QString, quizSees);
        QFETCH(int, choiceLists);
        QFETCH(QString, puzzleError);
        QFETCH(QString, puzzleSees);

        InstalledProgram program;
        const QString path = program.databasePath();
        // Kept in a named variable, since dropping the result would close the connection and
        // release the lock before the program runs. Declared after program, it is also destroyed
        // first.
        const auto lock = damage(kind, path, program.folder());
        // Without a journal the case would test an ordinary file and pass, so the fixture itself
        // is checked first.
        if (kind == Damage::HotJournal)
            QVERIFY2(QFileInfo(path + QStringLiteral("-journal")).size() > 0, "the fixture left no journal behind");
        const bool fifo = kind == Damage::Fifo;
        // A FIFO is not read here, as that would block the test itself.
        const QByteArray before = fifo ? QByteArray() : readFile(path);
        const QByteArray journal = readFile(path + QStringLiteral("-journal"));
        // Taken after the damage, so files that the fixture made, such as the journal, belong to
        // the expected state.
        const QStringList files = QDir(program.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const Outcome outcome = quizThenPuzzle(letter);
        qInfo().noquote() << "quiz:"
                          << (outcome.quizError.isEmpty() ? QString::number(outcome.units) : outcome.quizError)
                          << "| puzzle:"
                          << (outcome.puzzleError.isEmpty() ? QString::number(outcome.choiceLists)
                                                            : outcome.puzzleError);

        // The count decides whether the quiz succeeded: an error leaves units at -1, so a row
        // expecting 48 fails even if this text check passes.
        QVERIFY2(outcome.quizError.contains(quizError), qPrintable(outcome.quizError));
        QCOMPARE(outcome.units, units);
        QVERIFY2(outcome.puzzleError.contains(puzzleError), qPrintable(outcome.puzzleError));
        QCOMPARE(outcome.choiceLists, choiceLists);
        // What the learner reads; no permanent fault advises trying again.
        QVERIFY2(outcome.quizScreen.contains(quizSees), qPrintable(outcome.quizScreen));
        QVERIFY2(outcome.puzzleScreen.contains(puzzleSees), qPrintable(outcome.puzzleScreen));
        // The advice to try again belongs to a passing fault such as a lock, and none of the rows
        // ends in one.
        QVERIFY(!outcome.quizScreen.contains(QStringLiteral("versuche es noch einmal")));
        QVERIFY(!outcome.puzzleScreen.contains(QStringLiteral("versuche es noch einmal")));

        // An opening that created the database would leave a new file at the missing path, which
        // this would notice.
        QCOMPARE(QFileInfo::exists(path), kind != Damage::Missing);
        QCOMPARE(QFileInfo(path).isDir(), kind == Damage::Directory);
        if (!fifo)
            QVERIFY2(readFile(path) == before, "the database file was written");
        // Compares the contents, so a journal that was rolled back, emptied or deleted is noticed.
        QCOMPARE(readFile(path + QStringLiteral("-journal")), journal);
        // Nothing left beside the file (no -wal, -shm or -journal of ours).
        QCOMPARE(QDir(program.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
    }

    // The private copy on a phone is an ordinary database: a lock at the
    // first open fails that request with advice to try again, and the next
    // request opens it. A permanent fault is kept, without new openings.
    void transientFailureIsTriedAgainOnce()
    {
        QTemporaryDir documents;
        PlatformScope platform;
        platform->setOs(PlatformService::Os::Android);
        platform->setDocumentsDir(documents.path());
        const QString path = documents.filePath(QStringLiteral("KavrelinTrainerDB.db"));
        writeAll(path, readFile(builtDatabasePath()));
        auto db = std::make_unique<KavrelinDB>(openConnection());
        // Taken before the move below. Moving the pointer does not move the object, so the
        // reference stays valid until the content database is replaced.
        LazyConnection &connection = db->connection();
        setContentDatabase(std::move(db));
        {
            // A connection of its own stands in for the other program; the braces close it before
            // the second request.
            SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
            other.exec("BEGIN EXCLUSIVE;");
            try {
                await(PuzzleMaster::create(QStringLiteral("א")));
                QFAIL("the locked file was read");
            } catch (const std::exception &e) {
                QCOMPARE(DatabaseError::causeOf(e), DatabaseError::Cause::Transient);
                QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("locked")), e.what());
                // The text must end with the advice to try again, which is right here because the
                // lock will go away.
                QVERIFY(PuzzleState::failureText(DatabaseError::causeOf(e)).endsWith(
                    QStringLiteral("Gehe zurück und versuche es noch einmal.")));
            }
            other.exec("ROLLBACK;");
        }
        // The failed request opened the file once; it did not quietly try again by itself.
        QCOMPARE(connection.openingsStarted(), 1);
        QCOMPARE(await(PuzzleMaster::create(QStringLiteral("א")))->choiceLists().size(), 7);
        QCOMPARE(connection.openingsStarted(), 2);
        // Closes the connection before documents deletes the folder. The reference named
        // connection must not be used after this.
        setContentDatabase(nullptr);
    }
    void permanentFailureIsKept()
    {
        InstalledProgram program;
        // No file has been written yet, so the first request fails with the cause Missing, one of
        // the permanent ones.
        auto db = std::make_unique<KavrelinDB>(openConnection());
        LazyConnection &connection = db->connection();
        setContentDatabase(std::move(db));
        QVERIFY(errorOf(PuzzleMaster::create(QStringLiteral("א"))).contains(QStringLiteral("fehlt")));
        // The file arrives later in the run: the kept failure still answers.
        writeAll(program.databasePath(), readFile(builtDatabasePath()));
        QVERIFY(errorOf(PuzzleMaster::create(QStringLiteral("א"))).contains(QStringLiteral("fehlt")));
        // Still one opening although the file is there now: the second request was answered with
        // the kept failure.
        QCOMPARE(connection.openingsStarted(), 1);
    }

    // What each kind of failure tells the learner: the reason, and a new try
    // only where one can help.
    void failureTextPerCause_data()
    {
        using Cause = DatabaseError::Cause;
        // Transient is the one cause with tryAgain set; the others must advise a new installation
        // or a restart.
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("tryAgain");
        QTest::newRow("missing") << Cause::Missing << "Die Datenbank mit den Lerninhalten fehlt." << false;
        QTest::newRow("not a file") << Cause::NotAFile << "Die Datenbank mit den Lerninhalten lässt sich nicht öffnen."
                                    << false;
        QTest::newRow("damaged") << Cause::Damaged << "Die Datenbank mit den Lerninhalten ist beschädigt." << false;
        QTest::newRow("wrong version") << Cause::WrongVersion
                                       << "Die Datenbank mit den Lerninhalten hat eine falsche Version." << false;
        QTest::newRow("bad content") << Cause::BadContent
                                     << "Die Datenbank mit den Lerninhalten enthält fehlerhafte Einträge." << false;
        QTest::newRow("busy, locked, read error")
            << Cause::Transient << "Die Datenbank mit den Lerninhalten ist gerade belegt oder nicht lesbar." << true;
        QTest::newRow("unknown") << Cause::Unknown << "Die Lerninhalte sind nicht lesbar." << false;
    }
    void failureTextPerCause()
    {
        QFETCH(DatabaseError::Cause, cause);
        QFETCH(QString, reason);
        QFETCH(bool, tryAgain);
        const QString advice = tryAgain
            ? QStringLiteral("Gehe zurück und versuche es noch einmal.")
            : QStringLiteral("Ein neuer Versuch hilft hier nicht: Installiere das Programm neu oder starte es neu.");
        // The whole text is compared here, while damagedFile looks for parts of it. Both pages
        // give the same reason and advice, but the quiz puts the advice on a new line and the
        // puzzle after a space.
        QCOMPARE(TrainingUnitChoicechipScreenState::failureText(cause),
            QStringLiteral("Das Quiz konnte nicht geladen werden: ") + reason + QLatin1Char('\n') + advice);
        QCOMPARE(PuzzleState::failureText(cause),
            QStringLiteral("Das Puzzle zu diesem Buchstaben konnte nicht geladen werden. ") + reason + QLatin1Char(' ')
                + advice);
    }

    // SQLite's result codes sorted into the kinds of failure.
    void sqliteCodes()
    {
        using Cause = DatabaseError::Cause;
        QCOMPARE(DatabaseError::causeOfSqliteCode(SQLITE_BUSY), Cause::Transient);
        QCOMPARE(DatabaseError::causeOfSqliteCode(SQLITE_LOCKED), Cause::Transient);
        // An extended result code: the primary code SQLITE_IOERR sits in its low byte. The sorting
        // has to cope with such codes and not just with the plain ones.
        QCOMPARE(DatabaseError::causeOfSqliteCode(SQLITE_IOERR_SHORT_READ), Cause::Transient);
        QCOMPARE(DatabaseError::causeOfSqliteCode(SQLITE_NOTADB), Cause::Damaged);
        QCOMPARE(DatabaseError::causeOfSqliteCode(SQLITE_CORRUPT), Cause::Damaged);
        QCOMPARE(DatabaseError::causeOfSqliteCode(SQLITE_CANTOPEN), Cause::NotAFile);
    }

    // Random files and shipped files with a few bytes changed, from a fixed
    // seed: each run ends, with a result or with a message.
    void randomFilesNeverCrash()
    {
        const QByteArray shipped = readFile(builtDatabasePath());
        std::mt19937 random(20240607);
        int quizzes = 0;
        int puzzles = 0;
        // Silences the messages of 300 broken files. The earlier handler has to come back on both
        // ways out, after the loop and before QFAIL.
        QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes;
            // Of the 300 rounds, 150 use random bytes and 150 a changed copy of the shipped file.
            // Every fourth round, 75 in all, puts SQLite's header string before the random bytes
            // to get past the first check.
            if (round % 2 == 0) {
                // From 0 to 8191 bytes, so empty and very short files can occur as well.
                bytes.resize(random() % 8192);
                for (char &byte : bytes)
                    byte = char(random() & 0xff);
                if (round % 4 == 0)
                    bytes.replace(0, std::min<qsizetype>(16, bytes.size()), QByteArray("SQLite format 3\0", 16));
            } else {
                bytes = shipped;
                // Changes 1 to 12 bytes. A place may be hit twice or get its old value again, so
                // fewer may really differ.
                for (int flips = 1 + random() % 12; flips > 0; --flips) {
                    // Half of the changes hit the header and the schema page.
                    const qsizetype at = random() % (random() % 2 ? 4096 : bytes.size());
                    // The position is below 4096 or below the file's size, so the shipped file
                    // must have at least 4096 bytes for the index to stay in range.
                    bytes[at] = char(random() & 0xff);
                }
            }
            // A new folder for each round; its destructor also drops the database before the next
            // file is tried.
            InstalledProgram program;
            writeAll(program.databasePath(), bytes);
            // Restarted in each round, so the 60 seconds limit one file and not all 300 together.
            m_watchdog.start();
            const Outcome outcome = quizThenPuzzle(QStringLiteral("א"));
            const bool quizEnded = outcome.units >= 0 || !outcome.quizError.isEmpty();
            const bool puzzleEnded = outcome.choiceLists >= 0 || !outcome.puzzleError.isEmpty();
            // Three ways to fail: the quiz or the puzzle left neither a count nor a message, or
            // the file's bytes changed during the run.
            if (!quizEnded || !puzzleEnded || readFile(program.databasePath()) != bytes) {
                qInstallMessageHandler(previous);
                QFAIL(qPrintable(QStringLiteral("round %1 went wrong").arg(round)));
            }
            quizzes += outcome.units >= 0;
            puzzles += outcome.choiceLists >= 0;
        }
        qInstallMessageHandler(previous);
        // For information only: how many files still work is not checked, just that every run
        // ended.
        qInfo("300 files: %d quizzes and %d puzzles built, every other run ended in an error", quizzes, puzzles);
    }
};

// No window is needed; the core application still provides the event loop that the watchdog timer
// depends on.
QTEST_GUILESS_MAIN(DamagedDbTest)
#include "tst_damaged_db.moc"
