// The levels overview: its four levels and its sizes per layout.
#include "overviewlevel.h"
#include "traininglevelsoverviewlayout.h"
#include "traininglevelsoverviewstate.h"

#include <QTest>

// Checks the fixed content the overview page gets from TrainingLevelsOverviewState (the list of
// levels and the spoken form of the octave picture) and the sizes
// TrainingLevelsOverviewLayout::sizesFor computes for desktop and phone. The cases call static
// functions, share no state and can run in any order.
class TstOverview : public QObject
{
    Q_OBJECT

private slots:
    void fourLevelsWithTheirRoutesAndColours()
    {
        const QVariantList levels = TrainingLevelsOverviewState::levels();
        QCOMPARE(levels.size(), 4);
        const QStringList routes = {"/level01_overview", "/level02_overview", "/level03_overview", "/level04"};
        // QRgb is 0xAARRGGBB, so the leading 0x99 is the alpha: 153 of 255, or 60 % opaque. The
        // comparison uses rgba(), so a colour that lost its transparency fails too.
        const QList<QRgb> colours = {0x99CFD8DC, 0x99FFDD33, 0x99FFA304, 0x99449E00};
        const QStringList descriptions = {
            "Hebr. Buchstaben \u2013 lat. Buchstaben \u2013 Zahl",
            "Hebr. Buchstaben \u2013 Schreibweise \u2013 Name \u2013 Bedeutung",
            "Hebr. Buchstaben \u2013 Symbolik in rot und blau",
            "Hebr. Buchstaben - Puzzlespiel",
        };
        for (int i = 0; i < 4; ++i) {
            const auto level = levels.at(i).value<OverviewLevel>();
            QCOMPARE(level.level, i + 1);
            QCOMPARE(level.label, QStringLiteral("Level %1").arg(i + 1));
            QCOMPARE(level.route, routes.at(i));
            QCOMPARE(level.color.rgba(), colours.at(i));
            QCOMPARE(level.description, descriptions.at(i));
        }
    }

    // The picture's three rows: each octave's first letter is the last of the
    // one before, the values run to 400, the final forms are not in it.
    void octavePictureInWords()
    {
        const QString words = TrainingLevelsOverviewState::octavesInWords();
        QVERIFY(words.startsWith("Die drei Oktaven. 1. Oktave: Aleph 1, Beth 2, Gimel 3, "));
        QVERIFY(words.contains("Sajin 7, Chet 8. 2. Oktave: Chet 8, Thet 9, "));
        QVERIFY(words.contains("Nun 50, Samech 60. 3. Oktave: Samech 60, Ajin 70, "));
        QVERIFY(words.contains("Schin 300, Taw 400. Jede neue Oktave"));
        // The colon and blank keep "Oktaven." in the opening and "Jede neue Oktave" at the end out
        // of the count, which leaves the three row headings.
        QCOMPARE(words.count("Oktave: "), 3);
        QVERIFY(!words.contains("End-"));
    }

    void desktopCapsTextAtHeight850AndButtonsAt700()
    {
        // The height of 1000 lies above both caps, so text sizes come from 850 and button sizes
        // from 700: heading 0.07 * 850 = 59.5, text 0.03 * 850 = 25.5, button font 0.03 * 700 =
        // 21. Without the cap the heading would be 70. The text area and the button column
        // together fill the width of 1600.
        const auto s = TrainingLevelsOverviewLayout::sizesFor(true, 1600, 1000, 1600, 1000);
        QCOMPARE(s.headingFont, 59.5);
        QCOMPARE(s.textFont, 25.5);
        QCOMPARE(s.pictureWidth, 765.0);
        QCOMPARE(s.levelButtonFont, 21.0);
        QCOMPARE(s.levelButtonHeight, 42.0);
        QCOMPARE(s.levelButtonMinWidth, 227.5);
        QCOMPARE(s.textAreaWidth, 1350.0);
        QCOMPARE(s.buttonColumnWidth, 250.0);

        // Below the caps everything follows the window.
        const auto small = TrainingLevelsOverviewLayout::sizesFor(true, 1000, 600, 1000, 600);
        // 600 is under both caps, so the same factors apply to it directly: 0.07 * 600 = 42 and
        // 0.03 * 600 = 18.
        QCOMPARE(small.headingFont, 42.0);
        QCOMPARE(small.levelButtonFont, 18.0);
    }

    void phoneTableFollowsTheOrientation_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("badgeShare");
        QTest::addColumn<qreal>("descriptionShare");
        QTest::addColumn<qreal>("pictureShare");
        // The shares are of the current width: upright, the badge column is 0.09 * 390 = 35.1 and
        // the picture 0.9 * 390 = 351.
        QTest::newRow("upright") << 390.0 << 844.0 << 0.09 << 0.85 << 0.9;
        QTest::newRow("sideways") << 844.0 << 390.0 << 0.05 << 0.64 << 0.7;
    }
    void phoneTableFollowsTheOrientation()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(qreal, badgeShare);
        QFETCH(qreal, descriptionShare);
        QFETCH(qreal, pictureShare);
        const auto s = TrainingLevelsOverviewLayout::sizesFor(false, width, height, width, height);
        QCOMPARE(s.badgeColumnWidth, badgeShare * width);
        QCOMPARE(s.descriptionColumnWidth, descriptionShare * width);
        QCOMPARE(s.pictureWidth, pictureShare * width);
        // Fonts and the button's minimum width are the same in both orientations; they do not
        // follow the width.
        QCOMPARE(s.headingFont, 34.0);
        QCOMPARE(s.levelButtonFont, 16.0);
        QCOMPARE(s.levelButtonMinWidth, 130.0);
    }
};

QTEST_GUILESS_MAIN(TstOverview)
#include "tst_overview.moc"
