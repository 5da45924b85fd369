#pragma once

#include "hostplatform.h"

#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <functional>

// A platform the tests set up: any of the five operating systems, folders
// pointed at temporary directories, an asset root on disk, a file opener
// and a command starter that record instead of acting. Whatever is not set
// is the machine's own.
class FakePlatform : public HostPlatform
{
    Q_OBJECT

public:
    Os os() const override { return m_os.value_or(HostPlatform::os()); }
    void setOs(Os os);

    QString executableDir() const override;
    void setExecutableDir(const QString &dir) { m_executableDir = dir; }

    // "" takes the folder away.
    QString documentsDir() const override { return m_documentsDir.value_or(HostPlatform::documentsDir()); }
    void setDocumentsDir(const QString &dir) { m_documentsDir = dir; }
    QString externalStorageDir() const override { return m_externalStorageDir; }
    void setExternalStorageDir(const QString &dir) { m_externalStorageDir = dir; }
    // A temporary folder of its own unless set: tests never touch the
    // user's real progress.
    QString progressDir() const override;
    void setProgressDir(const QString &dir) { m_progressDir = dir; }
    std::optional<int> androidSdkLevel() const override { return m_androidSdkLevel; }
    void setAndroidSdkLevel(std::optional<int> level) { m_androidSdkLevel = level; }

    // With a root, assets are read from files below it.
    QString assetPath(const QString &key) const override;
    QUrl assetUrl(const QString &key) const override;
    void setAssetRoot(const QString &root) { m_assetRoot = root; }
    QByteArray loadAsset(const QString &key) const override;
    // Assets loaded completely since the last reset.
    int assetLoads() const { return m_assetLoads; }

    QString openFile(const QString &path, const QString &mimeType, const QString &uti) override;
    void setFileOpener(std::function<QString(const OpenRequest &)> opener) { m_fileOpener = std::move(opener); }
    bool startDetached(const ShellCommand &command) override;
    void setCommandStarter(std::function<bool(const ShellCommand &)> starter) { m_commandStarter = std::move(starter); }

    // Back to the machine's real platform and folders.
    void reset();

private:
    std::optional<Os> m_os;
    QString m_executableDir;
    std::optional<QString> m_documentsDir;
    std::optional<QString> m_progressDir;
    mutable std::unique_ptr<QTemporaryDir> m_ownProgressDir;
    QString m_externalStorageDir;
    QString m_assetRoot;
    std::optional<int> m_androidSdkLevel;
    mutable std::atomic<int> m_assetLoads = 0;
    std::function<QString(const OpenRequest &)> m_fileOpener;
    std::function<bool(const ShellCommand &)> m_commandStarter;
};
