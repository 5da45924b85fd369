/*
 * Lets a test replace parts of the platform: a value that was set wins, otherwise asset addresses,
 * file opening and commands go to HostPlatform. The progress folder falls back to a temporary one
 * instead. reset() drops the settings and, like setOs(), signals only if the reported system
 * differs afterwards.
 */
#include "fakeplatform.h"

void FakePlatform::setOs(Os os)
{
    // Compares the reported system, not the stored one, so setting the machine's own system
    // explicitly emits nothing.
    const Os before = this->os();
    m_os = os;
    if (before != os)
        emit platformChanged();
}

QString FakePlatform::executableDir() const
{
    return m_executableDir.isEmpty() ? HostPlatform::executableDir() : m_executableDir;
}

QString FakePlatform::assetPath(const QString &key) const
{
    return m_assetRoot.isEmpty() ? HostPlatform::assetPath(key) : m_assetRoot + QLatin1Char('/') + key;
}

QUrl FakePlatform::assetUrl(const QString &key) const
{
    return m_assetRoot.isEmpty() ? HostPlatform::assetUrl(key) : QUrl::fromLocalFile(m_assetRoot + QLatin1Char('/') + key);
}

QByteArray FakePlatform::loadAsset(const QString &key) const
{
    QByteArray bytes = HostPlatform::loadAsset(key);
    ++m_assetLoads;
    return bytes;
}

QString FakePlatform::openFile(const QString &path, const QString &mimeType, const QString &uti)
{
    if (m_fileOpener)
        return m_fileOpener({path, mimeType, uti});
    return HostPlatform::openFile(path, mimeType, uti);
}

bool FakePlatform::startDetached(const ShellCommand &command)
{
    if (m_commandStarter)
        return m_commandStarter(command);
    return HostPlatform::startDetached(command);
}

void FakePlatform::reset()
{
    const Os before = os();
    m_os.reset();
    m_executableDir.clear();
    m_documentsDir.reset();
    m_progressDir.reset();
    m_externalStorageDir.clear();
    m_assetRoot.clear();
    m_androidSdkLevel.reset();
    m_assetLoads = 0;
    m_fileOpener = nullptr;
    m_commandStarter = nullptr;
    if (os() != before)
        emit platformChanged();
}

QString FakePlatform::progressDir() const
{
    if (m_progressDir)
        return *m_progressDir;
    // Made on first use and kept by reset(), so later calls return the same folder until this
    // object is destroyed.
    if (!m_ownProgressDir)
        m_ownProgressDir = std::make_unique<QTemporaryDir>();
    return m_ownProgressDir->path();
}
