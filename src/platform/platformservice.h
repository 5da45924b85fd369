#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;
struct RendererChoice;

// The one place where the app asks which operating system it runs on and
// reaches platform facilities (directories, assets, opening files). The
// program uses the host's implementation; tests put a fake in its place, so
// every platform's path runs on this Linux machine.
class PlatformService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Platform)
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY platformChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY platformChanged FINAL)
    Q_PROPERTY(QString platformName READ platformName NOTIFY platformChanged FINAL)
    Q_PROPERTY(bool showsWindowTitle READ showsWindowTitle NOTIFY platformChanged FINAL)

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

    // The service in use: the host's, unless another one was put in place.
    static PlatformService &instance();
    static PlatformService *create(QQmlEngine *, QJSEngine *);
    // Puts `service` in place of the host's (null: back to the host's). The
    // caller keeps it alive; QML engines created later see it.
    static void use(PlatformService *service);

    virtual Os os() const = 0;
    bool isDesktop() const { return os() == Os::Windows || os() == Os::Linux; }
    bool isMobile() const { return !isDesktop(); }
    bool showsWindowTitle() const { return os() != Os::Android && os() != Os::IOS; }
    QString platformName() const;

    QString pathSeparator() const { return os() == Os::Windows ? QStringLiteral("\\") : QStringLiteral("/"); }
    QString joinPath(const QStringList &parts) const;

    // Directory of the running executable, links resolved.
    virtual QString executableDir() const = 0;
    // "data/<bundle>/assets" below the executable's directory.
    QString desktopAssetFolder() const;
    static QString assetBundleName() { return QStringLiteral("kavrelin"); }

    // Empty when the platform offers none.
    virtual QString documentsDir() const = 0;
    virtual QString externalStorageDir() const = 0;
    // Where the learner's progress is kept: the user's app-data folder,
    // never beside the shipped content.
    virtual QString progressDir() const = 0;
    virtual std::optional<int> androidSdkLevel() const = 0;

    // Where an asset of the bundle ("assets/...") is read from.
    virtual QString assetPath(const QString &key) const = 0;
    // Loads an asset of the bundle completely; throws when missing.
    virtual QByteArray loadAsset(const QString &key) const;
    // Where QML finds an asset of the bundle, e.g. a picture.
    Q_INVOKABLE virtual QUrl assetUrl(const QString &key) const = 0;

    // Hands a file to the platform's default viewer; "done" on success,
    // otherwise a message describing the failure.
    virtual QString openFile(const QString &path, const QString &mimeType, const QString &uti) = 0;
    // Starts a program without a shell; false when it could not start (e.g.
    // not installed). What the program does afterwards is not read.
    virtual bool startDetached(const ShellCommand &command) = 0;

    // The scene graph for this platform and machine (see rendererchoice.h):
    // on Linux the software renderer when there is no GPU render device.
    RendererChoice rendererChoice() const;

signals:
    void platformChanged();

protected:
    explicit PlatformService(QObject *parent = nullptr);
};
