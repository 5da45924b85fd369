#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>


// Which scene graph draws the windows. Without a GPU, Qt Quick's OpenGL
// path runs on a CPU rasteriser (Mesa's llvmpipe): slower to start and
// twice the memory of Qt Quick's own software renderer, which looks the same
// for our pages.
struct RendererChoice
{
    enum class SceneGraph { Default, Software };

    SceneGraph sceneGraph = SceneGraph::Default;
    // The user's environment names a back-end; Qt follows it and we set nothing.
    bool userChosen = false;
    // The log line, e.g. "Renderer: software (no GPU render device)".
    QString description;

    bool operator==(const RendererChoice &) const = default;
};

// renderDevices: the GPU render devices found (on Linux /dev/dri/renderD*),
// or nullopt on platforms whose graphics API is always there.
RendererChoice chooseRenderer(const std::optional<QStringList> &renderDevices,
                              const QProcessEnvironment &environment);

// The render device nodes (renderD*) in a folder such as /dev/dri, sorted.
QStringList renderDevicesIn(const QString &folder);

// Tells Qt Quick the choice; call before the first window exists.
void applyRenderer(const RendererChoice &choice);
