// Where the course documents are provided and how they are opened on each
// platform, with the platform's folders on temporary directories and its
// file opener and program starter replaced by recorders.
#include "platformservice.h"
#include "testsupport.h"
#include "traininglevelsoverviewstate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <optional>

using Os = PlatformService::Os;

namespace {

using TestSupport::readFile;

const QString kManual = QStringLiteral("Kavrelin-Lernsoftware-Anleitung.pdf");
const QString kTable = QStringLiteral("Kavrelin-Lernsoftware-Uebersichtstabelle.pdf");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The text of a shipped document as pdftotext reads it, on one line: the
// sentences of a paragraph break wherever the page set them.
QString documentText(const QString &name)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral(KAVRELIN_SOURCE_DIR "/assets/") + name,
            QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    text.remove(QChar(0x200E)).remove(QChar(0x200F));
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

} // namespace

class TstDocuments : public QObject
{
    Q_OBJECT

    std::optional<TestSupport::PlatformScope> m_platform;
    std::optional<QTemporaryDir> m_documents;
    std::optional<QTemporaryDir> m_external;
    std::optional<QTemporaryDir> m_program;
    QList<PlatformService::OpenRequest> m_opened;
    QList<PlatformService::ShellCommand> m_started;
    QString m_openAnswer;
    bool m_commandStarts = true;

    // A platform whose folders are empty temporary directories.
    void usePlatform(Os os, std::optional<int> sdk = std::nullopt)
    {
        (*m_platform)->reset();
        (*m_platform)->setOs(os);
        (*m_platform)->setAndroidSdkLevel(sdk);
        (*m_platform)->setDocumentsDir(m_documents->path());
        (*m_platform)->setExternalStorageDir(m_external->path());
        (*m_platform)->setExecutableDir(m_program->path());
        (*m_platform)->setFileOpener([this](const PlatformService::OpenRequest &request) {
            m_opened << request;
            return m_openAnswer;
        });
        (*m_platform)->setCommandStarter([this](const PlatformService::ShellCommand &command) {
            m_started << command;
            return m_commandStarts;
        });
    }

private slots:
    void init()
    {
        m_platform.emplace();
        m_documents.emplace();
        m_external.emplace();
        m_program.emplace();
        m_opened.clear();
        m_started.clear();
        m_openAnswer = QStringLiteral("done");
        m_commandStarts = true;
    }
    void cleanup()
    {
        // A Windows-style asset folder is one oddly named folder beside the program's.
        const QString folder = PlatformService::instance().desktopAssetFolder();
        if (folder.contains(QLatin1Char('\\')))
            QDir(folder).removeRecursively();
        m_platform.reset();
    }

    void androidCopiesIntoTheFolderOfItsSdkLevel_data()
    {
        QTest::addColumn<std::optional<int>>("sdk");
        QTest::addColumn<bool>("intoDocuments");
        QTest::addColumn<QString>("sdkLog");
        QTest::addColumn<int>("storedLevel");
        QTest::newRow("SDK 23") << std::optional<int>(23) << false << "SDK: 23" << 23;
        QTest::newRow("SDK 24") << std::optional<int>(24) << true << "SDK: 24" << 24;
        QTest::newRow("no SDK level") << std::optional<int>() << false << "SDK: null" << 0;
    }
    void androidCopiesIntoTheFolderOfItsSdkLevel()
    {
        QFETCH(std::optional<int>, sdk);
        QFETCH(bool, intoDocuments);
        QFETCH(QString, sdkLog);
        QFETCH(int, storedLevel);
        usePlatform(Os::Android, sdk);
        const QString folder = intoDocuments ? m_documents->path() : m_external->path();
        const QString other = intoDocuments ? m_external->path() : m_documents->path();

        TestSupport::LogCapture log;
        TrainingLevelsOverviewState state;
        QVERIFY(state.showsLoadingView());
        TestSupport::await(state.initPlatformState());

        const QStringList expectedLog = {sdkLog, QStringLiteral("androidSDKversion: %1").arg(storedLevel),
                                         "Copying file " + kManual + " to " + folder,
                                         "Copying file " + kTable + " to " + folder};
        QCOMPARE(log.lines(), expectedLog);

        QCOMPARE(state.androidSDKversion(), storedLevel);
        QVERIFY(state.filesCopied());
        QVERIFY(!state.showsLoadingView());
        for (const QString &name : {kManual, kTable}) {
            const QByteArray shipped = PlatformService::instance().loadAsset("assets/" + name);
            QVERIFY(shipped.startsWith("%PDF"));
            QCOMPARE(readFile(folder + "/" + name), shipped);
        }
        QVERIFY(QDir(other).isEmpty());
    }

