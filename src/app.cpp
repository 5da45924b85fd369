#include "app.h"

#include "blackboardimageprovider.h"
#include "blackboardpicture.h"
#include "enabledstate.h"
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

namespace App {

bool loadFont(const QString &assetKey, const QString &familyName)
{
    int id = -1;
    try {
        id = QFontDatabase::addApplicationFontFromData(PlatformService::instance().loadAsset(assetKey));
    } catch (const std::exception &) {
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        logLine(lcAssets(), QStringLiteral("Font %1 missing (%2); texts fall back to the system font.").arg(familyName, assetKey));
        return false;
    }
    QFont::insertSubstitution(familyName, families.first());
    return true;
}

void registerPlatformServices()
{
    // One object serves the directories and the device information of every
    // platform; it exists before the application object does. Its creation
    // touches the file system, so a failure is named before it propagates.
    try {
        PlatformService::instance();
    } catch (const std::exception &e) {
        logLine(lcApp(), QStringLiteral("Registering the platform service \"%1\" failed: %2. The program may not work as expected.")
                    .arg(QStringLiteral("platform service"), QString::fromUtf8(e.what())));
        throw;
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
    // The task list's title comes from the desktop entry's Name. A display
    // name would do it too, but Qt appends that to every window title.
    QGuiApplication::setDesktopFileName(QStringLiteral("kavrelin-trainer"));
    chooseRenderer();
    // Decodes on a worker while the rest starts.
    prefetchBlackboard();
    if (PlatformService::instance().os() == PlatformService::Os::Linux)
        openOnLinux();
    prepareStyle();
    installEnabledStateAccessibility();
}

void loadMainWindow(QQmlApplicationEngine &engine)
{
    prepareEngine(engine);
    // The engine's loader thread resolves the window's and the first page's
    // imports meanwhile this thread loads the fonts; the load below then
    // finds them ready.
    const QQmlComponent window(&engine, mainUrl(), QQmlComponent::Asynchronous);
    const QUrl firstPageUrl(RouteTable().resolve(QStringLiteral("/")).url);
    const QQmlComponent firstPage(&engine, firstPageUrl, QQmlComponent::Asynchronous);
    loadFonts();
    engine.load(mainUrl());
}

QUrl mainUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kavrelin/qml/Main.qml"));
}

} // namespace App
