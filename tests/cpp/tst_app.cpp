// Start-up: window title per platform, "/" first, no database work yet.
#include "app.h"
#include "progressservice.h"
#include "screenlayout.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using Os = PlatformService::Os;

namespace {
// The stand-in frame of a picture, when it shows.
QQuickItem *missingFrameOf(QQuickItem *picture)
{
    // The frame is known by its "caption" property, as property() gives an invalid value where
    // none is declared. Only direct children are searched, and a hidden frame counts as absent.
    for (QQuickItem *child : picture->childItems())
        if (child->property("caption").isValid() && child->isVisible())
            return child;
    return nullptr;
}
} // namespace

// The cases share one process and its singletons, so those that set a content database or progress
// folder let go of it at their end.
class AppTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set-up for the whole process, done before any engine exists: a Qt Quick Controls style
        // has to be chosen before QML that imports Controls is loaded.
        App::prepareStyle();
        App::loadFonts();
    }

    void startsOnWelcomeWithTitleAndNoDatabaseWork_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("title");
        QTest::newRow("windows") << Os::Windows << "Kavrelin Trainer";
        QTest::newRow("linux") << Os::Linux << "Kavrelin Trainer";
        QTest::newRow("macos") << Os::MacOS << "Kavrelin Trainer";
        QTest::newRow("android") << Os::Android << "";
        QTest::newRow("ios") << Os::IOS << "";
    }
    void startsOnWelcomeWithTitleAndNoDatabaseWork()
    {
        QFETCH(Os, os);
        QFETCH(QString, title);
        PlatformScope platform;
        platform->setOs(os);
        QTemporaryDir dir;
        // Names a file that does not exist, so the checks at the end can look both for a counted
        // opening and for a file that has appeared.
        setContentDatabase(dbOnFile(dir.filePath("never-opened.db")));

        QQmlApplicationEngine engine;
        App::prepareEngine(engine);
        engine.load(App::mainUrl());
        // load() returns nothing; QML that fails to load shows as an empty list of root objects.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->title(), title);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // That something does not happen cannot be waited for, so work queued at start-up gets a
        // moment to run before the checks.
        QTest::qWait(100);

        QObject *current = nullptr;
        for (QObject *object : window->findChildren<QObject *>()) {
            // The stack view's C++ class is private to Qt, so it is found by class name. Depth 1
            // means no page was pushed over the first.
            if (object->inherits("QQuickStackView")) {
                current = object->property("currentItem").value<QObject *>();
                QCOMPARE(object->property("depth").toInt(), 1);
            }
        }
        QVERIFY(current);
        // QML adds a generated suffix to the class name of its types, hence the comparison of the
        // beginning only.
        QVERIFY2(QString::fromLatin1(current->metaObject()->className()).startsWith("WelcomeScreen"),
                 current->metaObject()->className());
        QCOMPARE(gDB().connection().openingsStarted(), 0);
        QVERIFY(!QFile::exists(dir.filePath("never-opened.db")));
        // Drops the global database while its temporary folder still exists.
        setContentDatabase(nullptr);
    }

    // The first desktop window fits the screen's free area, frame included,
    // and keeps its shape; with room to spare it has the design size.
    void firstWindowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        // The free area in logical pixels: 800 less a panel of 30 leaves 770, and at scale factor
        // 2 a height of 400 less 30 leaves 370.
        QTest::newRow("full HD") << QSize(1920, 1050);
        QTest::newRow("1280 x 800 with a panel") << QSize(1280, 770);
        QTest::newRow("1280 x 800 at scale factor 2") << QSize(640, 370);
        QTest::newRow("1366 x 768 laptop") << QSize(1366, 738);
        QTest::newRow("portrait tablet") << QSize(800, 1250);
    }
    void firstWindowFitsTheScreen()
    {
        QFETCH(QSize, available);
        const QSize design = ScreenLayout::designWindowSize();
        const QSize size = ScreenLayout::fittedWindowSize(available);
        // The exact design size is due only with a tenth to spare in both directions. Otherwise
        // the limits below apply: 1280 x 770 would allow at most 1216 x 731.
        if (available.width() >= 1.1 * design.width() && available.height() >= 1.1 * design.height()) {
            QCOMPARE(size, design);
            return;
        }
        // Room for a title bar and borders.
        QVERIFY2(size.width() <= 0.95 * available.width() && size.height() <= 0.95 * available.height(),
            qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // Compares the two shapes by cross-multiplying, without division. One pixel more or less
        // in height changes the difference by design.width(), so the tolerance covers rounding to
        // whole pixels.
        QVERIFY(qAbs(size.width() * design.height() - size.height() * design.width()) <= design.width());
        // Keeps a needlessly tiny window from passing. One side is enough, because keeping the
        // shape can leave the other well short.
        QVERIFY(size.width() >= 0.85 * std::min(available.width(), design.width())
            || size.height() >= 0.85 * std::min(available.height(), design.height()));
    }
    void desktopWindowOpensInsideTheScreen()
    {
        PlatformScope platform;
        platform->setOs(Os::Linux);
        QTemporaryDir dir;
        setContentDatabase(dbOnFile(dir.filePath("never-opened.db")));
        QQmlApplicationEngine engine;
        App::prepareEngine(engine);
        engine.load(App::mainUrl());
        // value(0) gives null for an empty list, so a failed load ends in the QVERIFY below.
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(window->width() <= available.width() && window->height() <= available.height(),
            qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                           .arg(window->width())
                           .arg(window->height())
                           .arg(available.width())
                           .arg(available.height())));
        setContentDatabase(nullptr);
    }

    // A broken install without pictures or fonts still starts and reads:
    // frames with captions where pictures were, system fonts, log lines.
    void missingPicturesAndFontsLeaveFramesAndLogLines()
    {
        PlatformScope platform;
        platform->setOs(Os::Linux);
        QTemporaryDir emptyBundle;
        platform->setAssetRoot(emptyBundle.path());
        // Has to exist before the font and the window are loaded, since their log lines are
        // checked afterwards.
        LogCapture log;

        // initTestCase loaded the fonts before the asset root moved, so the missing font is asked
        // for directly.
        QVERIFY(!App::loadFont("assets/fonts/SILEOT.ttf", "EzraWithoutFile"));
        QVERIFY(log.contains("Font EzraWithoutFile missing (assets/fonts/SILEOT.ttf)"));

        QQmlApplicationEngine engine;
        App::prepareEngine(engine);
        engine.load(App::mainUrl());
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QQuickItem *card = nullptr;
        // The search is repeated until the item exists. The inner parentheses mark the assignment
        // as intended.
        QTRY_VERIFY((card = findItem(window->contentItem(), "location-card-image-1-Aleph.jpg")));
        QTRY_VERIFY(missingFrameOf(card));
        // The caption comes from the file name: 1-Aleph.jpg reads "1 Aleph".
        QCOMPARE(missingFrameOf(card)->property("caption").toString(), "1 Aleph");
        QVERIFY(log.contains("Bild fehlt: " + QUrl::fromLocalFile(emptyBundle.filePath("assets/pics/kavrelin_karten/klein/1-Aleph.jpg")).toString()));
        QVERIFY(log.contains("Bild fehlt: " + QUrl::fromLocalFile(emptyBundle.filePath("assets/pics/background/blackboard1.jpg")).toString()));

        QQuickItem *levelsButton = findItem(window->contentItem(), "levelsButton");
        QVERIFY(levelsButton);
        // mouseClick expects window coordinates, so the button's centre is mapped to the scene
        // first.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          levelsButton->mapToScene(QPointF(levelsButton->width() / 2, levelsButton->height() / 2)).toPoint());
        QQuickItem *octaves = nullptr;
        QTRY_VERIFY((octaves = findItem(window->contentItem(), "octavePicture")));
        QTRY_VERIFY(missingFrameOf(octaves));
        // Without its picture the item must still keep its room and not collapse.
        QVERIFY(octaves->height() > 100);
    }

    // The bar about the learner's progress exists only while it has
    // something to say.
    void theProgressNoteComesWithANoteAndGoesWhenClosed()
    {
        PlatformScope platform;
        QTemporaryDir dir;
        QFile damaged(dir.filePath(ProgressFile::kFileName));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // 7 bytes repeated 1000 times: 7000 bytes of plain text in place of a progress file.
        damaged.write(QByteArray("kaputt ").repeated(1000));
        damaged.close();
        ProgressService &progress = ProgressService::instance();
        // The service is a single instance that earlier cases may have used, so it is shut down
        // before its folder changes.
        progress.shutdown();
        platform->setProgressDir(dir.path());
        muteInfoLines();

        QQmlApplicationEngine engine;
        App::prepareEngine(engine);
        engine.load(App::mainUrl());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Returns the note only when it takes up room: a bar that is visible but 0 high counts as
        // not shown.
        const auto shownNote = [window]() -> QQuickItem * {
            QQuickItem *note = findItem(window->contentItem(), "progressNote");
            return note && note->isVisible() && note->height() > 0 ? note : nullptr;
        };
        QVERIFY(!shownNote());

        // A read leaves a damaged file alone; the first write sets it aside.
        progress.write([](ProgressStore &store) { store.setOption(QStringLiteral("probe"), QStringLiteral("1")); })
            .waitForFinished();
        // A note that comes while a page is in use leaves the page where it is
        // (a button aimed at must not move away) and waits for the next page.
        QQuickItem *welcome = findItem(window->contentItem(), "welcomeScreen");
        QVERIFY(welcome);
        // The note is polled for on the service first; only once it is there does its absence from
        // the window mean anything.
        QTRY_COMPARE(progress.note(), ProgressFile::kDamagedNote);
        QTest::qWait(100);
        QVERIFY(!shownNote());
        QCOMPARE(welcome->mapToScene(QPointF(0, 0)).y(), 0.0);
        QQuickItem *app = findItem(window->contentItem(), "app");
        QVERIFY(app);
        // Called by name, as the method belongs to a QML item. The outcome is not checked here; a
        // failed call shows when the note does not appear below.
        QMetaObject::invokeMethod(app, "routes", Q_ARG(QString, QStringLiteral("/levelmenu")));
        QQuickItem *note = nullptr;
        QTRY_VERIFY((note = shownNote()));
        QCOMPARE(findItem(note, "progressNoteText")->property("text").toString(), ProgressFile::kDamagedNote);
        // The note takes its own room: the page starts below it, never under it.
        QQuickItem *page = qvariant_cast<QQuickItem *>(app->property("stack").value<QObject *>()->property("currentItem"));
        QVERIFY(page);
        QTRY_VERIFY(page->mapToScene(QPointF(0, 0)).y() >= note->mapToScene(QPointF(0, note->height())).y());
        // The page has to shrink, not slide down: with a note 40 high in a window of 600 it would
        // run from 40 to 600.
        QTRY_COMPARE(page->mapToScene(QPointF(0, page->height())).y(), window->contentItem()->height());

        progress.dismissNote();
        QTRY_VERIFY(!shownNote());
        // No route was taken since, so this is the same page item, growing back to the full
        // window.
        QTRY_COMPARE(page->mapToScene(QPointF(0, 0)).y(), 0.0);
        QTRY_COMPARE(page->height(), window->contentItem()->height());
        // Ends the service's work in the temporary folder before the folder is removed at the end
        // of the scope.
        progress.shutdown();
    }
};

// Creates the application object before initTestCase runs, so fonts and windows have one. The moc
// include is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AppTest)
#include "tst_app.moc"
