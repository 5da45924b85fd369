#include "rendererchoice.h"

#include "log.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>


namespace {
// The variables with which a user picks Qt Quick's back-end; a programmatic
// choice would override the first two, so we make none when one is set.
const char *const kUserVariables[] = {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"};
} // namespace

RendererChoice chooseRenderer(const std::optional<QStringList> &renderDevices, const QProcessEnvironment &environment)
{
    for (const char *name : kUserVariables) {
        const QString variable = QString::fromLatin1(name);
        const QString value = environment.value(variable);
        if (value.isEmpty())
            continue;
        const bool software = variable != QLatin1String("QSG_RHI_BACKEND") && value == QLatin1String("software");
        return {software ? RendererChoice::SceneGraph::Software : RendererChoice::SceneGraph::Default, true,
                QStringLiteral("Renderer: as set by %1=%2").arg(variable, value)};
    }
    if (!renderDevices)
        return {RendererChoice::SceneGraph::Default, false, QStringLiteral("Renderer: default")};
    if (renderDevices->isEmpty())
        return {RendererChoice::SceneGraph::Software, false, QStringLiteral("Renderer: software (no GPU render device)")};
    return {RendererChoice::SceneGraph::Default, false,
            QStringLiteral("Renderer: default (GPU render device %1)").arg(renderDevices->first())};
}

QStringList renderDevicesIn(const QString &folder)
{
    const QDir dir(folder);
    QStringList devices;
    for (const QString &name : dir.entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files, QDir::Name))
        devices << dir.filePath(name);
    return devices;
}

void applyRenderer(const RendererChoice &choice)
{
    logLine(lcRenderer(), choice.description);
    if (!choice.userChosen && choice.sceneGraph == RendererChoice::SceneGraph::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
