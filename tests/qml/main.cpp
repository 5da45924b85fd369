/*
 * Runs the QML tests on engines prepared by App; Qt Quick Test calls applicationAvailable() before
 * there is an engine, so the hooks are in place first.
 */
#include "app.h"
#include "databasehook.h"
#include "testprobe.h"
#include "testsupport.h"

#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        TestSupport::prepareLikeTheProgram();
        DatabaseHook::install();
        TestProbe::install();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { App::prepareEngine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(kavrelin, Setup)

#include "main.moc"
