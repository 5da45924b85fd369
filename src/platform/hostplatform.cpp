#include "hostplatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

HostPlatform::HostPlatform(QString executableDir, QObject *parent)
    : PlatformService(parent)
    , m_executableDir(std::move(executableDir))
{
}

PlatformService::Os HostPlatform::os() const
{
#if defined(Q_OS_WIN)
    return Os::Windows;
#elif defined(Q_OS_ANDROID)
    return Os::Android;
#elif defined(Q_OS_IOS)
    return Os::IOS;
#elif defined(Q_OS_MACOS)
    return Os::MacOS;
#else
    return Os::Linux;
#endif
}

QString HostPlatform::executableDir() const
{
    if (!m_executableDir.isEmpty())
        return m_executableDir;
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return QFileInfo(exe).absolutePath();
}

QString HostPlatform::documentsDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString HostPlatform::progressDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString HostPlatform::assetPath(const QString &key) const
{
    return QStringLiteral(":/") + key;
}

QUrl HostPlatform::assetUrl(const QString &key) const
{
    return QUrl(QStringLiteral("qrc:/") + key);
}

QString HostPlatform::openFile(const QString &path, const QString &, const QString &)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("Datei nicht gefunden: %1").arg(path);
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return QStringLiteral("done");
    return QStringLiteral("Kein Programm zum Anzeigen von PDF-Dateien gefunden.");
}

bool HostPlatform::startDetached(const ShellCommand &command)
{
    return QProcess::startDetached(command.program, command.arguments, command.workingDirectory);
}
