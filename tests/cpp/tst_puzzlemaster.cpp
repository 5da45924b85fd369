// Building the puzzle of one letter from the real content, and from a
// broken fixture.
#include "columnkeys.h"
#include "puzzlemaster.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using Kavrelin::PuzzleAspects;
using Aspects = QList<PuzzleAspects>;

// Lets the aspect travel in a QVariant, as the values of the test tables do. The macro has to
// stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Kavrelin::PuzzleAspects)

namespace {

// The order counts: the built lists are compared with this one element by element, so it is also
// the order in which a build has to deliver them.
const Aspects kAllAspects = {PuzzleAspects::lat_buchstabe, PuzzleAspects::zahl, PuzzleAspects::schreibweise,
    PuzzleAspects::bedeutung, PuzzleAspects::name, PuzzleAspects::symbolik_rot, PuzzleAspects::symbolik_blau};
// The same order without bedeutung and name, the two aspects a build reports as skipped for a
// final form.
const Aspects kFinalFormAspects = {PuzzleAspects::lat_buchstabe, PuzzleAspects::zahl, PuzzleAspects::schreibweise,
    PuzzleAspects::symbolik_rot, PuzzleAspects::symbolik_blau};

// Keeps the order of the chips, so a caller can compare the order itself or sort first when only
// the content matters.
QStringList values(const PuzzleChoicelistModel &list)
{
    QStringList values;
    for (const PuzzleDraggableModel &draggable : list.draggables())
        values << draggable.value();
    return values;
}

// Searches by aspect, not by position, because a final form has fewer lists and the positions
// shift. A missing list throws, so the test stops at the lookup instead of comparing against
// something empty.
const PuzzleChoicelistModel &listOf(const PuzzleMaster &master, PuzzleAspects aspect)
{
    for (const PuzzleChoicelistModel &list : master.choiceLists())
        if (list.aspect() == aspect)
            return list;
    throw std::runtime_error("no list for the aspect");
}

// Reads the expected values straight from the database, past PuzzleMaster: aspect to catalogue
// key, key to column descriptor, descriptor to query. waitFor runs the event loop until the
// query's coroutine is done.
QStringList column(PuzzleAspects aspect)
{
    return QCoro::waitFor(gDB().fetchDbColumn(&gDB().alephbet(), getAlephbetDBColObj(CourseCatalogue::aspect(aspect).key)));
}

} // namespace

class PuzzleMasterTest : public QObject
{
    Q_OBJECT

private slots:
    // Every test here starts from the built content; failsWithoutACompleteCard swaps it out and
    // has to put it back.
    void initTestCase() { useBuiltDatabase(); }

