#include "traininglevelsoverviewstate.h"

#include "coursecatalogue.h"
#include "log.h"
#include "overviewlevel.h"
#include "palette.h"
#include "platformservice.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <chrono>
#include <stdexcept>

namespace {

using Os = PlatformService::Os;

std::runtime_error failure(const QString &message)
{
    return std::runtime_error(message.toStdString());
}

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

TrainingLevelsOverviewState::TrainingLevelsOverviewState(QObject *parent)
    : QObject(parent)
{
}

bool TrainingLevelsOverviewState::showsLoadingView() const
{
    return PlatformService::instance().os() == Os::Android && !m_filesCopied && m_provisionFailure.isEmpty();
}

QVariantList TrainingLevelsOverviewState::levels()
{
    QVariantList list;
    for (const CourseCatalogue::Level &level : CourseCatalogue::levels())
        list << QVariant::fromValue(OverviewLevel{
            level.number, level.label, QColor::fromRgba(level.color), level.route, level.description});
    return list;
}

QString TrainingLevelsOverviewState::octavesInWords()
{
    using namespace CourseCatalogue;
    QStringList octaves;
    for (int octave = 0; octave < octaveCount; ++octave) {
        // Each octave starts with the last letter of the one before.
        const int first = octave * (lettersPerOctave - 1);
        QStringList letterWords;
        for (int at = first; at < first + lettersPerOctave && at < letters().size(); ++at)
            letterWords << letters().at(at).germanName + QLatin1Char(' ') + QString::number(letters().at(at).value);
        octaves << QStringLiteral("%1. Oktave: %2.").arg(octave + 1).arg(letterWords.join(QStringLiteral(", ")));
    }
    return QStringLiteral("Die drei Oktaven. ") + octaves.join(QLatin1Char(' '))
        + QStringLiteral(" Jede neue Oktave beginnt mit dem letzten Buchstaben der vorigen.");
}

OverviewLevel TrainingLevelsOverviewState::modesEntry()
{
    return {0, QStringLiteral("Training/Prüfung"), QColor::fromRgba(palette::modesButton), QStringLiteral("/levelmenu"), {}};
}

void TrainingLevelsOverviewState::componentComplete()
{
    provideDocuments();
}

QCoro::Task<> TrainingLevelsOverviewState::provideDocuments()
{
    QPointer<TrainingLevelsOverviewState> self(this);
    QString failed;
    try {
        co_await initPlatformState();
    } catch (const std::exception &e) {
        failed = errorText(e);
    }
    if (!self || failed.isEmpty())
        co_return;
    // Without this the page would keep its loading view for good.
    logLine(lcDocuments(), QStringLiteral("Providing the course documents failed: ") + failed);
    m_provisionFailure = QStringLiteral("Die Kursunterlagen konnten nicht bereitgestellt werden: ") + failed;
    emit provisionChanged();
}

QCoro::Task<> TrainingLevelsOverviewState::initPlatformState()
{
    const PlatformService &platform = PlatformService::instance();
    if (platform.os() != Os::Android)
        co_return;
    const std::optional<int> sdk = platform.androidSdkLevel();
    if (sdk) {
        m_androidSDKversion = *sdk;
        emit androidSDKversionChanged();
    }
    logLine(lcDocuments(), QStringLiteral("SDK: ") + (sdk ? QString::number(*sdk) : QStringLiteral("null")));
    logLine(lcDocuments(), QStringLiteral("androidSDKversion: ") + QString::number(m_androidSDKversion));
    co_await copyFiles();
}

QCoro::Task<> TrainingLevelsOverviewState::copyFiles()
{
    if (PlatformService::instance().os() != Os::Android)
        co_return;
    QPointer<TrainingLevelsOverviewState> self(this);
    co_await copyAssetFileToAppDocsFolder(manualFileName());
    if (!self)
        co_return;
    co_await copyAssetFileToAppDocsFolder(overviewTableFileName());
    if (!self)
        co_return;
    m_filesCopied = true;
    emit filesCopiedChanged();
    emit provisionChanged();
}

QCoro::Task<> TrainingLevelsOverviewState::copyAssetFileToAppDocsFolder(QString fileName)
{
    // Lets the loading view show before the copy takes the thread.
    QPointer<TrainingLevelsOverviewState> self(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self)
        co_return;
    const QString path = getFileSDKdependent(fileName);
    const QString folder = QFileInfo(path).path();
    if (QFileInfo::exists(path)) {
        logLine(lcDocuments(), QStringLiteral("File ") + fileName + QStringLiteral(" already exists in folder ") + folder
            + QStringLiteral("."));
        co_return;
    }
    logLine(lcDocuments(), QStringLiteral("Copying file ") + fileName + QStringLiteral(" to ") + folder);
    const QByteArray bytes = PlatformService::instance().loadAsset(QStringLiteral("assets/") + fileName);
    // NewOnly does not create missing folders, and a fresh install may not
    // have its documents folder yet.
    if (!QDir().mkpath(folder))
        throw failure(QStringLiteral("Ordner %1 konnte nicht angelegt werden").arg(folder));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw failure(QStringLiteral("%1 konnte nicht angelegt werden (%2)").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        // A half-written copy would count as present at the next opening.
        file.remove();
        throw failure(QStringLiteral("%1 konnte nicht geschrieben werden (%2)").arg(path, reason));
    }
}

QString TrainingLevelsOverviewState::getFileSDKdependent(const QString &fileName) const
{
    const PlatformService &platform = PlatformService::instance();
    // iOS and macOS have no external storage; their documents live with
    // the app like on newer Android versions.
    const bool appleDevice = platform.os() == Os::IOS || platform.os() == Os::MacOS;
    const bool documentsFolder = m_androidSDKversion >= 24 || appleDevice;
    const QString folder = documentsFolder ? platform.documentsDir() : platform.externalStorageDir();
    if (folder.isEmpty())
        throw failure(documentsFolder ? QStringLiteral("Kein Dokumentenordner verfügbar")
                                      : QStringLiteral("Kein externer Speicher verfügbar"));
    return platform.joinPath({folder, fileName});
}

QCoro::Task<> TrainingLevelsOverviewState::openPDF(QString fileName)
{
    QPointer<TrainingLevelsOverviewState> self(this);
    PlatformService &platform = PlatformService::instance();
    const QString path = getFileSDKdependent(fileName);
    logLine(lcDocuments(), path);
    if (!QFileInfo::exists(path)) {
        // Only Android provides the documents when the overview opens.
        if (platform.os() != Os::IOS && platform.os() != Os::MacOS)
            co_return;
        co_await copyAssetFileToAppDocsFolder(fileName);
        if (!self)
            co_return;
    }
    const QString message = platform.openFile(path, QStringLiteral("application/pdf"), QStringLiteral("com.adobe.pdf"));
    if (message != QStringLiteral("done"))
        showOpenResultDialog(message);
    logLine(lcDocuments(), QStringLiteral("OpenResult: ") + message);
}

void TrainingLevelsOverviewState::openPDFdocExternalWindows(const QString &fileName)
{
    PlatformService &platform = PlatformService::instance();
    const QString folder = platform.desktopAssetFolder();
    const QString path = platform.joinPath({folder, fileName});
    QString message;
    if (!QFileInfo::exists(path)) {
        message = QStringLiteral("Datei nicht gefunden: %1").arg(path);
    } else if (platform.os() == Os::Windows) {
        // The shell's "start" opens it in its own folder, by bare file name.
        message = platform.openFile(path, QStringLiteral("application/pdf"), QStringLiteral("com.adobe.pdf"));
    } else {
        message = platform.startDetached({QStringLiteral("xdg-open"), {path}, folder})
            ? QStringLiteral("done")
            : QStringLiteral("Kein Programm zum Anzeigen von PDF-Dateien gefunden (xdg-open fehlt).");
    }
    if (message != QStringLiteral("done"))
        showOpenResultDialog(message);
    logLine(lcDocuments(), QStringLiteral("OpenResult: ") + message);
}

void TrainingLevelsOverviewState::showOpenResultDialog(const QString &message)
{
    m_openResultMessage = message;
    m_openResultDialogVisible = true;
    emit openResultChanged();
}

void TrainingLevelsOverviewState::closeOpenResultDialog()
{
    if (!m_openResultDialogVisible)
        return;
    m_openResultDialogVisible = false;
    emit openResultChanged();
}

void TrainingLevelsOverviewState::openDocument(const QString &fileName)
{
    if (PlatformService::instance().isDesktop())
        openPDFdocExternalWindows(fileName);
    else
        openPDFLogged(fileName);
}

QCoro::Task<> TrainingLevelsOverviewState::openPDFLogged(QString fileName)
{
    try {
        co_await openPDF(fileName);
    } catch (const std::exception &e) {
        logLine(lcDocuments(), QStringLiteral("openPDF ") + fileName + QStringLiteral(" failed: ") + errorText(e));
    }
}
