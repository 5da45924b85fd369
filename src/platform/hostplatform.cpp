#include "hostplatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QDir>
#endif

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
#ifdef Q_OS_WIN
    if (openWithShellStart(path))
        return QStringLiteral("done");
#endif
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return QStringLiteral("done");
    return QStringLiteral("Kein Programm zum Anzeigen von PDF-Dateien gefunden.");
}

#ifdef Q_OS_WIN
bool HostPlatform::openWithShellStart(const QString &path)
{
    // The command shell's "start" hands the document to the program the user
    // chose for its type. Only the bare file name goes on the command line,
    // run in the document's folder: the folder's path may hold characters
    // that cmd.exe reads as operators (C:\Tom & Jerry). A name with such a
    // character goes to the file association directly instead.
    const QFileInfo file(path);
    const QString name = file.fileName();
    static const QString operators = QStringLiteral("&|<>^%!\"()");
    for (const QChar c : name) {
        if (operators.contains(c) || c < QChar(0x20))
            return false;
    }
    QProcess shell;
    shell.setProgram(QStringLiteral("cmd.exe"));
    // start's first quoted argument is a window title, hence the empty "".
    shell.setNativeArguments(QStringLiteral("/d /c start \"\" \"%1\"").arg(name));
    shell.setWorkingDirectory(QDir::toNativeSeparators(file.absolutePath()));
    return shell.startDetached();
}
#endif

bool HostPlatform::startDetached(const ShellCommand &command)
{
    return QProcess::startDetached(command.program, command.arguments, command.workingDirectory);
}
