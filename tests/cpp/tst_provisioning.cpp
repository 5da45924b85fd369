// Where the database file lies on each platform, the copy on mobile
// platforms, and how the one lazy opening behaves.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using Os = PlatformService::Os;

namespace {
// A bundle holding the fixture database as its asset.
QString makeAssetRoot(const QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("bundle/assets"));
    writeFixtureDb(dir.filePath("bundle/assets/KavrelinTrainerDB.db"),
                   {{"א", "1", "אלף", "Rind", "A", "Aleph", "Luft", "b1"}}, {{1, 1}});
    return dir.filePath("bundle");
}

QStringList zahlOfOctave1(KavrelinDB &db)
{
    return TestSupport::await(db.fetchOctaveFromAlephbet(db.alephbet().zahl(), 1));
}
} // namespace

class ProvisioningTest : public QObject
{
    Q_OBJECT

private slots:
    void mobilePlatformsCopyOnceThenOpen_data()
    {
        QTest::addColumn<Os>("os");
        QTest::newRow("android") << Os::Android;
        QTest::newRow("ios") << Os::IOS;
        QTest::newRow("macos follows the mobile rule") << Os::MacOS;
    }
    void mobilePlatformsCopyOnceThenOpen()
    {
        QFETCH(Os, os);
        PlatformScope platform;
        QTemporaryDir dir;
        platform->setOs(os);
        platform->setAssetRoot(makeAssetRoot(dir));
        platform->setDocumentsDir(dir.filePath("docs/nested"));

        {
            LogCapture log;
            KavrelinDB first(openConnection());
            QCOMPARE(zahlOfOctave1(first), QStringList{"1"});
            QVERIFY(log.contains(QStringLiteral("Creating new copy of database from asset")));
            QVERIFY(!log.contains(QStringLiteral("Opening existing database")));
            QCOMPARE(platform->assetLoads(), 1);
        }
        QVERIFY(QFile::exists(dir.filePath("docs/nested/KavrelinTrainerDB.db")));

        LogCapture log;
        KavrelinDB second(openConnection());
        QCOMPARE(zahlOfOctave1(second), QStringList{"1"});
        QVERIFY(log.contains(QStringLiteral("Opening existing database")));
        QCOMPARE(platform->assetLoads(), 1);
    }

    void desktopUsesTheInstalledFileInPlace_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("folder");
        QTest::newRow("linux") << Os::Linux << "/opt/kt/data/kavrelin/assets";
        QTest::newRow("windows") << Os::Windows << "C:\\kt\\data\\kavrelin\\assets";
    }
    void desktopUsesTheInstalledFileInPlace()
    {
        QFETCH(Os, os);
        QFETCH(QString, folder);
        PlatformScope platform;
        platform->setOs(os);
        platform->setExecutableDir(os == Os::Windows ? QStringLiteral("C:\\kt") : QStringLiteral("/opt/kt"));
        QCOMPARE(platform->desktopAssetFolder(), folder);
    }

    void desktopOpensInstalledFileReadOnly()
    {
        PlatformScope platform;
        QTemporaryDir dir;
        platform->setOs(Os::Linux);
        platform->setExecutableDir(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("data/kavrelin/assets"));
        const QString path = dir.filePath("data/kavrelin/assets/KavrelinTrainerDB.db");
        writeFixtureDb(path, {{"א", "1", "אלף", "Rind", "A", "Aleph", "Luft", "b1"}}, {{1, 1}});
        QFile::setPermissions(path, QFileDevice::ReadOwner);

        LogCapture log;
        KavrelinDB db(openConnection());
        QCOMPARE(zahlOfOctave1(db), QStringList{"1"});
        QVERIFY(log.contains(QStringLiteral("Opening DB in assets folder of app on Desktop")));
        QCOMPARE(platform->assetLoads(), 0);
    }

    void desktopMissingFileFailsWithoutCreatingOne()
    {
        PlatformScope platform;
        QTemporaryDir dir;
        platform->setOs(Os::Linux);
        platform->setExecutableDir(dir.path());
        KavrelinDB db(openConnection());
        const QString error = errorOf(db.fetchDbColumn(&db.alephbet(), db.alephbet().zahl()));
        QVERIFY2(error.contains(dir.filePath("data/kavrelin/assets/KavrelinTrainerDB.db")), qPrintable(error));
        QVERIFY(!QFile::exists(dir.filePath("data/kavrelin/assets/KavrelinTrainerDB.db")));
    }

    void failedProvisioningReachesEveryLaterQuery_data()
    {
        QTest::addColumn<bool>("withDocumentsDir");
        QTest::addColumn<QString>("message");
        QTest::newRow("asset missing") << true << "Asset fehlt";
        QTest::newRow("no documents folder") << false << "Dokumentenordner";
    }
    void failedProvisioningReachesEveryLaterQuery()
    {
        QFETCH(bool, withDocumentsDir);
        QFETCH(QString, message);
        PlatformScope platform;
        QTemporaryDir dir;
        platform->setOs(Os::Android);
        platform->setAssetRoot(dir.filePath("empty-bundle"));
        platform->setDocumentsDir(withDocumentsDir ? dir.filePath("docs") : QStringLiteral(""));
        KavrelinDB db(openConnection());
        for (int attempt = 0; attempt < 3; ++attempt)
            QVERIFY(errorOf(db.fetchOctaveFromAlephbet(db.alephbet().zahl(), 1)).contains(message));
        QCOMPARE(db.connection().openingsStarted(), 1);
        QVERIFY(!QFile::exists(dir.filePath("docs/KavrelinTrainerDB.db")));
    }

    void concurrentFirstQueriesShareOneOpening()
    {
        PlatformScope platform;
        QTemporaryDir dir;
        platform->setOs(Os::Android);
        platform->setAssetRoot(makeAssetRoot(dir));
        platform->setDocumentsDir(dir.filePath("docs"));
        KavrelinDB db(openConnection());
        auto first = db.fetchOctaveFromAlephbet(db.alephbet().zahl(), 1);
        auto second = db.fetchDbColumn(&db.alephbet(), db.alephbet().name());
        QVERIFY(!db.connection().isAvailable());
        QCOMPARE(TestSupport::await(std::move(first)), QStringList{"1"});
        QCOMPARE(TestSupport::await(std::move(second)), QStringList{"Aleph"});
        QCOMPARE(db.connection().openingsStarted(), 1);
        QCOMPARE(platform->assetLoads(), 1);
    }
};

QTEST_GUILESS_MAIN(ProvisioningTest)
#include "tst_provisioning.moc"