    void laterOpeningsKeepWhatIsThere()
    {
        usePlatform(Os::Android, 30);
        writeFile(m_documents->filePath(kManual), "an older manual");

        TestSupport::LogCapture log;
        TrainingLevelsOverviewState first;
        TestSupport::await(first.initPlatformState());
        QCOMPARE(readFile(m_documents->filePath(kManual)), QByteArray("an older manual"));
        QVERIFY(log.lines().contains("File " + kManual + " already exists in folder " + m_documents->path() + "."));
        QVERIFY(log.lines().contains("Copying file " + kTable + " to " + m_documents->path()));

        // The next opening copies nothing.
        const int loads = TestSupport::fakePlatform().assetLoads();
        TrainingLevelsOverviewState second;
        TestSupport::await(second.initPlatformState());
        QVERIFY(second.filesCopied());
        QCOMPARE(TestSupport::fakePlatform().assetLoads(), loads);
        QCOMPARE(log.lines().mid(log.lines().size() - 2),
                 (QStringList{"File " + kManual + " already exists in folder " + m_documents->path() + ".",
                              "File " + kTable + " already exists in folder " + m_documents->path() + "."}));
    }

    void failedProvisionShowsTheOverviewWithAMessage()
    {
        usePlatform(Os::Android, 23);
        (*m_platform)->setExternalStorageDir(QString());
        TestSupport::LogCapture log;
        TrainingLevelsOverviewState state;
        state.componentComplete();
        QVERIFY(state.showsLoadingView());
        QTRY_VERIFY(!state.provisionFailure().isEmpty());
        QVERIFY(state.provisionFailure().contains("Kein externer Speicher verfügbar"));
        QVERIFY(!state.filesCopied());
        QVERIFY(!state.showsLoadingView());
    }

    void desktopOpensTheShippedFileWithoutShell_data()
    {
        QTest::addColumn<Os>("os");
        QTest::newRow("Linux") << Os::Linux;
        QTest::newRow("Windows") << Os::Windows;
    }
    void desktopOpensTheShippedFileWithoutShell()
    {
        QFETCH(Os, os);
        usePlatform(os);
        const QString folder = PlatformService::instance().desktopAssetFolder();
        const QString path = PlatformService::instance().joinPath({folder, kManual});
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        TrainingLevelsOverviewState state;
        state.componentComplete();
        QVERIFY(!state.showsLoadingView());
        state.openDocument(kManual);

        QVERIFY(path.endsWith((os == Os::Windows ? "\\" : "/") + kManual));
        if (os == Os::Linux) {
            QCOMPARE(m_started.size(), 1);
            QCOMPARE(m_started.first().program, "xdg-open");
            QCOMPARE(m_started.first().arguments, QStringList{path});
            QCOMPARE(m_started.first().workingDirectory, folder);
            QVERIFY(m_opened.isEmpty());
        } else {
            QVERIFY(m_started.isEmpty());
            QCOMPARE(m_opened.size(), 1);
            QCOMPARE(m_opened.first().path, path);
            QCOMPARE(m_opened.first().mimeType, "application/pdf");
        }
        // Nothing is ever copied on the desktop.
        QVERIFY(QDir(m_documents->path()).isEmpty() && QDir(m_external->path()).isEmpty());
        QVERIFY(!state.openResultDialogVisible());
    }

