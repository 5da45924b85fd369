#include "platformservice.h"

#include "hostplatform.h"
#include "rendererchoice.h"

#include <QProcessEnvironment>

#include <QFile>
#include <QQmlEngine>

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<PlatformService *> g_inUse = nullptr;
} // namespace

PlatformService::PlatformService(QObject *parent)
    : QObject(parent)
{
}

PlatformService &PlatformService::instance()
{
    if (PlatformService *service = g_inUse.load())
        return *service;
    static auto *host = new HostPlatform;
    return *host;
}

PlatformService *PlatformService::create(QQmlEngine *, QJSEngine *)
{
    auto *service = &instance();
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

void PlatformService::use(PlatformService *service)
{
    g_inUse = service;
}

QString PlatformService::platformName() const
{
    switch (os()) {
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

QString PlatformService::desktopAssetFolder() const
{
    return joinPath({executableDir(), QStringLiteral("data"), assetBundleName(), QStringLiteral("assets")});
}

QByteArray PlatformService::loadAsset(const QString &key) const
{
    QFile file(assetPath(key));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Asset fehlt: %1").arg(key).toStdString());
    return file.readAll();
}

RendererChoice PlatformService::rendererChoice() const
{
    // Windows (with WARP), macOS, iOS and Android always have a graphics API.
    const std::optional<QStringList> devices
        = os() == Os::Linux ? std::optional(renderDevicesIn(QStringLiteral("/dev/dri"))) : std::nullopt;
    return chooseRenderer(devices, QProcessEnvironment::systemEnvironment());
}
