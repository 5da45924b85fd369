#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

// A wiped school blackboard: slate-green ground, eraser arcs, ghosts of
// old writing, chalk dust, grain and a vignette.
namespace Blackboard {

struct Options
{
    double arcsPerMegapixel = 10.6; // about 22 on a full HD board
    double ghostWriting = 0.05; // opacity of the old, wiped writing
    double vignette = 0.30;
    bool trayDust = true; // dust gathered along the bottom edge
};

// Opaque picture in Format_ARGB32_Premultiplied, ready to draw chalk on.
QImage paint(QSize size, std::uint32_t seed, const Options &options = {});

} // namespace Blackboard