    // A document link that cannot work says why, on screen and in the log.
    void desktopFailureShowsTheDialog_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("message");
        QTest::newRow("Linux, PDF missing") << Os::Linux << false << "Datei nicht gefunden: ";
        QTest::newRow("Linux, xdg-open missing") << Os::Linux << true << "Kein Programm zum Anzeigen von PDF-Dateien gefunden";
        QTest::newRow("Windows, PDF missing") << Os::Windows << false << "Datei nicht gefunden: ";
        QTest::newRow("Windows, no viewer") << Os::Windows << true << "Keine App";
    }
    void desktopFailureShowsTheDialog()
    {
        QFETCH(Os, os);
        QFETCH(bool, fileThere);
        QFETCH(QString, message);
        usePlatform(os);
        m_commandStarts = false;
        m_openAnswer = QStringLiteral("Keine App gefunden.");
        const QString folder = PlatformService::instance().desktopAssetFolder();
        if (fileThere) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile(PlatformService::instance().joinPath({folder, kManual})).open(QIODevice::WriteOnly));
        }
        TrainingLevelsOverviewState state;
        state.componentComplete();
        TestSupport::LogCapture log;
        state.openDocument(kManual);
        QVERIFY(state.openResultDialogVisible());
        QVERIFY2(state.openResultMessage().startsWith(message), qPrintable(state.openResultMessage()));
        QVERIFY(log.contains(QStringLiteral("OpenResult: ") + state.openResultMessage()));
        // A missing file is never handed to a viewer.
        QCOMPARE(m_started.size() + m_opened.size(), fileThere ? 1 : 0);
    }

    void androidOpensTheProvidedFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("viewer found") << "done" << false;
        QTest::newRow("no viewer") << "No APP found to open this file." << true;
    }
    void androidOpensTheProvidedFile()
    {
        QFETCH(QString, answer);
        QFETCH(bool, dialog);
        usePlatform(Os::Android, 24);
        m_openAnswer = answer;
        TestSupport::LogCapture log;
        TrainingLevelsOverviewState state;
        TestSupport::await(state.initPlatformState());

        const QString path = m_documents->filePath(kTable);
        const qsizetype before = log.lines().size();
        TestSupport::await(state.openPDF(kTable));
        QCOMPARE(log.lines().mid(before), (QStringList{path, "OpenResult: " + answer}));
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().path, path);
        QCOMPARE(m_opened.first().mimeType, "application/pdf");
        QCOMPARE(m_opened.first().uti, "com.adobe.pdf");
        QVERIFY(m_started.isEmpty());
        QCOMPARE(state.openResultDialogVisible(), dialog);
        if (dialog) {
            QCOMPARE(state.openResultMessage(), answer);
            state.closeOpenResultDialog();
            QVERIFY(!state.openResultDialogVisible());
        }
    }

    void androidMissingFileIsIgnored()
    {
        usePlatform(Os::Android, 24);
        TrainingLevelsOverviewState state;
        TestSupport::await(state.initPlatformState());
        QVERIFY(QFile::remove(m_documents->filePath(kManual)));
        m_opened.clear();
        TestSupport::LogCapture log;
        TestSupport::await(state.openPDF(kManual));
        QCOMPARE(log.lines(), QStringList{m_documents->filePath(kManual)});
        QVERIFY(m_opened.isEmpty());
        QVERIFY(!state.openResultDialogVisible());
    }

    void applePlatformsProvideOnTheFirstTap_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("folder");
        QTest::newRow("macOS") << Os::MacOS << "";
        QTest::newRow("iOS") << Os::IOS << "";
        // A fresh install whose documents folder does not exist yet.
        QTest::newRow("macOS, no folder yet") << Os::MacOS << "Library/Documents";
        QTest::newRow("iOS, no folder yet") << Os::IOS << "Documents";
    }
    void applePlatformsProvideOnTheFirstTap()
    {
        QFETCH(Os, os);
        QFETCH(QString, folder);
        usePlatform(os);
        const QString documents = folder.isEmpty() ? m_documents->path() : m_documents->filePath(folder);
        (*m_platform)->setDocumentsDir(documents);
        TrainingLevelsOverviewState state;
        state.componentComplete();
        QVERIFY(!state.showsLoadingView());
        QVERIFY(QDir(m_documents->path()).isEmpty());

        TestSupport::LogCapture log;
        state.openDocument(kManual);
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().path, documents + "/" + kManual);
        QCOMPARE(readFile(documents + "/" + kManual), PlatformService::instance().loadAsset("assets/" + kManual));
        QVERIFY(m_started.isEmpty());
    }

    // The documents once described an app that kept nothing and misstated
    // the chip rule; none of that may come back, and every place of today's
    // app is described.
    void documentsTellWhatTheAppDoes_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("present");
        const QStringList bothDocuments = {kManual, kTable};
        const QStringList falsePhrases = {
            QStringLiteral("Die App merkt sich nichts"),
            QStringLiteral("Nichts wird gespeichert"),
            QStringLiteral("Auch hier wird nichts gespeichert"),
            QStringLiteral("Jede Übung beginnt frisch"),
            QStringLiteral("nimmt dafür den lateinischen Buchstaben, der vom hebräischen abstammt, damit"),
            QStringLiteral("nur im Puzzle"),
            QStringLiteral("Du übst sie im Puzzle (Level 4)"),
            // One term for the final forms; the database's marker is no meaning.
            QStringLiteral("Endzeichen"),
            QStringLiteral("Endbuchstabe"),
            QStringLiteral("bis Du 48 von 48 schaffst"),
        };
        for (const QString &document : bothDocuments)
            for (const QString &phrase : falsePhrases)
                QTest::addRow("%s lacks \"%s\"", qPrintable(document.section(QLatin1Char('-'), 2)), qPrintable(phrase))
                    << document << phrase << false;
        const QStringList manualPlaces = {QStringLiteral("Training/Prüfung"), QStringLiteral("3er Oktaven"),
            QStringLiteral("Zettelkasten"), QStringLiteral("fünf Fächern"), QStringLiteral("nach 16 Tagen"),
            QStringLiteral("Die Prüfung"), QStringLiteral("Der Lernstand"), QStringLiteral("Die Optionen"),
            QStringLiteral("Heute üben"), QStringLiteral("Deine Fehler"), QStringLiteral("von rechts nach links"),
            QStringLiteral("Mütter"), QStringLiteral("Doppelte"), QStringLiteral("Einfache"),
            QStringLiteral("warum dieser Chip")};
        for (const QString &phrase : manualPlaces)
            QTest::addRow("manual has \"%s\"", qPrintable(phrase)) << kManual << phrase << true;
        for (const QString &phrase : {QStringLiteral("Endformen"), QStringLiteral("warum dieser Chip"),
                 QStringLiteral("End-Kaf")})
            QTest::addRow("table has \"%s\"", qPrintable(phrase)) << kTable << phrase << true;
    }
    void documentsTellWhatTheAppDoes()
    {
        QFETCH(QString, document);
        QFETCH(QString, phrase);
        QFETCH(bool, present);
        const QString text = documentText(document);
        QVERIFY2(text.size() > 1000, "pdftotext (poppler-utils) found no text");
        QVERIFY2(text.contains(phrase, Qt::CaseInsensitive) == present,
            qPrintable(QStringLiteral("%1 %2 \"%3\"").arg(document, present ? "lacks" : "still says", phrase)));
    }
};

QTEST_GUILESS_MAIN(TstDocuments)
#include "tst_documents.moc"
