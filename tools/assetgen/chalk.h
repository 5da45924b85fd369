#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdint>
#include <functional>

// How a stroke of chalk looks. Sizes are in pixels of the target picture.
struct ChalkStyle
{
    std::uint32_t seed = 1;
    float pressure = 1.0f; // scales the whole stroke's opacity
    float grain = 1.0f; // scales the size of the texture features
    float streakAngle = 0.0f; // direction of the drag streaks, degrees
    float halo = 0.10f; // opacity of the dust around the stroke
    int haloRadius = 3;
    float solidity = 0.0f; // 0 = recipe texture, 1 = fully covered
};

namespace Chalk {

// Paints with the given function in white on a clear layer of the
// target's size, turns that layer into a chalk stroke and lays it over
// the target (which must be Format_ARGB32_Premultiplied). On a transparent
// target the chalk's coverage becomes the picture's alpha.
void draw(QImage &target, const QColor &colour, const ChalkStyle &style, const std::function<void(QPainter &)> &paint);

// Chalk lines are never straight: moves every point of the polygon
// sideways by smooth noise of the given amplitude.
QPolygonF roughen(const QPolygonF &polygon, double amplitude, std::uint32_t seed, double wavelength = 40.0);

// A hand-drawn line from a to b: slight bow, wobble of ±amplitude and
// ends that over- or undershoot the way a quick chalk line does.
QPolygonF handLine(QPointF a, QPointF b, std::uint32_t seed, double amplitude = 2.5);

// The four sides of a frame drawn as separate hand lines, twice, the way
// one goes over a chalk frame again (widths wide and wide / 2).
void frame(QPainter &painter, const QRectF &rect, double width, std::uint32_t seed);

// A hand-drawn closed curve: the path's outline, roughened, slightly open
// or overlapping where the hand started.
QPolygonF handCurve(const QPainterPath &path, std::uint32_t seed, double amplitude = 2.0);

// Pen for strokes on a mask: white, round caps and joins.
QPen pen(double width);

} // namespace Chalk
