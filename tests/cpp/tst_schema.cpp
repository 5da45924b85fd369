// The schema: create statements, the check run on opening, row objects.
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

using namespace TestSupport;

namespace {
int userVersion(const QString &path)
{
    SQLite::Database db(path.toStdString());
    return db.execAndGet("PRAGMA user_version;").getInt();
}

QStringList tables(const QString &path)
{
    SQLite::Database db(path.toStdString());
    SQLite::Statement query(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    QStringList names;
    while (query.executeStep())
        names << QString::fromUtf8(query.getColumn(0).getText());
    return names;
}

AlephbetCol aleph()
{
    return AlephbetCol(1, QStringLiteral("א"), QStringLiteral("1"), QStringLiteral("אלף"), QStringLiteral("Rind"),
                       QStringLiteral("A"), QStringLiteral("Aleph"), QStringLiteral("Luft"), QStringLiteral("Waage"));
}
} // namespace

class SchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void createStatements_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("statement");
        QTest::newRow("alephbet") << 0
                                  << "CREATE TABLE IF NOT EXISTS alephbet (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                     "hebrbuchstabe TEXT NULL, zahl TEXT NULL, schreibweise TEXT NULL, bedeutung TEXT NULL, "
                                     "latbuchstabe TEXT NULL, name TEXT NULL, symbolikrot TEXT NULL, symbolikblau TEXT NULL);";
        QTest::newRow("alphabet") << 1
                                  << "CREATE TABLE IF NOT EXISTS alphabet (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                     "buchstabe TEXT NULL, alephbetid INTEGER NULL REFERENCES alephbet(id));";
        QTest::newRow("oktavenmap") << 2
                                    << "CREATE TABLE IF NOT EXISTS oktavenmap (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                       "alephbetid INTEGER NULL REFERENCES alephbet(id), oktave INTEGER NULL);";
    }
    void createStatements()
    {
        QFETCH(int, table);
        QFETCH(QString, statement);
        KavrelinDB db(std::make_unique<LazyConnection>(nullptr));
        const TableDescription *tables[] = {&db.alephbet(), &db.alphabet(), &db.oktavenmap()};
        QCOMPARE(tables[table]->createStatement(), statement);
        QCOMPARE(tables[table]->primaryKey(), QList<ColumnDescriptor>{tables[table]->id()});
    }

    void versionOneOpensWithoutWriting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("v1.db");
        writeFixtureDb(path, {{"א", "1", "אלף", "Rind", "A", "Aleph", "Luft", "Waage"}}, {{1, 1}});
        const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        auto db = dbOnFile(path);
        QCOMPARE(TestSupport::await(db->fetchAlephbetRowAll(QStringLiteral("א"))).name, QStringLiteral("Aleph"));
        QCOMPARE(userVersion(path), 1);
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }

    void versionZeroGetsTablesAndKeepsRows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("v0.db");
        {
            SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            raw.exec("CREATE TABLE alephbet (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, hebrbuchstabe TEXT, zahl TEXT, "
                     "schreibweise TEXT, bedeutung TEXT, latbuchstabe TEXT, name TEXT, symbolikrot TEXT, symbolikblau TEXT)");
            raw.exec("INSERT INTO alephbet (hebrbuchstabe, zahl) VALUES ('ב', '2')");
        }
        auto db = dbOnFile(path);
        QCOMPARE(TestSupport::await(db->fetchAlephbetRowAll(QStringLiteral("ב"))).zahl, QStringLiteral("2"));
        QCOMPARE(tables(path), (QStringList{"alephbet", "alphabet", "oktavenmap"}));
        QCOMPARE(userVersion(path), 1);
    }

    void emptyNewFileEndsWithThreeEmptyTables()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.db");
        auto db = dbOnFile(path);
        QCOMPARE(TestSupport::await(db->fetchDbColumn(&db->alephbet(), db->alephbet().zahl())), QStringList());
        QCOMPARE(tables(path), (QStringList{"alephbet", "alphabet", "oktavenmap"}));
        QCOMPARE(userVersion(path), 1);
    }

    void otherVersionFailsAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("v2.db");
        writeFixtureDb(path, {}, {}, 2);
        auto db = dbOnFile(path);
        const QString error = errorOf(db->fetchDbColumn(&db->alephbet(), db->alephbet().zahl()));
        QVERIFY2(error.contains(QStringLiteral("Schema-Version")), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("Upgrade")));
        QCOMPARE(userVersion(path), 2);
    }

    void readOnlyFileWithVersionOneOpens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ro.db");
        writeFixtureDb(path, {{"א", "1", "אלף", "Rind", "A", "Aleph", "Luft", "Waage"}}, {{1, 1}});
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        auto db = dbOnFile(path, /*readOnly=*/false);
        QCOMPARE(TestSupport::await(db->fetchOctaveFromAlephbet(db->alephbet().zahl(), 1)), QStringList{"1"});
    }

    void rowToStringPrintsNullForAbsentTexts()
    {
        const AlephbetCol empty(7, {}, {}, {}, {}, {}, {}, {}, {});
        QCOMPARE(empty.toString(), QStringLiteral("AlephbetCol(id: 7, hebrbuchstabe: null, zahl: null, schreibweise: null, "
                                                  "bedeutung: null, latbuchstabe: null, name: null, symbolikrot: null, "
                                                  "symbolikblau: null)"));
        QCOMPARE(OktavenmapCol(3, 1, {}).toString(), QStringLiteral("OktavenmapCol(id: 3, alephbetid: 1, oktave: null)"));
        const QVariantMap json = aleph().toJson();
        QCOMPARE(json.keys().size(), 9);
        QCOMPARE(json.value("latbuchstabe").toString(), QStringLiteral("A"));
        QVERIFY(empty.toJson().value("zahl").isNull());
    }

    void rowEqualityAndHash()
    {
        QCOMPARE(aleph(), aleph());
        QCOMPARE(qHash(aleph()), qHash(aleph()));
        std::optional<QString> AlephbetCol::*texts[] = {&AlephbetCol::hebrbuchstabe, &AlephbetCol::zahl, &AlephbetCol::schreibweise,
                                                       &AlephbetCol::bedeutung, &AlephbetCol::latbuchstabe, &AlephbetCol::name,
                                                       &AlephbetCol::symbolikrot, &AlephbetCol::symbolikblau};
        for (auto field : texts) {
            AlephbetCol changed = aleph();
            changed.*field = std::nullopt;
            QVERIFY(!(changed == aleph()));
        }
        AlephbetCol otherId = aleph();
        otherId.id = 2;
        QVERIFY(!(otherId == aleph()));
    }

    void mapReadsLabelsWithPrefixAndNeedsId()
    {
        KavrelinDB db(std::make_unique<LazyConnection>(nullptr));
        const ResultRow prefixed{{"a.id", 4}, {"a.zahl", "4"}, {"zahl", "wrong"}};
        const AlephbetCol row = db.alephbet().map(prefixed, QStringLiteral("a"));
        QCOMPARE(row.id, 4);
        QCOMPARE(row.zahl, QStringLiteral("4"));
        QVERIFY(!row.name.has_value());
        QCOMPARE(db.oktavenmap().map({{"id", 1}, {"alephbetid", 8}, {"oktave", 2}}, std::nullopt), OktavenmapCol(1, 8, 2));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db.alephbet().map({{"zahl", "1"}}));
    }
};

QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
