#include "app.h"

#include "blackboardimageprovider.h"
#include "blackboardpicture.h"
#include "cardpictureprovider.h"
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

#include <array>
#include <future>
#include <vector>

namespace App {

namespace {

struct BundledFont
{
    QString assetKey;
    QString familyName;
};

const std::array<BundledFont, 2> &bundledFonts()
{
    static const std::array<BundledFont, 2> fonts{{
        {QStringLiteral("assets/fonts/SILEOT.ttf"), QStringLiteral("Ezra")},
        {QStringLiteral("assets/fonts/CabinSketch-Regular.ttf"), QStringLiteral("CoolCrayon")},
    }};
    return fonts;
}

// The font database's id, or -1. Safe on any thread: the font database is.
int addFont(const QString &assetKey)
{
    try {
        return QFontDatabase::addApplicationFontFromData(PlatformService::instance().loadAsset(assetKey));
    } catch (const std::exception &) {
        return -1;
    }
}

bool useFont(int id, const QString &assetKey, const QString &familyName)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        logLine(lcAssets(), QStringLiteral("Font %1 missing (%2); texts fall back to the system font.").arg(familyName, assetKey));
        return false;
    }
    QFont::insertSubstitution(familyName, families.first());
    return true;
}

std::vector<int> addBundledFonts()
{
    std::vector<int> ids;
    for (const BundledFont &font : bundledFonts())
        ids.push_back(addFont(font.assetKey));
    return ids;
}

struct FontLoading
{
    bool done = false;
    std::future<std::vector<int>> started;
};

FontLoading &fontLoading()
{
    static FontLoading loading;
    return loading;
}

} // namespace

bool loadFont(const QString &assetKey, const QString &familyName)
{
    return useFont(addFont(assetKey), assetKey, familyName);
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

void startLoadingFonts()
{
    FontLoading &loading = fontLoading();
    if (loading.done || loading.started.valid())
        return;
    // The first font added builds the font database: fontconfig reads its
    // configuration and caches, about 10 ms, which the UI thread need not
    // wait for.
    loading.started = std::async(std::launch::async, addBundledFonts);
}

void loadFonts()
{
    FontLoading &loading = fontLoading();
    if (loading.done)
        return;
    loading.done = true;
    const std::vector<int> ids = loading.started.valid() ? loading.started.get() : addBundledFonts();
    // The names are mapped here, before any text asks for them: a font
    // looked up before would stay the fallback.
    for (std::size_t i = 0; i < ids.size(); ++i)
        useFont(ids[i], bundledFonts()[i].assetKey, bundledFonts()[i].familyName);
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
    engine.addImageProvider(CardPictureProvider::name(), new CardPictureProvider);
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
    startLoadingFonts();
    chooseRenderer();
    if (PlatformService::instance().os() == PlatformService::Os::Linux)
        openOnLinux();
    prepareStyle();
    installEnabledStateAccessibility();
}

void loadMainWindow(QQmlApplicationEngine &engine)
{
    prepareEngine(engine);
    // The engine's loader thread resolves the window's and the first page's
    // imports; the load below then finds them ready. Meanwhile this thread
    // only waits, so the board is decoded now: started earlier, its worker
    // would compete with the fonts' and this thread's work for the cores.
    const QQmlComponent window(&engine, mainUrl(), QQmlComponent::Asynchronous);
    const QUrl firstPageUrl(RouteTable().resolve(QStringLiteral("/")).url);
    const QQmlComponent firstPage(&engine, firstPageUrl, QQmlComponent::Asynchronous);
    loadFonts();
    prefetchBlackboard();
    engine.load(mainUrl());
}

QUrl mainUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kavrelin/qml/Main.qml"));
}

} // namespace App
