// The read queries and the column-key mapping, on a tiny fixture.
#include "columnkeys.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

// All tests read one small database written once at the start. None of them changes it, so their
// order does not matter, but a new fixture row can shift the expected values of several tests.
class QueriesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<KavrelinDB> m_db;

    // Goes through the same key mapping that columnKeys() tests, so the queries below name columns
    // by catalogue key and not by SQL name.
    ColumnDescriptor col(const char *key) { return getAlephbetDBColObj(QString::fromLatin1(key)); }

private slots:
    void initTestCase()
    {
        const QString path = m_dir.filePath("fixture.db");
        // ב and ג share a value, ה shares the Latin letter of א, ד has no
        // name, ו stands twice; ב is listed twice in octave 1.
        writeFixtureDb(path,
                       {{"א", "1", "אלף", "Rind", "A", "Aleph", "Luft", "b1"},
                        {"ב", "2", "בית", "Haus", "B", "Beth", "Mond", "b2"},
                        {"ג", "2", "גימל", "Kamel", "G", "Gimel", "Mars", "b3"},
                        {"ד", "4", "דלת", "Tür", "D", QString(), "Sonne", "b4"},
                        {"ה", "5", "הא", "Fenster", "A", "He", "Luft", "b5"},
                        {"ו", "6", "וו", "Haken", "W", "Waw", "Stier", "b6"},
                        {"ו", "7", "וו", "Nagel", "W", "Waw", "Stier", "b7"}},
                       {{1, 1}, {2, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}});
        // Row numbers follow the order above from 1 on, and the pairs refer to them: {4, 2} puts
        // ד, the fourth row, in octave 2.
        setContentDatabase(dbOnFile(path));
    }

    void columnKeys_data()
    {
        // An empty column name marks a key that has to be refused. The match is exact: neither
        // another case nor the SQL name passes for a key.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        QTest::newRow("lat") << "lat_buchstabe" << "latbuchstabe";
        QTest::newRow("hebr") << "hebr_buchstabe" << "hebrbuchstabe";
        QTest::newRow("zahl") << "zahl" << "zahl";
        QTest::newRow("schreibweise") << "schreibweise" << "schreibweise";
        QTest::newRow("bedeutung") << "bedeutung" << "bedeutung";
        QTest::newRow("name") << "name" << "name";
        QTest::newRow("rot") << "symbolik_rot" << "symbolikrot";
        QTest::newRow("blau") << "symbolik_blau" << "symbolikblau";
        QTest::newRow("capital Z") << "Zahl" << QString();
        QTest::newRow("sql name") << "latbuchstabe" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void columnKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, column);
        if (column.isEmpty()) {
            // The mapping reports an unknown key by throwing. QFAIL is reached only when it
            // returns normally, and an exception of another type is not caught here.
            try {
                getAlephbetDBColObj(key);
                QFAIL("unknown key accepted");
            } catch (const DatabaseError &e) {
                QCOMPARE(e.message(), QStringLiteral("getAlephbetDBColObj - wrong case detected!"));
            }
            return;
        }
        QCOMPARE(getAlephbetDBColObj(key).name, column);
        // Every valid key leads to the same table, whatever its column.
        QCOMPARE(getAlephbetDBColObj(key).tableName, QStringLiteral("alephbet"));
    }

    void rowByLetter()
    {
        const AlephbetCol row = TestSupport::await(gDB().fetchAlephbetRowAll(QStringLiteral("ד")));
        // ד is the fourth fixture row, hence id 4.
        QCOMPARE(row.id, 4);
        QCOMPARE(row.bedeutung, QStringLiteral("Tür"));
        // The null string in the fixture comes back as an absent value, distinct from an empty
        // name.
        QVERIFY(!row.name.has_value());
        // A letter must match exactly one row. None and two are separate errors, so the log can
        // tell a missing letter from a doubled one.
        QVERIFY(errorOf(gDB().fetchAlephbetRowAll(QStringLiteral("ש"))).contains(QStringLiteral("no element")));
        QVERIFY(errorOf(gDB().fetchAlephbetRowAll(QStringLiteral("ו"))).contains(QStringLiteral("too many")));
    }

    void wholeColumnIsDistinct()
    {
        QStringList zahl = TestSupport::await(gDB().fetchDbColumn(&gDB().alephbet(), col("zahl")));
        zahl.sort();
        // Seven rows, but ב and ג share the 2, so six values remain. They are sorted first because
        // the test does not rely on an order.
        QCOMPARE(zahl, (QStringList{"1", "2", "4", "5", "6", "7"}));
        // An absent value is refused, naming the letter and the column.
        const QString error = errorOf(gDB().fetchDbColumn(&gDB().alephbet(), col("name")));
        QVERIFY2(error.contains(QStringLiteral("»ד« hat keinen Wert in alephbet.name")), qPrintable(error));
    }

    void octaveValues_data()
    {
        QTest::addColumn<int>("octave");
        QTest::addColumn<QStringList>("values");
        // Octave 1 lists rows 1, 2 and 2 again, with the numbers 1, 2 and 2, so the second 2 has
        // to vanish.
        QTest::newRow("letter listed twice counts once") << 1 << QStringList{"1", "2"};
        QTest::newRow("shared value counts once") << 2 << QStringList{"2", "4", "5"};
        // An octave without rows is a valid question with an empty answer, not an error.
        QTest::newRow("octave without rows") << 9 << QStringList{};
    }
    void octaveValues()
    {
        QFETCH(int, octave);
        QFETCH(QStringList, values);
        QStringList found = TestSupport::await(gDB().fetchOctaveFromAlephbet(col("zahl"), octave));
        found.sort();
        QCOMPARE(found, values);
    }

    void correctAnswer_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("octave");
        QTest::addColumn<QStringList>("answers");
        // ב is listed twice in octave 1 and its answer still comes once.
        QTest::newRow("in octave") << "ב" << 1 << QStringList{"2"};
        // ד exists but belongs to octave 2; the octave limits the search, and no match gives an
        // empty list.
        QTest::newRow("not in this octave") << "ד" << 1 << QStringList{};
        QTest::newRow("absent value matches nothing") << QString() << 2 << QStringList{};
        // If the text became part of the statement, its OR would match other rows and bring back
        // numbers. The empty list shows it was only compared with the letters.
        QTest::newRow("quote stays a value") << "' OR 1=1 --" << 1 << QStringList{};
    }
    void correctAnswer()
    {
        QFETCH(QString, value);
        QFETCH(int, octave);
        QFETCH(QStringList, answers);
        // The arguments run from the asked value and its column to the column of the answer, then
        // the octave. Both columns have the same type, so swapping them would compile.
        QCOMPARE(TestSupport::await(gDB().fetchCorrectAnswer(value, col("hebr_buchstabe"), col("zahl"), octave)), answers);
    }

    void additionalTask()
    {
        // Unlike fetchCorrectAnswer this takes no octave and yields a single value, so the match
        // has to be unambiguous over the whole table.
        QCOMPARE(TestSupport::await(gDB().fetchAdditionalTask("ב", col("hebr_buchstabe"), col("lat_buchstabe"))), QStringLiteral("B"));
        // Two rows match but share the result value.
        QCOMPARE(TestSupport::await(gDB().fetchAdditionalTask("A", col("lat_buchstabe"), col("symbolik_rot"))), QStringLiteral("Luft"));
        // Absent: the caller shows a placeholder.
        QVERIFY(TestSupport::await(gDB().fetchAdditionalTask("ד", col("hebr_buchstabe"), col("name"))).isNull());
        // The Latin A matches א and ה. Their red value is the same, which the check above accepts,
        // but the names Aleph and He differ and leave no single result.
        QVERIFY(errorOf(gDB().fetchAdditionalTask("A", col("lat_buchstabe"), col("name"))).contains(QStringLiteral("too many")));
        QVERIFY(errorOf(gDB().fetchAdditionalTask("ש", col("hebr_buchstabe"), col("name"))).contains(QStringLiteral("no element")));
    }

    // Lets go of the fixture while its directory still exists; m_dir removes the files when the
    // test object is destroyed afterwards.
    void cleanupTestCase() { setContentDatabase(nullptr); }
};

QTEST_GUILESS_MAIN(QueriesTest)
#include "tst_queries.moc"
