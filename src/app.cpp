#include "app.h"

#include "blackboardimageprovider.h"
#include "blackboardpicture.h"
#include "log.h"
#include "platformservice.h"
#include "rendererchoice.h"
#include "routetable.h"
#include "screenlayout.h"
#include "sqlitelibrary.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QScreen>

#include <functional>

namespace App {

namespace {

struct ServiceRegistration
{
    QString name;
    std::function<void()> registerService;
};

QList<ServiceRegistration> servicesFor(PlatformService::Os os)
{
    const ServiceRegistration directories{QStringLiteral("application directories"), [] { PlatformService::instance(); }};
    const ServiceRegistration deviceInfo{QStringLiteral("device information"), [] { PlatformService::instance(); }};
    switch (os) {
    case PlatformService::Os::Android:
    case PlatformService::Os::MacOS:
        return {directories};
    case PlatformService::Os::IOS:
        return {};
    case PlatformService::Os::Linux:
    case PlatformService::Os::Windows:
        return {deviceInfo, directories};
    }
    return {};
}

} // namespace

bool loadFont(const QString &assetKey, const QString &familyName)
{
    int id = -1;
    try {
        id = QFontDatabase::addApplicationFontFromData(PlatformService::instance().loadAsset(assetKey));
    } catch (const std::exception &) {
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        logLine(QStringLiteral("Font %1 missing (%2); texts fall back to the system font.").arg(familyName, assetKey));
        return false;
    }
    QFont::insertSubstitution(familyName, families.first());
    return true;
}

void registerPlatformServices()
{
    for (const ServiceRegistration &service : servicesFor(PlatformService::instance().os())) {
        try {
            service.registerService();
        } catch (const std::exception &e) {
            logLine(QStringLiteral("Registering the platform service \"%1\" failed: %2. The program may not work as expected.")
                        .arg(service.name, QString::fromUtf8(e.what())));
            throw;
        }
    }
}

void loadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    loadFont(QStringLiteral("assets/fonts/SILEOT.ttf"), QStringLiteral("Ezra"));
    loadFont(QStringLiteral("assets/fonts/CabinSketch-Regular.ttf"), QStringLiteral("CoolCrayon"));
}

void prepareStyle()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(BlackboardImageProvider::name(), new BlackboardImageProvider);
}

void prefetchBlackboard()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Desktop windows open at their initial size, mobile ones fill the screen.
    const QSizeF window = PlatformService::instance().isDesktop() ? QSizeF(ScreenLayout::initialWindowSize())
                                                                  : QSizeF(screen->size());
    BlackboardPicture::prefetch(window * screen->devicePixelRatio());
}

void chooseRenderer()
{
    applyRenderer(PlatformService::instance().rendererChoice());
}

void prepareApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("kavrelin-trainer"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kavrelin Lernkurs"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kavrelin-trainer"));
    chooseRenderer();
    // Decodes on a worker while the rest starts.
    prefetchBlackboard();
    if (PlatformService::instance().os() == PlatformService::Os::Linux)
        openOnLinux();
    prepareStyle();
}

void loadMainWindow(QQmlApplicationEngine &engine)
{
    prepareEngine(engine);
    // The engine's loader thread resolves the window's and the first page's
    // imports meanwhile this thread loads the fonts; the load below then
    // finds them ready.
    const QQmlComponent window(&engine, mainUrl(), QQmlComponent::Asynchronous);
    const QUrl firstPageUrl(RouteTable().resolve(QStringLiteral("/")).value(QStringLiteral("url")).toString());
    const QQmlComponent firstPage(&engine, firstPageUrl, QQmlComponent::Asynchronous);
    loadFonts();
    engine.load(mainUrl());
}

QUrl mainUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kavrelin/qml/Main.qml"));
}

QUrl appUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kavrelin/qml/App.qml"));
}

} // namespace App
