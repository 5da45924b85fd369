#include "platformservice.h"

#include "rendererchoice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace {
PlatformService::Os hostOs()
{
#if defined(Q_OS_WIN)
    return PlatformService::Os::Windows;
#elif defined(Q_OS_ANDROID)
    return PlatformService::Os::Android;
#elif defined(Q_OS_IOS)
    return PlatformService::Os::IOS;
#elif defined(Q_OS_MACOS)
    return PlatformService::Os::MacOS;
#else
    return PlatformService::Os::Linux;
#endif
}
} // namespace

PlatformService::PlatformService()
    : m_os(hostOs())
{
}

PlatformService &PlatformService::instance()
{
    static auto *service = new PlatformService;
    return *service;
}

PlatformService *PlatformService::create(QQmlEngine *, QJSEngine *)
{
    auto *service = &instance();
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

void PlatformService::setOs(Os os)
{
    if (m_os == os)
        return;
    m_os = os;
    emit platformChanged();
}

QString PlatformService::platformName() const
{
    switch (m_os) {
    case Os::Windows: return QStringLiteral("windows");
    case Os::Linux: return QStringLiteral("linux");
    case Os::Android: return QStringLiteral("android");
    case Os::IOS: return QStringLiteral("ios");
    case Os::MacOS: return QStringLiteral("macos");
    }
    return {};
}

QString PlatformService::joinPath(const QStringList &parts) const
{
    QString joined;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        if (!joined.isEmpty() && !joined.endsWith(pathSeparator()))
            joined += pathSeparator();
        joined += part;
    }
    return joined;
}

QString PlatformService::executableDir() const
{
    if (!m_executableDir.isEmpty())
        return m_executableDir;
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return QFileInfo(exe).absolutePath();
}

QString PlatformService::desktopAssetFolder() const
{
    return joinPath({executableDir(), QStringLiteral("data"), assetBundleName(), QStringLiteral("assets")});
}

QString PlatformService::documentsDir() const
{
    if (m_documentsDir)
        return *m_documentsDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QUrl PlatformService::assetUrl(const QString &key) const
{
    if (m_assetRoot.isEmpty())
        return QUrl(QStringLiteral("qrc:/") + key);
    return QUrl::fromLocalFile(m_assetRoot + QLatin1Char('/') + key);
}

QString PlatformService::assetPath(const QString &key) const
{
    return m_assetRoot.isEmpty() ? QStringLiteral(":/") + key : m_assetRoot + QLatin1Char('/') + key;
}

QByteArray PlatformService::loadAsset(const QString &key) const
{
    QFile file(assetPath(key));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Asset fehlt: %1").arg(key).toStdString());
    ++m_assetLoads;
    return file.readAll();
}

QString PlatformService::openFile(const QString &path, const QString &mimeType, const QString &uti)
{
    if (m_fileOpener)
        return m_fileOpener({path, mimeType, uti});
    if (!QFileInfo::exists(path))
        return QStringLiteral("Datei nicht gefunden: %1").arg(path);
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return QStringLiteral("done");
    return QStringLiteral("Kein Programm zum Anzeigen von PDF-Dateien gefunden.");
}

void PlatformService::startDetached(const ShellCommand &command)
{
    if (m_commandStarter) {
        m_commandStarter(command);
        return;
    }
    QProcess::startDetached(command.program, command.arguments, command.workingDirectory);
}

RendererChoice PlatformService::rendererChoice() const
{
    // Windows (with WARP), macOS, iOS and Android always have a graphics API.
    const std::optional<QStringList> devices
        = m_os == Os::Linux ? std::optional(renderDevicesIn(QStringLiteral("/dev/dri"))) : std::nullopt;
    return chooseRenderer(devices, QProcessEnvironment::systemEnvironment());
}

void PlatformService::reset()
{
    setOs(hostOs());
    m_executableDir.clear();
    m_documentsDir.reset();
    m_externalStorageDir.clear();
    m_assetRoot.clear();
    m_androidSdkLevel.reset();
    m_assetLoads = 0;
    m_fileOpener = nullptr;
    m_commandStarter = nullptr;
}
