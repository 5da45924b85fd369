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

#include <SQLiteCpp/Database.h>

#include <random>

using namespace TestSupport;

namespace {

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
};

// The longest quiz: four aspects per question, all three octaves.
const QString kQuizRoute = QStringLiteral("/level02_03");

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void execOn(const QString &path, const char *sql)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// The program's folder: <dir>/data/kavrelin/assets/KavrelinTrainerDB.db.
class InstalledProgram
{
public:
    InstalledProgram()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("data/kavrelin/assets"));
        m_platform->setOs(PlatformService::Os::Linux);
        m_platform->setExecutableDir(m_dir.path());
    }
    ~InstalledProgram()
    {
        QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
        replaceGDBForTesting(nullptr);
    }
    QString databasePath() const { return m_dir.filePath(QStringLiteral("data/kavrelin/assets/KavrelinTrainerDB.db")); }

private:
    QTemporaryDir m_dir;
    PlatformScope m_platform;
};

void damage(Damage kind, const QString &path)
{
    const QByteArray shipped = readFile(builtDatabasePath());
    if (kind != Damage::Missing && kind != Damage::Directory)
        writeAll(path, shipped);
    switch (kind) {
    case Damage::None:
    case Damage::Missing:
        break;
    case Damage::Empty:
        writeAll(path, {});
        break;
    case Damage::Truncated:
        writeAll(path, shipped.left(shipped.size() / 2));
        break;
    case Damage::RandomBytes: {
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
        execOn(path,
            "INSERT INTO alephbet (hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, "
            "symbolikrot, symbolikblau) SELECT hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, "
            "name, symbolikrot, symbolikblau FROM alephbet WHERE hebrbuchstabe = 'א';");
        break;
    case Damage::ReadOnlyFile:
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        break;
    }
}

struct Outcome
{
    qsizetype units = -1;
    QString quizError;
    int choiceLists = -1;
    QString puzzleError;
};

QString messageOf(const std::exception &e)
{
    const QString message = QString::fromUtf8(e.what()).trimmed();
    return message.isEmpty() ? QStringLiteral("<error without message>") : message;
}

// What a fresh run of the program does with the file: the first quiz is
// generated, then the puzzle of one letter is built on the same database.
Outcome quizThenPuzzle(const QString &letter)
{
    replaceGDBForTesting(std::make_unique<KavrelinDB>(openConnection()));
    Outcome outcome;
    const GameModel model
        = RouteTable::find(kQuizRoute)->properties.value(QStringLiteral("gameModel")).value<GameModel>();
    try {
        outcome.units = await(Game::create(model))->examList().size();
    } catch (const std::exception &e) {
        outcome.quizError = messageOf(e);
    }
    try {
        outcome.choiceLists = await(PuzzleMaster::create(letter))->choiceLists().size();
    } catch (const std::exception &e) {
        outcome.puzzleError = messageOf(e);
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
        m_watchdog.setInterval(60'000);
        connect(&m_watchdog, &QTimer::timeout, this, [] { qFatal("a database run did not finish within 60 s"); });
    }
    void init() { m_watchdog.start(); }
    void cleanup() { m_watchdog.stop(); }

    void damagedFile_data()
    {
        QTest::addColumn<Damage>("kind");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("units"); // -1: the quiz fails
        QTest::addColumn<QString>("quizError");
        QTest::addColumn<int>("choiceLists"); // -1: the puzzle fails
        QTest::addColumn<QString>("puzzleError");

        const QString missing = QStringLiteral("Die Datenbankdatei fehlt");
        QTest::newRow("intact") << Damage::None << "א" << 48 << "" << 7 << "";
        QTest::newRow("missing") << Damage::Missing << "א" << -1 << missing << -1 << missing;
        QTest::newRow("empty (0 bytes)") << Damage::Empty << "א" << -1 << "Schema-Version 0" << -1
                                         << "Schema-Version 0";
        QTest::newRow("truncated") << Damage::Truncated << "א" << -1 << "malformed" << -1 << "malformed";
        QTest::newRow("random bytes") << Damage::RandomBytes << "א" << -1 << "not a database" << -1 << "not a database";
        QTest::newRow("directory in its place")
            << Damage::Directory << "א" << -1 << "nicht öffnen" << -1 << "nicht öffnen";
        QTest::newRow("schema version 2")
            << Damage::SchemaVersion2 << "א" << -1 << "Schema-Version" << -1 << "Schema-Version";
        QTest::newRow("table missing") << Damage::TableMissing << "א" << -1 << "no such table: oktavenmap" << 7 << "";
        // The quiz just has one letter fewer in octave 1; the letter's puzzle cannot be built.
        QTest::newRow("letter row missing")
            << Damage::LetterRowMissing << "ב" << 46 << "" << -1 << "keine Zeile für »ב«";
        QTest::newRow("aspect NULL") << Damage::AspectNull << "ש" << 48 << "" << -1 << "»ש« hat keinen Wert in name";
        QTest::newRow("duplicated letter")
            << Damage::DuplicatedLetter << "א" << 48 << "" << -1 << "mehr als eine Zeile für »א«";
        QTest::newRow("read-only file") << Damage::ReadOnlyFile << "ת" << 48 << "" << 7 << "";
    }
    void damagedFile()
    {
        QFETCH(Damage, kind);
        QFETCH(QString, letter);
        QFETCH(int, units);
        QFETCH(QString, quizError);
        QFETCH(int, choiceLists);
        QFETCH(QString, puzzleError);

        InstalledProgram program;
        const QString path = program.databasePath();
        damage(kind, path);
        const QByteArray before = readFile(path);

        const Outcome outcome = quizThenPuzzle(letter);
        qInfo().noquote() << "quiz:"
                          << (outcome.quizError.isEmpty() ? QString::number(outcome.units) : outcome.quizError)
                          << "| puzzle:"
                          << (outcome.puzzleError.isEmpty() ? QString::number(outcome.choiceLists)
                                                            : outcome.puzzleError);

        QVERIFY2(outcome.quizError.contains(quizError), qPrintable(outcome.quizError));
        QCOMPARE(outcome.units, units);
        QVERIFY2(outcome.puzzleError.contains(puzzleError), qPrintable(outcome.puzzleError));
        QCOMPARE(outcome.choiceLists, choiceLists);

        QCOMPARE(QFileInfo::exists(path), kind != Damage::Missing);
        QCOMPARE(QFileInfo(path).isDir(), kind == Damage::Directory);
        QVERIFY2(readFile(path) == before, "the database file was written");
    }

    // Random files and shipped files with a few bytes changed, from a fixed
    // seed: each run ends, with a result or with a message.
    void randomFilesNeverCrash()
    {
        const QByteArray shipped = readFile(builtDatabasePath());
        std::mt19937 random(20240607);
        int quizzes = 0;
        int puzzles = 0;
        QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes;
            if (round % 2 == 0) {
                bytes.resize(random() % 8192);
                for (char &byte : bytes)
                    byte = char(random() & 0xff);
                if (round % 4 == 0)
                    bytes.replace(0, std::min<qsizetype>(16, bytes.size()), QByteArray("SQLite format 3\0", 16));
            } else {
                bytes = shipped;
                for (int flips = 1 + random() % 12; flips > 0; --flips) {
                    // Half of the changes hit the header and the schema page.
                    const qsizetype at = random() % (random() % 2 ? 4096 : bytes.size());
                    bytes[at] = char(random() & 0xff);
                }
            }
            InstalledProgram program;
            writeAll(program.databasePath(), bytes);
            m_watchdog.start();
            const Outcome outcome = quizThenPuzzle(QStringLiteral("א"));
            const bool quizEnded = outcome.units >= 0 || !outcome.quizError.isEmpty();
            const bool puzzleEnded = outcome.choiceLists >= 0 || !outcome.puzzleError.isEmpty();
            if (!quizEnded || !puzzleEnded || readFile(program.databasePath()) != bytes) {
                qInstallMessageHandler(previous);
                QFAIL(qPrintable(QStringLiteral("round %1 went wrong").arg(round)));
            }
            quizzes += outcome.units >= 0;
            puzzles += outcome.choiceLists >= 0;
        }
        qInstallMessageHandler(previous);
        qInfo("300 files: %d quizzes and %d puzzles built, every other run ended in an error", quizzes, puzzles);
    }
};

QTEST_GUILESS_MAIN(DamagedDbTest)
#include "tst_damaged_db.moc"
