// The scene graph chosen at start-up: software without a GPU render device,
// the default with one or on platforms that always have a graphics API, and
// whatever the user's environment names, always.
#include "log.h"
#include "rendererchoice.h"
#include "testsupport.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using SceneGraph = RendererChoice::SceneGraph;

namespace {
QProcessEnvironment environmentOf(const QStringList &assignments)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
    for (const QString &assignment : assignments)
        environment.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    return environment;
}
} // namespace

class RendererTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<bool>("lookedForDevices");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<SceneGraph>("sceneGraph");
        QTest::addColumn<bool>("userChosen");
        QTest::addColumn<QString>("line");

        const QStringList none;
        const QStringList gpu{"/dev/dri/renderD128", "/dev/dri/renderD129"};
        QTest::newRow("linux without GPU") << true << none << none << SceneGraph::Software << false
                                           << "Renderer: software (no GPU render device)";
        QTest::newRow("linux with GPU") << true << gpu << none << SceneGraph::Default << false
                                        << "Renderer: default (GPU render device /dev/dri/renderD128)";
        QTest::newRow("platform with a graphics API") << false << none << none << SceneGraph::Default << false
                                                      << "Renderer: default";
        QTest::newRow("user asks for software on a GPU") << true << gpu << QStringList{"QT_QUICK_BACKEND=software"}
                                                         << SceneGraph::Software << true
                                                         << "Renderer: as set by QT_QUICK_BACKEND=software";
        QTest::newRow("user asks for the default without GPU") << true << none << QStringList{"QT_QUICK_BACKEND=rhi"}
                                                               << SceneGraph::Default << true
                                                               << "Renderer: as set by QT_QUICK_BACKEND=rhi";
        QTest::newRow("older variable name") << true << none << QStringList{"QMLSCENE_DEVICE=openvg"}
                                             << SceneGraph::Default << true
                                             << "Renderer: as set by QMLSCENE_DEVICE=openvg";
        QTest::newRow("user picks the graphics API without GPU") << true << none << QStringList{"QSG_RHI_BACKEND=opengl"}
                                                                  << SceneGraph::Default << true
                                                                  << "Renderer: as set by QSG_RHI_BACKEND=opengl";
        QTest::newRow("back-end named before graphics API")
            << true << none << QStringList{"QSG_RHI_BACKEND=vulkan", "QT_QUICK_BACKEND=software"} << SceneGraph::Software
            << true << "Renderer: as set by QT_QUICK_BACKEND=software";
        QTest::newRow("empty variable is not a choice") << true << none << QStringList{"QT_QUICK_BACKEND="}
                                                        << SceneGraph::Software << false
                                                        << "Renderer: software (no GPU render device)";
    }
    void choice()
    {
        QFETCH(bool, lookedForDevices);
        QFETCH(QStringList, devices);
        QFETCH(QStringList, environment);
        QFETCH(SceneGraph, sceneGraph);
        QFETCH(bool, userChosen);
        QFETCH(QString, line);

        const RendererChoice choice = chooseRenderer(lookedForDevices ? std::optional(devices) : std::nullopt,
                                                     environmentOf(environment));
        QCOMPARE(choice.sceneGraph, sceneGraph);
        QCOMPARE(choice.userChosen, userChosen);
        QCOMPARE(choice.description, line);
    }

    void findsOnlyRenderNodes()
    {
        QTemporaryDir dir;
        QVERIFY(renderDevicesIn(dir.filePath("missing")).isEmpty());
        for (const char *name : {"card0", "renderD129", "renderD128", "by-path"})
            QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
        QCOMPARE(renderDevicesIn(dir.path()), QStringList({dir.filePath("renderD128"), dir.filePath("renderD129")}));
    }

    // Only Linux looks for render devices; the others keep the default.
    void platformServiceDecidesPerPlatform_data()
    {
        QTest::addColumn<PlatformService::Os>("os");
        QTest::newRow("windows") << PlatformService::Os::Windows;
        QTest::newRow("macos") << PlatformService::Os::MacOS;
        QTest::newRow("android") << PlatformService::Os::Android;
        QTest::newRow("ios") << PlatformService::Os::IOS;
    }
    void platformServiceDecidesPerPlatform()
    {
        QFETCH(PlatformService::Os, os);
        if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE")
            || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
            QSKIP("the environment names a back-end");
        PlatformScope platform;
        platform->setOs(os);
        QCOMPARE(platform->rendererChoice().sceneGraph, SceneGraph::Default);
        QCOMPARE(platform->rendererChoice().description, QStringLiteral("Renderer: default"));

        platform->setOs(PlatformService::Os::Linux);
        const SceneGraph onLinux = renderDevicesIn("/dev/dri").isEmpty() ? SceneGraph::Software : SceneGraph::Default;
        QCOMPARE(platform->rendererChoice().sceneGraph, onLinux);
    }

    // A user's choice is only logged: Qt reads the variable itself, and a
    // choice made in code would override it.
    void appliesAndLogsOnce()
    {
        const QString before = QQuickWindow::sceneGraphBackend();
        {
            LogCapture log;
            applyRenderer({SceneGraph::Software, true, QStringLiteral("Renderer: as set by QT_QUICK_BACKEND=software")});
            QCOMPARE(log.lines(), QStringList{"Renderer: as set by QT_QUICK_BACKEND=software"});
        }
        QCOMPARE(QQuickWindow::sceneGraphBackend(), before);
        {
            LogCapture log;
            applyRenderer({SceneGraph::Software, false, QStringLiteral("Renderer: software (no GPU render device)")});
            QCOMPARE(log.lines(), QStringList{"Renderer: software (no GPU render device)"});
        }
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    }
};

QTEST_MAIN(RendererTest)
#include "tst_renderer.moc"
