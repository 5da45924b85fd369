// Every picture, font and document the app refers to is really there, and
// the overview table says what the database says.
#include "app.h"
#include "blackboardpicture.h"
#include "coursecatalogue.h"
#include "testsupport.h"
#include "welcomecontent.h"

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// Picture keys the QML files name directly ("assets/pics/...").
QStringList picturesNamedInQml()
{
    static const QRegularExpression reference(QStringLiteral("assetUrl\\(\"(assets/[^\"]+)\"\\)"));
    QStringList keys;
    QDirIterator files(QStringLiteral(KAVRELIN_SOURCE_DIR "/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : reference.globalMatch(text))
            keys << match.captured(1);
    }
    keys.removeDuplicates();
    return keys;
}

QString withoutBidiMarks(QString text)
{
    static const QRegularExpression marks(QStringLiteral("[\u200e\u200f\u202a-\u202e]"));
    return text.remove(marks);
}

} // namespace

class AssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyReferencedPictureIsBundled()
    {
        QStringList keys = picturesNamedInQml();
        QVERIFY2(keys.size() >= 7, qPrintable(keys.join(", ")));
        keys << BlackboardPicture::assetKey();
        for (const QString &card : WelcomeContent::cardImages()) {
            keys << WelcomeContent::picturePath(card);
            const QImage small(QStringLiteral(":/") + WelcomeContent::stripPicturePath(card));
            QCOMPARE(small.size(), QSize(WelcomeContent::stripPictureSide(), WelcomeContent::stripPictureSide()));
        }
        for (int right : {48, 46, 42, 30})
            keys << CourseCatalogue::feedbackPicture(right);
        for (const QString &key : keys) {
            const QImage picture(QStringLiteral(":/") + key);
            QVERIFY2(!picture.isNull(), qPrintable(key));
        }
    }

    void desktopFolderHoldsDatabaseAndDocuments()
    {
        const QString folder = QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/");
        QVERIFY(QFile::exists(TestSupport::builtDatabasePath()));
        for (const char *name : {"Kavrelin-Lernsoftware-Anleitung.pdf", "Kavrelin-Lernsoftware-Uebersichtstabelle.pdf"}) {
            QFile document(folder + QString::fromLatin1(name));
            QVERIFY2(document.open(QIODevice::ReadOnly), name);
            QVERIFY(document.read(5) == "%PDF-");
            // Android copies them from the bundle.
            QVERIFY(QFile::exists(QStringLiteral(":/assets/") + QString::fromLatin1(name)));
        }
        QVERIFY(QFile::exists(QStringLiteral(":/assets/KavrelinTrainerDB.db")));
    }

    void fontsAnswerToTheNamesQmlUses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("Ezra") << "Ezra" << "Ezra SIL";
        QTest::newRow("CoolCrayon") << "CoolCrayon" << "Cabin Sketch";
    }
    void fontsAnswerToTheNamesQmlUses()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        // As the program does: added on a worker, mapped on this thread.
        App::startLoadingFonts();
        App::loadFonts();
        QCOMPARE(QFontInfo(QFont(name)).family(), family);
    }

    // Each letter's row in the table carries all its aspects and its
    // octaves, in database order, and nothing else is listed.
    void overviewTableListsTheDatabase()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"),
                                  QStringLiteral(KAVRELIN_BUILD_DIR
                                                 "/data/kavrelin/assets/Kavrelin-Lernsoftware-Uebersichtstabelle.pdf"),
                                  QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        const QStringList lines = withoutBidiMarks(QString::fromUtf8(process.readAllStandardOutput())).split('\n');
        QStringList rowLines;
        // A tall letter placed lower in its cell can push the rest of the
        // row onto the next text line, leaving the number alone.
        static const QRegularExpression numberedRow(QStringLiteral("^\\s*(\\d+)(\\s+\\S|\\s*$)"));
        // A row starts with the next running number; long cells wrap onto
        // the lines below (and the octave figures after the table land in
        // the last row, which does no harm here).
        for (const QString &line : lines) {
            const QRegularExpressionMatch start = numberedRow.match(line);
            if (start.hasMatch() && start.captured(1).toInt() == rowLines.size() + 1)
                rowLines << line.simplified();
            else if (!rowLines.isEmpty())
                rowLines.last() += QLatin1Char(' ') + line.simplified();
        }

        SQLite::Database db(TestSupport::builtDatabasePath().toStdString());
        SQLite::Statement letters(db, "SELECT id, hebrbuchstabe, latbuchstabe, zahl, schreibweise, bedeutung, name, "
                                      "symbolikrot, symbolikblau FROM alephbet ORDER BY id");
        int row = 0;
        while (letters.executeStep()) {
            QVERIFY2(row < rowLines.size(), "the table has fewer rows than the database");
            const QString line = rowLines.at(row);
            QVERIFY2(line.startsWith(QString::number(letters.getColumn(0).getInt()) + QLatin1Char(' ')),
                     qPrintable(line));
            for (int column = 1; column < letters.getColumnCount(); ++column) {
                const QString aspect = QString::fromUtf8(letters.getColumn(column).getText());
                if (aspect == QStringLiteral("Endzeichen")) {
                    // A final form's meaning and name are its base letter's; the
                    // table never prints the database's marker.
                    QVERIFY2(!line.contains(aspect) && line.contains(QStringLiteral("End-")), qPrintable(line));
                    continue;
                }
                QVERIFY2(line.contains(aspect), qPrintable(aspect + QStringLiteral(" missing in: ") + line));
            }
            ++row;
        }
        QCOMPARE(row, 27);
        QCOMPARE(rowLines.size(), row);
    }
};

QTEST_MAIN(AssetsTest)
#include "tst_assets.moc"
