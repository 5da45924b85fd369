// The blackboard is decoded at the smallest step that still covers the page.
#include "blackboardimageprovider.h"
#include "blackboardpicture.h"
#include "largeimage.h"
#include "testsupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the board picture from the choice of a decode size to its delivery to QML. The size rules
// run on plain numbers first, then come the pictures and files behind them, the page that asks for
// a step, the provider that answers, and the read that fills a picture's memory. Slots ending in
// _data supply rows, and the slot of the same name runs once for each. Tests that need files of
// their own write them to a temporary directory, so the bundle's files stay as they are.
void writePicture(const QString &path, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // QImage::save creates no directories, so the folders of the asset path come first. A failed
    // check leaves only this helper: the calling test runs on, already marked as failed.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(picture.save(path, "jpeg", 95));
}

// One pixel is enough because the test pictures are a single flat colour. JPEG is lossy, so each
// channel may be off by up to 11; red and green lie 255 apart in two channels and cannot be
// confused.
bool looksLike(const QImage &picture, QColor colour)
{
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return qAbs(centre.red() - colour.red()) < 12 && qAbs(centre.green() - colour.green()) < 12
        && qAbs(centre.blue() - colour.blue()) < 12;
}

// Notes the pictures the page asks the provider for.
class RecordingProvider : public BlackboardImageProvider
{
public:
    // The list stays the caller's and must outlive the provider, which the QML engine owns once it
    // is added.
    explicit RecordingProvider(QStringList *asked)
        : m_asked(asked)
    {
    }
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // The id is noted before the real provider runs, so a request it refuses is recorded too.
        m_asked->append(id);
        return BlackboardImageProvider::requestImage(id, size, requestedSize);
    }

private:
    QStringList *m_asked;
};

} // namespace

class BlackboardTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheSmallestStepThatCoversThePage_data()
    {
        QTest::addColumn<QSizeF>("pixels");
        QTest::addColumn<QSize>("decoded");
        // Both sides must fit the step. For a 1920x1080 picture the steps are 960x540, 1440x810
        // and the whole: 844x390 fits the first.
        QTest::newRow("phone landscape") << QSizeF(844, 390) << QSize(960, 540);
        QTest::newRow("exactly half") << QSizeF(960, 540) << QSize(960, 540);
        // An exact fit still takes the smaller step, but one pixel more, 961 over 960, moves up to
        // 1440x810.
        QTest::newRow("a pixel wider than half") << QSizeF(961, 540) << QSize(1440, 810);
        QTest::newRow("desktop window") << QSizeF(1280, 800) << QSize(1440, 810);
        // The width of 390 would fit the smallest step, but the height of 844 exceeds 810, so only
        // the whole picture covers the page.
        QTest::newRow("phone portrait, taller than three quarters") << QSizeF(390, 844) << QSize(1920, 1080);
        QTest::newRow("full HD") << QSizeF(1920, 1080) << QSize(1920, 1080);
        // Nothing is decoded beyond the picture's own size; a larger page gets the whole picture
        // and stretches it.
        QTest::newRow("larger than the picture") << QSizeF(2560, 1440) << QSize(1920, 1080);
    }
    void decodesTheSmallestStepThatCoversThePage()
    {
        QFETCH(QSizeF, pixels);
        QFETCH(QSize, decoded);
        QCOMPARE(BlackboardPicture::decodeSize(QSize(1920, 1080), pixels), decoded);
    }

    void onlyPagesLargerThanThePictureAreSmoothed()
    {
        QVERIFY(!BlackboardPicture::upscaled(1280, 800, 1));
        QVERIFY(!BlackboardPicture::upscaled(1920, 1080, 1));
        // The last argument scales the page to device pixels: 1280x800 at 2 is 2560x1600, beyond
        // 1920x1080. In the next check the height alone, 1200 over 1080, is enough.
        QVERIFY(BlackboardPicture::upscaled(1280, 800, 2));
        QVERIFY(BlackboardPicture::upscaled(390, 1200, 1));
    }

    void pageSizesBecomeDecodedPictures()
    {
        // A page without a width has no step yet, and the invalid size says so. The next check
        // multiplies first: 640x400 at 2 is 1280x800, which needs 1440x810.
        QVERIFY(!BlackboardPicture::sourceSize(0, 800, 1).isValid());
        QCOMPARE(BlackboardPicture::sourceSize(640, 400, 2), QSize(1440, 810));

        // The prefetched step and a step decoded on demand both arrive whole.
        BlackboardPicture::prefetch(QSizeF(1280, 800));
        // 1440x810 is the step that the prefetch for 1280x800 picks; the other two were not
        // prefetched by this test.
        for (const QSize &size : {QSize(1440, 810), QSize(960, 540), QSize(1920, 1080)})
            QCOMPARE(BlackboardPicture::image(size).size(), size);
    }

    // The generator's step files must match the steps the app asks for, or
    // every start silently falls back to scaling the whole picture.
    void theSmallerStepsOfTheBundleHaveTheirOwnFiles()
    {
        const QString whole = TestSupport::fakePlatform().assetPath(BlackboardPicture::assetKey());
        // The size comes from the bundled picture itself, so the steps follow it if the picture is
        // replaced by one of another size.
        const QSize full = QImageReader(whole).size();
        for (const QSizeF pixels : {QSizeF(1280, 800), QSizeF(844, 390)}) {
            const QSize step = BlackboardPicture::decodeSize(full, pixels);
            // When a step file does not fit, fileFor gives back the path of the whole picture, and
            // this comparison fails.
            QCOMPARE(BlackboardPicture::fileFor(whole, step),
                     TestSupport::fakePlatform().assetPath(BlackboardPicture::stepKey(step)));
        }
        QCOMPARE(BlackboardPicture::fileFor(whole, full), whole);
    }

    // A step's file is read only when it has exactly the step's size; a
    // stale, broken or missing one leaves the whole picture, scaled.
    void aStepFileIsUsedOnlyWhenItFits_data()
    {
        QTest::addColumn<QSize>("step");
        QTest::addColumn<QColor>("shown");
        // The result has the step's size whichever file was read, so the colour is what tells them
        // apart. Blue, used for the file of another size, is expected in no row.
        const QColor whole = Qt::red, own = Qt::green;
        QTest::newRow("its own file") << QSize(40, 22) << own;
        QTest::newRow("a file of another size") << QSize(60, 33) << whole;
        QTest::newRow("a broken file") << QSize(20, 11) << whole;
        QTest::newRow("no file") << QSize(70, 39) << whole;
        QTest::newRow("the whole picture") << QSize(80, 45) << whole;
    }
    void aStepFileIsUsedOnlyWhenItFits()
    {
        QFETCH(QSize, step);
        QFETCH(QColor, shown);
        TestSupport::PlatformScope platform;
        QTemporaryDir bundle;
        platform->setAssetRoot(bundle.path());
        const auto file = [&](const QSize &size) { return platform->assetPath(BlackboardPicture::stepKey(size)); };
        writePicture(platform->assetPath(BlackboardPicture::assetKey()), QSize(80, 45), Qt::red);
        writePicture(file(QSize(40, 22)), QSize(40, 22), Qt::green);
        // The name promises 60x33 but the picture inside is 50x30, so a check of the name alone
        // would let blue through.
        writePicture(file(QSize(60, 33)), QSize(50, 30), Qt::blue);
        // Opening a file for writing creates no directories, so this relies on its folder being
        // there already.
        QFile broken(file(QSize(20, 11)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();

        const QImage picture = BlackboardPicture::image(step);
        QCOMPARE(picture.size(), step);
        QVERIFY(looksLike(picture, shown));
    }

    // A page gets its size after its background is built. Asked for before
    // its step is known, the board would be decoded whole on the UI thread
    // and the worker's picture thrown away.
    void theBackgroundAsksOnlyForAStep()
    {
        // Declared before the engine so that it is destroyed after it: the engine's provider
        // writes to this list. The created object comes last and goes first.
        QStringList asked;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(BlackboardImageProvider::name(), new RecordingProvider(&asked));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Kavrelin/qml/common/BlackboardBackground.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto *background = qobject_cast<QQuickItem *>(object.get());
        // A component that fails to load gives a null object, which the cast passes on; the error
        // string then names the QML problem.
        QVERIFY2(background, qPrintable(component.errorString()));
        QVERIFY(asked.isEmpty());

        background->setSize(QSizeF(1280, 800));
        // No event loop runs between the resize and this check, so the request has to reach the
        // provider within setSize. 1280x800 needs 1440x810.
        QCOMPARE(asked, QStringList{"blackboard/1440x810"});

        // Across a step: the new step only; within one: nothing new.
        background->setSize(QSizeF(900, 500));
        // 900x500 and 800x480 both fit 960x540, so the second resize adds no request.
        background->setSize(QSizeF(800, 480));
        QCOMPARE(asked, (QStringList{"blackboard/1440x810", "blackboard/960x540"}));
    }

    // Only an address with a step is served: anything else would decode the
    // whole picture on the caller's thread.
    void theProviderServesStepsOnly_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("served");
        QTest::newRow("a step") << "blackboard/960x540" << QSize(960, 540);
        QTest::newRow("no step") << "blackboard" << QSize();
        QTest::newRow("empty step") << "blackboard/0x540" << QSize();
        QTest::newRow("not a size") << "blackboard/axb" << QSize();
        QTest::newRow("another picture") << "chalk/960x540" << QSize();
        QTest::newRow("trailing text") << "blackboard/960x540/x" << QSize();
    }
    void theProviderServesStepsOnly()
    {
        QFETCH(QString, id);
        QFETCH(QSize, served);
        BlackboardImageProvider provider;
        QSize size;
        // The requested size is larger than the step on purpose: the step in the id decides, and
        // 960x540 must come back as 960x540.
        const QImage image = provider.requestImage(id, &size, QSize(1920, 1080));
        // A null QImage reports 0x0, whereas a default QSize is -1x-1, so a refused row is
        // translated before comparing.
        QCOMPARE(image.size(), served.isValid() ? served : QSize(0, 0));
    }

    // The board is read into memory of its own (large pages on Linux). What
    // is read must be exactly what a plain read gives, in every format the
    // reader picks, and outlive the image it came in.
    void bigPicturesAreReadIntoTheirOwnMemory_data()
    {
        QTest::addColumn<QSize>("written");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<QSize>("scaledTo");
        QTest::addColumn<bool>("ownMemory");
        QTest::newRow("the board's step") << QSize(1440, 810) << false << QSize() << true;
        // At one byte a pixel, 1501 is no multiple of four, so each line ends in padding bytes;
        // code that takes the width for the line length would shift the rows.
        QTest::newRow("grey, an odd width") << QSize(1501, 1400) << true << QSize() << true;
        QTest::newRow("scaled while read") << QSize(1920, 1080) << false << QSize(1440, 810) << true;
        QTest::newRow("small") << QSize(80, 45) << false << QSize() << false;
    }
    void bigPicturesAreReadIntoTheirOwnMemory()
    {
        QFETCH(QSize, written);
        QFETCH(bool, grey);
        QFETCH(QSize, scaledTo);
        QFETCH(bool, ownMemory);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.jpg"));
        QImage picture(written, QImage::Format_RGB32);
        // Each pixel depends on its place, so a skipped, repeated or shifted row shows up, which a
        // flat colour would hide.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        QVERIFY(picture.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32).save(path, "jpeg", 90));

        QImageReader plain(path);
        // An invalid size, as in the rows with an empty QSize, means no scaling.
        plain.setScaledSize(scaledTo);
        const QImage expected = plain.read();
        QImageReader reader(path);
        reader.setScaledSize(scaledTo);
        QImage image = readLargeImage(reader);

        QCOMPARE(image.format(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        QVERIFY(image == expected);
#ifdef Q_OS_LINUX
        // 2 << 20 is 2097152 bytes, or 2 MiB. The small picture must miss this boundary as surely
        // as the big ones must hit it. constBits is used because it never detaches, so the address
        // is that of the memory read into.
        const bool onLargePageBoundary = reinterpret_cast<quintptr>(image.constBits()) % (2 << 20) == 0;
        QCOMPARE(onLargePageBoundary, ownMemory);
#else
        Q_UNUSED(ownMemory)
#endif
        const QImage kept = image;
        // QImage copies share their pixels, so kept now holds the last reference; the memory must
        // live until that one goes too.
        image = QImage();
        QVERIFY(kept == expected);
    }

    void anUnreadablePictureReadsAsNull()
    {
        QTemporaryDir dir;
        QFile broken(dir.filePath(QStringLiteral("broken.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The content has no JPEG header, so the failure comes from the data, while the missing
        // file below fails at opening.
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        QImageReader reader(broken.fileName());
        QVERIFY(readLargeImage(reader).isNull());
        QImageReader missing(dir.filePath(QStringLiteral("missing.jpg")));
        QVERIFY(readLargeImage(missing).isNull());
    }
};

// The background test creates a QQuickItem, so the test needs a GUI application rather than a core
// one.
QTEST_MAIN(BlackboardTest)
#include "tst_blackboard.moc"
