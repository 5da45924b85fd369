#include "app.h"
#include "log.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    Log::installPlainLines();
    App::registerPlatformServices();

    QGuiApplication app(argc, argv);
    App::prepareApplication();

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    App::loadMainWindow(engine);
    return app.exec();
}
