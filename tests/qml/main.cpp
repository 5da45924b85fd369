#include "app.h"
#include "testsupport.h"

#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        App::prepareStyle();
        App::loadFonts();
        TestSupport::fakePlatform().setExecutableDir(QStringLiteral(KAVRELIN_BUILD_DIR));
    }
    void qmlEngineAvailable(QQmlEngine *engine) { App::prepareEngine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(kavrelin, Setup)

#include "main.moc"
