#pragma once

#include "platformservice.h"

// The machine the program runs on: its operating system, its folders, the
// bundled assets in the resource system and its own file viewer.
class HostPlatform : public PlatformService
{
    Q_OBJECT

public:
    // A program that does not sit at the top of the installed tree (a
    // benchmark in the build tree) names the folder it stands in for.
    explicit HostPlatform(QString executableDir = {}, QObject *parent = nullptr);

    Os os() const override;
    QString executableDir() const override;
    QString documentsDir() const override;
    QString externalStorageDir() const override { return {}; }
    QString progressDir() const override;
    std::optional<int> androidSdkLevel() const override { return std::nullopt; }
    QString assetPath(const QString &key) const override;
    QUrl assetUrl(const QString &key) const override;
    QString openFile(const QString &path, const QString &mimeType, const QString &uti) override;
    bool startDetached(const ShellCommand &command) override;

private:
#ifdef Q_OS_WIN
    // Opens a document through the command shell's "start"; false when it
    // could not be started that way.
    static bool openWithShellStart(const QString &path);
#endif

    const QString m_executableDir;
};
