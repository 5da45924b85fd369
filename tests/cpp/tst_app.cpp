// Start-up: window title per platform, "/" first, no database work yet.
#include "app.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using Os = PlatformService::Os;

class AppTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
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
        replaceGDBForTesting(dbOnFile(dir.filePath("never-opened.db")));

        QQmlApplicationEngine engine;
        App::prepareEngine(engine);
        engine.load(App::mainUrl());
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->title(), title);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);

        QObject *current = nullptr;
        for (QObject *object : window->findChildren<QObject *>()) {
            if (object->inherits("QQuickStackView")) {
                current = object->property("currentItem").value<QObject *>();
                QCOMPARE(object->property("depth").toInt(), 1);
            }
        }
        QVERIFY(current);
        QVERIFY2(QString::fromLatin1(current->metaObject()->className()).startsWith("WelcomeScreen"),
                 current->metaObject()->className());
        QCOMPARE(gDB().connection().openingsStarted(), 0);
        QVERIFY(!QFile::exists(dir.filePath("never-opened.db")));
        replaceGDBForTesting(nullptr);
    }
};

QTEST_MAIN(AppTest)
#include "tst_app.moc"
