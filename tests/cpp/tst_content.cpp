// The shipped content keeps every promise the quizzes and the puzzle rely on.
#include "coursecatalogue.h"
#include "routetable.h"
#include "testsupport.h"

#include <QMetaEnum>
#include <QSet>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
// Opens the built course database once and checks its rows against fixed expectations and against
// the tables compiled into the app. Every query goes through one helper that returns all values as
// text, so the tests compare strings or convert to numbers themselves. The letter table is checked
// for completeness first, then the final forms, the octaves and finally the app's catalogue. The
// connection from initTestCase is shared by all tests, and a failure there keeps them from
// running.
const QStringList kAspects = {"hebrbuchstabe", "zahl", "schreibweise", "bedeutung", "latbuchstabe", "name", "symbolikrot", "symbolikblau"};
// The order counts: the catalogue's finalForms() must equal this string exactly, while the other
// uses only look for a letter in it.
const QString kFinals = QStringLiteral("ךםןףץ");

QList<QStringList> rows(SQLite::Database &db, const QString &sql)
{
    // SQLiteCpp throws if the statement cannot be prepared, so a missing table or column ends in
    // an exception rather than an empty result.
    SQLite::Statement query(db, sql.toStdString());
    QList<QStringList> result;
    while (query.executeStep()) {
        QStringList row;
        // NULL becomes an empty string, so one check for empty text covers both. The text is
        // UTF-8, which the Hebrew letters need.
        for (int i = 0; i < query.getColumnCount(); ++i)
            row << (query.getColumn(i).isNull() ? QString() : QString::fromUtf8(query.getColumn(i).getText()));
        result << row;
    }
    return result;
}
} // namespace

class ContentTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SQLite::Database> m_db;

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<SQLite::Database>(TestSupport::builtDatabasePath().toStdString());
        // SQLite leaves user_version at 0 until it is set, so a database without the stamp stops
        // the run here.
        QCOMPARE(m_db->execAndGet("PRAGMA user_version;").getInt(), 1);
    }

    void everyLetterOnceInOrderWithAllAspects()
    {
        // The id takes column 0, so aspect a of a row, counted from 1, is kAspects[a - 1].
        const auto letters = rows(*m_db, "SELECT id, " + kAspects.join(", ") + " FROM alephbet ORDER BY id");
        // 27 is 22 letters plus 5 final forms. The count is checked first because the loop below
        // indexes that many rows.
        QCOMPARE(letters.size(), 27);
        for (int i = 0; i < 27; ++i) {
            QCOMPARE(letters[i][0].toInt(), i + 1);
            QCOMPARE(letters[i][1], RouteTable::puzzleLetters.at(i));
            for (int a = 1; a <= kAspects.size(); ++a)
                QVERIFY2(!letters[i][a].trimmed().isEmpty(), qPrintable(letters[i][1] + " lacks " + kAspects[a - 1]));
            for (const QString &value : letters[i])
                QVERIFY2(!value.contains(QLatin1Char('|')), qPrintable(value));
        }
        // Only these two must be unique over the whole table: the final forms share the word
        // Endzeichen as meaning and name.
        for (const char *unique : {"hebrbuchstabe", "zahl"})
            QCOMPARE(rows(*m_db, QStringLiteral("SELECT DISTINCT %1 FROM alephbet").arg(unique)).size(), 27);
    }

    void endzeichenMarksExactlyTheFinalForms()
    {
        for (const auto &row : rows(*m_db, "SELECT hebrbuchstabe, bedeutung, name FROM alephbet")) {
            const bool final = kFinals.contains(row[0]);
            // Comparing two truth values checks both directions: each final form carries the word,
            // and no other letter does.
            QCOMPARE(row[1] == QLatin1String("Endzeichen"), final);
            QCOMPARE(row[2] == QLatin1String("Endzeichen"), final);
        }
    }

    void octavesOverlapByOneLetterAndHoldDistinctValues()
    {
        // Letters 8 and 15 each belong to two octaves. Ids 23 to 27 belong to none.
        const QList<QList<int>> expected = {{1, 2, 3, 4, 5, 6, 7, 8}, {8, 9, 10, 11, 12, 13, 14, 15}, {15, 16, 17, 18, 19, 20, 21, 22}};
        for (int octave = 1; octave <= 3; ++octave) {
            QList<int> ids;
            for (const auto &row : rows(*m_db, QStringLiteral("SELECT alephbetid FROM oktavenmap WHERE oktave = %1 ORDER BY alephbetid").arg(octave)))
                ids << row[0].toInt();
            QCOMPARE(ids, expected[octave - 1]);
            for (const QString &aspect : kAspects) {
                const auto values = rows(*m_db, QStringLiteral("SELECT alephbet.%1 FROM alephbet JOIN oktavenmap ON oktavenmap.alephbetid = "
                                                               "alephbet.id WHERE oktave = %2").arg(aspect).arg(octave));
                QSet<QString> distinct;
                for (const auto &v : values)
                    distinct << v[0];
                // If two letters of an octave shared a value, the set would be smaller than the
                // row count, for example 7 against 8.
                QVERIFY2(distinct.size() == values.size(), qPrintable(QStringLiteral("octave %1 repeats a %2").arg(octave).arg(aspect)));
            }
        }
        // The loop looks only at octaves 1 to 3; this catches rows filed under any other number.
        QCOMPARE(rows(*m_db, "SELECT DISTINCT oktave FROM oktavenmap ORDER BY oktave").size(), 3);
    }

    // The app's own names for the letters, octaves and aspects match what the
    // content ships: a card, a spoken name or a query never misses its row.
    void catalogueAgreesWithTheContent()
    {
        const auto letters = rows(*m_db, "SELECT hebrbuchstabe, zahl, name FROM alephbet ORDER BY id");
        QCOMPARE(letters.size(), CourseCatalogue::letters().size());
        for (int i = 0; i < letters.size(); ++i) {
            const CourseCatalogue::Letter &letter = CourseCatalogue::letters().at(i);
            QCOMPARE(QString(letter.hebrew), letters[i][0]);
            QCOMPARE(QString::number(letter.value), letters[i][1]);
            QCOMPARE(letter.isFinalForm(), kFinals.contains(letter.hebrew));
            // The content names each final form just Endzeichen, so the catalogue's name is
            // checked against its base letter's instead. That base must be in the catalogue, as
            // the lookup's result is dereferenced.
            if (!letter.isFinalForm())
                QCOMPARE(letter.germanName, letters[i][2]);
            else
                QCOMPARE(letter.germanName, "End-" + CourseCatalogue::letter(letter.base)->germanName);
        }
        QCOMPARE(CourseCatalogue::finalForms(), kFinals);

        const auto octaves = rows(*m_db, "SELECT oktave, COUNT(*) FROM oktavenmap GROUP BY oktave");
        QCOMPARE(octaves.size(), CourseCatalogue::octaveCount);
        for (const auto &octave : octaves)
            QCOMPARE(octave[1].toInt(), CourseCatalogue::lettersPerOctave);

        // This runs one way only: a column may exist without a puzzle aspect, but each puzzle
        // aspect needs its column.
        for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::puzzleAspects()) {
            QVERIFY2(kAspects.contains(aspect.column), qPrintable(aspect.column));
            // The key is spelled like the aspect's enumerator.
            QCOMPARE(aspect.key,
                QString::fromLatin1(QMetaEnum::fromType<Kavrelin::PuzzleAspects>().valueToKey(int(*aspect.puzzle))));
        }
        QVERIFY(kAspects.contains(CourseCatalogue::letterColumn));
    }
};

// Nothing here draws, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(ContentTest)
#include "tst_content.moc"
