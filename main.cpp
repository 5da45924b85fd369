#include "app.h"
#include "platformservice.h"
#include "sqlitelibrary.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    App::registerPlatformServices();

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kavrelin-trainer"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kavrelin Lernkurs"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kavrelin-trainer"));

    if (PlatformService::instance().os() == PlatformService::Os::Linux)
        openOnLinux();

    App::prepareStyle();
    App::loadFonts();

    QQmlApplicationEngine engine;
    App::prepareEngine(engine);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(App::mainUrl());
    return app.exec();
}
