// The welcome page's cards, texts and sizes.
#include "cardpictureprovider.h"
#include "welcomelayout.h"
#include "welcomecontent.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

// Checks the welcome content and layout functions against exact values, and asks the picture
// provider directly for its images, with no QML engine in between.
class TstWelcome : public QObject
{
    Q_OBJECT

private slots:
    void cardsRunThroughTheAlphabetThenTheFinalForms()
    {
        // The number in a file name sets the order: 1 to 10 by ones, 20 to 100 by tens and 200 to
        // 400 by hundreds give 22 letters, then 500 to 900 the five final forms. The comparison
        // covers the order too, so a moved card fails.
        const QStringList expected = {
            "1-Aleph.jpg",     "2-Beth.jpg",      "3-Gimel.jpg",     "4-Dalet.jpg",      "5-He.jpg",
            "6-Waw.jpg",       "7-Sajin.jpg",     "8-Chet.jpg",      "9-Thet.jpg",       "10-Jod.jpg",
            "20-Kaf.jpg",      "30-Lamed.jpg",    "40-Mem.jpg",      "50-Nun.jpg",       "60-Samech.jpg",
            "70-Ajin.jpg",     "80-Peh.jpg",      "90-Zade.jpg",     "100-Koph.jpg",     "200-Resch.jpg",
            "300-Schin.jpg",   "400-Taw.jpg",     "500-End-Kaf.jpg", "600-End-Mem.jpg",  "700-End-Nun.jpg",
            "800-End-Peh.jpg", "900-End-Zade.jpg",
        };
        QCOMPARE(WelcomeContent::cardImages(), expected);

        // A set drops duplicates, so 27 tags at the end prove that no two cards share one.
        QSet<QString> tags;
        for (const QString &card : expected) {
            // The ":/" prefix looks the picture up among the resources built into the binary, not
            // on disk.
            QVERIFY2(QFile::exists(":/" + WelcomeContent::picturePath(card)), qPrintable(card));
            tags.insert(WelcomeContent::transitionTag(card));
        }
        QCOMPARE(tags.size(), 27);
        QCOMPARE(WelcomeContent::picturePath("1-Aleph.jpg"), "assets/pics/kavrelin_karten/1-Aleph.jpg");
        QCOMPARE(WelcomeContent::transitionTag("1-Aleph.jpg"), "location-card-image-1-Aleph.jpg");
    }

    // Every card of the strip, small or whole, is served under the address
    // the strip asks for; the log names its file.
    void theStripsAddressesAreServed()
    {
        CardPictureProvider provider;
        for (const QString &card : WelcomeContent::cardImages()) {
            // 160 leads to the small copy and 400 to the whole card, so both kinds of address are
            // tried for every card.
            for (const qreal pixels : {160.0, 400.0}) {
                const QString url = WelcomeContent::stripPictureUrl(card, pixels);
                const QString prefix = QStringLiteral("image://cards/");
                QVERIFY2(url.startsWith(prefix), qPrintable(url));
                QSize size;
                const QImage image = provider.requestImage(url.mid(prefix.size()), &size, QSize(pixels, pixels));
                QCOMPARE(image.size(), QSize(pixels, pixels));
            }
        }
        QCOMPARE(WelcomeContent::stripPictureUrl("1-Aleph.jpg", 160), "image://cards/klein/1-Aleph.jpg");
        // The small copies are 320 pixels wide, so at 321 the strip must already ask for the whole
        // card.
        QCOMPARE(WelcomeContent::stripPictureUrl("1-Aleph.jpg", 321), "image://cards/1-Aleph.jpg");
        QVERIFY(WelcomeContent::stripPictureFileUrl("1-Aleph.jpg", 160).endsWith("/assets/pics/kavrelin_karten/klein/1-Aleph.jpg"));
    }

