#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;
struct RendererChoice;

// The one place where the app asks which operating system it runs on and
// reaches platform facilities (directories, assets, opening files). Tests
// set it to any of the five platforms and point its folders at temporary
// directories, so every platform path runs on this Linux machine.
class PlatformService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Platform)
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY platformChanged)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY platformChanged)
    Q_PROPERTY(QString platformName READ platformName NOTIFY platformChanged)
    Q_PROPERTY(bool showsWindowTitle READ showsWindowTitle NOTIFY platformChanged)

public:
    enum class Os { Windows, Linux, Android, IOS, MacOS };
    Q_ENUM(Os)

    struct OpenRequest
    {
        QString path;
        QString mimeType;
        QString uti;
    };
    struct ShellCommand
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };

    static PlatformService &instance();
    static PlatformService *create(QQmlEngine *, QJSEngine *);

    Os os() const { return m_os; }
    void setOs(Os os);
    bool isDesktop() const { return m_os == Os::Windows || m_os == Os::Linux; }
    bool isMobile() const { return !isDesktop(); }
    bool showsWindowTitle() const { return m_os != Os::Android && m_os != Os::IOS; }
    QString platformName() const;

    QString pathSeparator() const { return m_os == Os::Windows ? QStringLiteral("\\") : QStringLiteral("/"); }
    QString joinPath(const QStringList &parts) const;

    // Directory of the running executable, links resolved.
    QString executableDir() const;
    void setExecutableDir(const QString &dir) { m_executableDir = dir; }

    // "data/<bundle>/assets" below the executable's directory.
    QString desktopAssetFolder() const;
    static QString assetBundleName() { return QStringLiteral("kavrelin"); }

    // Empty when the platform offers none; tests set "" to take it away.
    QString documentsDir() const;
    void setDocumentsDir(const QString &dir) { m_documentsDir = dir; }
    QString externalStorageDir() const { return m_externalStorageDir; }
    void setExternalStorageDir(const QString &dir) { m_externalStorageDir = dir; }

    std::optional<int> androidSdkLevel() const { return m_androidSdkLevel; }
    void setAndroidSdkLevel(std::optional<int> level) { m_androidSdkLevel = level; }

    // Where an asset of the bundle ("assets/...") is read from: the resource
    // system, or the asset root when one is set.
    QString assetPath(const QString &key) const;
    // Loads an asset of the bundle completely; throws when missing.
    QByteArray loadAsset(const QString &key) const;
    void setAssetRoot(const QString &root) { m_assetRoot = root; }
    // Where QML finds an asset of the bundle, e.g. a picture: the resource
    // system, or the asset root when one is set.
    Q_INVOKABLE QUrl assetUrl(const QString &key) const;
    int assetLoads() const { return m_assetLoads; }

    // Hands a file to the platform's default viewer; "done" on success,
    // otherwise a message describing the failure.
    QString openFile(const QString &path, const QString &mimeType, const QString &uti);
    void setFileOpener(std::function<QString(const OpenRequest &)> opener) { m_fileOpener = std::move(opener); }

    // Starts a program without a shell; its outcome is not read.
    void startDetached(const ShellCommand &command);
    void setCommandStarter(std::function<void(const ShellCommand &)> starter) { m_commandStarter = std::move(starter); }

    // The scene graph for this platform and machine (see rendererchoice.h):
    // on Linux the software renderer when there is no GPU render device.
    RendererChoice rendererChoice() const;

    // Back to the machine's real platform and folders.
    void reset();

signals:
    void platformChanged();

private:
    PlatformService();

    Os m_os;
    QString m_executableDir;
    std::optional<QString> m_documentsDir;
    QString m_externalStorageDir;
    QString m_assetRoot;
    std::optional<int> m_androidSdkLevel;
    mutable std::atomic<int> m_assetLoads = 0;
    std::function<QString(const OpenRequest &)> m_fileOpener;
    std::function<void(const ShellCommand &)> m_commandStarter;
};