    void buildsOneListPerAskedAspect_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<Aspects>("aspects");
        QTest::addColumn<QStringList>("log");
        const QString ready = QStringLiteral("PuzzleChoiceLists ready!");
        QTest::newRow("aleph") << "א" << kAllAspects << QStringList {ready};
        QTest::newRow("taw") << "ת" << kAllAspects << QStringList {ready};
        QTest::newRow("final mem") << "ם" << kFinalFormAspects
                                   << QStringList {"skipped bedeutung", "skipped name", ready};
        // ץ shares its Latin letter "Tz" with צ.
        QTest::newRow("final zade") << "ץ" << kFinalFormAspects
                                    << QStringList {"skipped bedeutung", "skipped name", ready};
    }
    void buildsOneListPerAskedAspect()
    {
        QFETCH(QString, letter);
        QFETCH(Aspects, aspects);
        QFETCH(QStringList, log);
        // Declared outside the block below so the master outlives the log capture.
        std::unique_ptr<PuzzleMaster> master;
        QStringList lines;
        {
            // The capture covers the build alone. The queries further down run after it has ended
            // and cannot add lines to the comparison.
            LogCapture capture;
            master = QCoro::waitFor(PuzzleMaster::create(letter));
            lines = capture.lines();
        }
        // The opening line depends on whether this build is the first to touch the database, so it
        // is dropped; what remains is the same in any test order.
        lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Opening DB")); });
        QCOMPARE(lines, log);

        Aspects built;
        for (const PuzzleChoicelistModel &list : master->choiceLists())
            built << list.aspect();
        QCOMPARE(built, aspects);

        // The card holds all seven values, asked or not, and nothing solved.
        const AlephbetCol row = QCoro::waitFor(gDB().fetchAlephbetRowAll(letter));
        const PuzzleCardModel &card = master->puzzleCard();
        // The dereferences need a row with all seven columns filled, so the letters in the table
        // must be complete in the content, final forms included.
        QCOMPARE(card.latBuchstabe(), *row.latbuchstabe);
        QCOMPARE(card.zahl(), *row.zahl);
        QCOMPARE(card.schreibweise(), *row.schreibweise);
        QCOMPARE(card.bedeutung(), *row.bedeutung);
        QCOMPARE(card.name(), *row.name);
        QCOMPARE(card.symbolikRot(), *row.symbolikrot);
        QCOMPARE(card.symbolikBlau(), *row.symbolikblau);
        for (PuzzleAspects aspect : kAllAspects)
            QVERIFY(!card.isSolved(aspect));

        // Every list: each distinct value of its column once, the right one
        // among them exactly once, every chip of the list's aspect, never
        // the final-form marker.
        for (const PuzzleChoicelistModel &list : master->choiceLists()) {
            QStringList expected = column(list.aspect());
            // The column itself may hold the marker, as the query returns it unfiltered, so it has
            // to go from the expectation before the two are compared.
            expected.removeAll(QStringLiteral("Endzeichen"));
            QStringList got = values(list);
            // Counting, not just finding, catches a right value that was added on top of the
            // column's own copy.
            QCOMPARE(got.count(card.value(list.aspect())), 1);
            QVERIFY(!got.contains(QStringLiteral("Endzeichen")));
            for (const PuzzleDraggableModel &draggable : list.draggables())
                QCOMPARE(draggable.aspect(), list.aspect());
            // Sorted on both sides because the lists are shuffled. The comparison still sees a
            // value that is missing, foreign or doubled.
            got.sort();
            expected.sort();
            QCOMPARE(got, expected);
        }
    }

    // The numbers keep the column's order on every build; the other lists
    // come out in a new order.
    void shufflesAllButTheNumbers()
    {
        const QStringList zahlColumn = column(PuzzleAspects::zahl);
        QMap<PuzzleAspects, QSet<QStringList>> orders;
        // Four builds make a chance repeat negligible: with even shuffling, a list of only 5
        // values would show one order four times in 1 of 120 × 120 × 120 = 1,728,000 runs.
        for (int build = 0; build < 4; ++build) {
            const auto master = QCoro::waitFor(PuzzleMaster::create(QStringLiteral("א")));
            QCOMPARE(values(listOf(*master, PuzzleAspects::zahl)), zahlColumn);
            for (PuzzleAspects aspect : kAllAspects)
                orders[aspect].insert(values(listOf(*master, aspect)));
        }
        // Checks both directions at once: the set for zahl must hold exactly one order, every
        // other set at least two.
        for (PuzzleAspects aspect : kAllAspects)
            QCOMPARE(orders[aspect].size() > 1, aspect != PuzzleAspects::zahl);
    }

    // Each letter meets its own defect in the fixture below: ג has no row, ב has two, and א has
    // one row whose name is absent.
    void failsWithoutACompleteCard_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("error");
        QTest::newRow("no row") << "ג"
                                << "no element";
        QTest::newRow("two rows") << "ב"
                                  << "too many";
        QTest::newRow("name missing") << "א"
                                      << "name";
    }
    void failsWithoutACompleteCard()
    {
        QFETCH(QString, letter);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.db"));
        // The values stand by position: Hebrew letter, number, spelling, meaning, Latin letter,
        // name, red, blue. The pairs after them are row number and octave.
        writeFixtureDb(path,
            {{"א", "1", "אלף", "Rind", "A", QString(), "Luft", "b1"},
                {"ב", "2", "בית", "Haus", "B", "Beth", "Mond", "b2"},
                {"ב", "2", "בית", "Haus", "B", "Beth", "Mond", "b2"}},
            {{1, 1}, {2, 1}, {3, 1}});
        setContentDatabase(dbOnFile(path));
        // The message is kept and the built database restored before anything is checked. A
        // failing QVERIFY2 returns at once and would otherwise leave the broken fixture in place
        // for later tests.
        const QString message = errorOf(PuzzleMaster::create(letter));
        useBuiltDatabase();
        QVERIFY2(message.contains(error), qPrintable(message));
    }
};

// A core application is enough: the coroutines need an event loop, but nothing here opens a
// window.
QTEST_GUILESS_MAIN(PuzzleMasterTest)
#include "tst_puzzlemaster.moc"