    // Only card pictures, scaled down like a file source and never up.
    void theCardProviderServesCardPicturesOnly_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        // An invalid size in this column means that the provider must refuse the id.
        QTest::addColumn<QSize>("served");
        QTest::newRow("small copy") << "klein/8-Chet.jpg" << QSize(160, 160) << QSize(160, 160);
        QTest::newRow("small copy, asked larger") << "klein/8-Chet.jpg" << QSize(400, 400) << QSize(320, 320);
        // A side of 0 is left open and follows from the proportions: a square card asked for at
        // 100 by 0 comes back as 100 by 100.
        QTest::newRow("one side asked") << "klein/8-Chet.jpg" << QSize(100, 0) << QSize(100, 100);
        // A default QSize is invalid and stands for the picture's own size.
        QTest::newRow("no size asked") << "klein/8-Chet.jpg" << QSize() << QSize(320, 320);
        QTest::newRow("whole card") << "900-End-Zade.jpg" << QSize(400, 400) << QSize(400, 400);
        QTest::newRow("unknown card") << "klein/8-Het.jpg" << QSize(160, 160) << QSize();
        QTest::newRow("out of the folder") << "../background/blackboard1.jpg" << QSize() << QSize();
        // Resolved as a path, this would end at an existing card; it is refused all the same.
        QTest::newRow("through a parent") << "klein/../8-Chet.jpg" << QSize() << QSize();
        QTest::newRow("empty") << "" << QSize() << QSize();
    }
    void theCardProviderServesCardPicturesOnly()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, served);
        CardPictureProvider provider;
        QSize size;
        const QImage image = provider.requestImage(id, &size, requested);
        // A null image measures 0 by 0 but a default QSize is -1 by -1, so the mark for a refusal
        // is translated before comparing.
        QCOMPARE(image.size(), served.isValid() ? served : QSize(0, 0));
    }

    void introductionOpensAndEndsAsTheCourseDoes()
    {
        const QString text = WelcomeContent::introduction();
        // Counts UTF-16 units, including the leading space that the next check expects. Any edit
        // to the text has to change this number too.
        QCOMPARE(text.size(), 498);
        QVERIFY(text.startsWith(" Du brauchst keine weltliche Schulbank zu drücken, um auf spielerische Weise diese 27 "
                                "hebräischen Zeichen zu lernen. "));
        QVERIFY(text.endsWith("..."));
        // Only the 22 letters make up the octaves; the final forms belong to none.
        QVERIFY(text.contains(" Die 22 Buchstaben spannen sich über drei Oktaven. "));
        QVERIFY(WelcomeContent::motto().contains("ein \"komplexes Symbol\"! Alles was ist, ist durch das Wort "
                                                     "\"geWORTen\"!"));
    }

    void desktopCapsTextsButNotTheStrip()
    {
        // A window 1000 high: cards follow the full height, texts stop at 750.
        const WelcomeSizes s = WelcomeLayout::sizesFor(true, 1000, 1400, 1000);
        // The card side is a fifth of the full 1000, while the title's 60 is 8 % of the capped
        // 750; uncapped, that share would give 80.
        QCOMPARE(s.cardSide, 200.0);
        QCOMPARE(s.stripHeight, 200.0);
        QCOMPARE(s.titleFont, 60.0);
        QCOMPARE(s.introductionFont, 30.0);
        // The window's 1400 less 12, the same deduction the phone test expects.
        QCOMPARE(s.stripWidth, 1388.0);
        QCOMPARE(s.buttonHeight, 60.0);
        QCOMPARE(s.buttonFont, 45.0);
    }

    void phoneCardsAreFixedInBothOrientations_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::newRow("upright") << 390.0 << 844.0;
        QTest::newRow("sideways") << 844.0 << 390.0;
    }
    void phoneCardsAreFixedInBothOrientations()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        // The height goes in twice, as in the desktop test. Turning the phone swaps the sides, yet
        // only the strip width may change: 378 upright, 832 sideways.
        const WelcomeSizes s = WelcomeLayout::sizesFor(false, height, width, height);
        QCOMPARE(s.cardSide, 80.0);
        QCOMPARE(s.stripHeight, 80.0);
        QCOMPARE(s.stripWidth, width - 12);
        QCOMPARE(s.titleFont, 34.0);
    }

    void enlargedCardFillsThePageOneWay_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QSizeF>("picture");
        QTest::newRow("phone upright") << false << QSizeF(390, 844) << QSizeF(390, 390);
        QTest::newRow("phone sideways") << false << QSizeF(844, 390) << QSizeF(390, 390);
        QTest::newRow("desktop") << true << QSizeF(1280, 800) << QSizeF(800, 800);
        // Narrower than high: the square is cut to the page and stretched.
        QTest::newRow("desktop, tall window") << true << QSizeF(600, 900) << QSizeF(600, 900);
    }
    void enlargedCardFillsThePageOneWay()
    {
        QFETCH(bool, desktop);
        QFETCH(QSizeF, page);
        QFETCH(QSizeF, picture);
        // On the phone the square takes the shorter side of the page, 390 either way. On the
        // desktop it takes the height: 800 fits into a width of 1280, but 900 is cut to the 600
        // available.
        QCOMPARE(WelcomeLayout::detailPictureSizeFor(desktop, page.width(), page.height()), picture);
    }
};

// QImage works without a GUI application, so a core application is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TstWelcome)
#include "tst_welcome.moc"
