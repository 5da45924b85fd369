// The floor of bench_startup: a Material ApplicationWindow with one Label,
// built and started like our program. Prints the moment of its first frame
// and its peak memory, then ends; with the argument "stay" it keeps running
// (the Xvfb part of the bench watches it from outside).
#include "probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/MinimalWindow/MinimalWindow.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        Probe::failAndExit("minimal_window: no window");
    if (!(argc > 1 && qstrcmp(argv[1], "stay") == 0))
        QObject::connect(window, &QQuickWindow::frameSwapped, [] { Probe::reportAndExit(); });
    return app.exec();
}
