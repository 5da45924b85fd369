#include "app.h"
#include "testsupport.h"
#include "databaseworker.h"
#include "platformservice.h"
#include "progressservice.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <chrono>

// Lets a test make every database read slow and see whether one still runs.
class DatabaseHook : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void delayJobs(int ms) { DatabaseWorker::setJobDelayForTesting(std::chrono::milliseconds(ms)); }
    Q_INVOKABLE int unfinishedJobs() const { return DatabaseWorker::unfinishedJobs(); }
    // Closes the progress file as a quit does; the next read opens it again.
    Q_INVOKABLE void restartProgressStore() { ProgressService::instance().shutdown(); }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        TestSupport::prepareLikeTheProgram();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        App::prepareEngine(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("databaseHook"), &m_hook);
    }

private:
    DatabaseHook m_hook;
};

QUICK_TEST_MAIN_WITH_SETUP(kavrelin, Setup)

#include "main.moc"
