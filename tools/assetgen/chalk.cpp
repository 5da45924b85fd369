#include "chalk.h"

#include "floatfield.h"
#include "noise.h"
#include "random.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Chalk {

namespace {

float smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

QRect inkBounds(const QImage &mask)
{
    int left = mask.width(), right = -1, top = mask.height(), bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPolygonF densify(const QPolygonF &polygon, double step)
{
    QPolygonF result;
    for (int i = 0; i + 1 < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[i + 1];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int parts = std::max(1, int(std::ceil(length / step)));
        for (int k = 0; k < parts; ++k)
            result << a + (b - a) * (double(k) / parts);
    }
    if (!polygon.isEmpty())
        result << polygon.last();
    return result;
}

} // namespace

QPen pen(double width)
{
    QPen p(Qt::white, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void draw(QImage &target, const QColor &colour, const ChalkStyle &style, const std::function<void(QPainter &)> &paint)
{
    Q_ASSERT(target.format() == QImage::Format_ARGB32_Premultiplied);
    QImage mask(target.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        paint(painter);
    }
    const int margin = 3 * style.haloRadius + 2;
    const QRect box = inkBounds(mask).adjusted(-margin, -margin, margin, margin).intersected(mask.rect());
    if (box.isEmpty())
        return;

    FloatField ink = FloatField::fromAlpha(mask.copy(box));
    FloatField dust = ink;
    dust.blur(style.haloRadius);

    const float g = style.grain;
    const float angle = style.streakAngle * 3.14159265f / 180.0f;
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    const std::uint32_t seed = style.seed * 977u;
    const float red = colour.redF();
    const float green = colour.greenF();
    const float blue = colour.blueF();

    for (int y = 0; y < box.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(target.scanLine(box.top() + y)) + box.left();
        const float gy = float(box.top() + y);
        for (int x = 0; x < box.width(); ++x) {
            const float m = ink.at(x, y);
            const float d = dust.at(x, y);
            if (m <= 0.0f && d <= 0.002f)
                continue;
            const float gx = float(box.left() + x);
            const float fine = 2.0f * Noise::value(gx, gy, 2.5f * g, 2.5f * g, seed) - 1.0f;
            const float patches = 2.0f * Noise::fractal(gx, gy, 26.0f * g, 2, seed + 7u) - 1.0f;
            const float u = gx * cosA + gy * sinA;
            const float v = -gx * sinA + gy * cosA;
            const float streaks = 2.0f * Noise::value(u, v, 60.0f * g, 2.0f * g, seed + 13u) - 1.0f;
            const float t = 0.5f + 0.30f * fine + 0.30f * patches + 0.45f * streaks;
            float coverage = smoothstep(0.22f, 0.58f, t);
            coverage += (1.0f - coverage) * style.solidity;
            float alpha = m * (0.25f + 0.72f * coverage);
            const float speckle = 0.55f + 0.9f * Noise::value(gx, gy, 1.7f * g, 1.7f * g, seed + 29u);
            alpha += (1.0f - alpha) * style.halo * d * speckle;
            alpha = std::clamp(alpha * style.pressure, 0.0f, 1.0f);
            if (alpha <= 0.0f)
                continue;
            const QRgb under = line[x];
            const float keep = 1.0f - alpha;
            const auto mix = [&](float over, int below) {
                return std::clamp(int(over * alpha * 255.0f + below * keep + 0.5f), 0, 255);
            };
            line[x] = qRgba(
                mix(red, qRed(under)), mix(green, qGreen(under)), mix(blue, qBlue(under)), mix(1.0f, qAlpha(under)));
        }
    }
}

QPolygonF roughen(const QPolygonF &polygon, double amplitude, std::uint32_t seed, double wavelength)
{
    const QPolygonF dense = densify(polygon, 3.0);
    QPolygonF result;
    double travelled = 0.0;
    for (int i = 0; i < dense.size(); ++i) {
        if (i > 0)
            travelled += std::hypot(dense[i].x() - dense[i - 1].x(), dense[i].y() - dense[i - 1].y());
        const QPointF before = dense[std::max(0, i - 1)];
        const QPointF after = dense[std::min(int(dense.size()) - 1, i + 1)];
        QPointF tangent = after - before;
        const double length = std::hypot(tangent.x(), tangent.y());
        if (length > 0)
            tangent /= length;
        const QPointF normal(-tangent.y(), tangent.x());
        const double wobble = 2.0 * Noise::value(float(travelled), 0.5f, float(wavelength), 1.0f, seed) - 1.0
            + 0.35 * (2.0 * Noise::value(float(travelled), 0.5f, float(wavelength / 4), 1.0f, seed + 3) - 1.0);
        result << dense[i] + normal * (amplitude * wobble);
    }
    return result;
}

QPolygonF handLine(QPointF a, QPointF b, std::uint32_t seed, double amplitude)
{
    DeterministicRandom random(seed);
    const QPointF delta = b - a;
    const double length = std::hypot(delta.x(), delta.y());
    if (length <= 0)
        return QPolygonF() << a << b;
    const QPointF direction = delta / length;
    const QPointF normal(-direction.y(), direction.x());
    const QPointF start = a - direction * random.uniform(-6.0, 12.0);
    const QPointF end = b + direction * random.uniform(-6.0, 12.0);
    const double bow = random.uniform(-1.0, 1.0) * std::min(8.0, length * 0.008);
    const double span = std::hypot(end.x() - start.x(), end.y() - start.y());
    const int steps = std::max(2, int(span / 6.0));
    QPolygonF line;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double s = t * span;
        const double wobble = 2.0 * Noise::value(float(s), 0.5f, 55.0f, 1.0f, seed) - 1.0;
        line << start + (end - start) * t + normal * (bow * std::sin(3.14159265 * t) + amplitude * wobble);
    }
    return line;
}

void frame(QPainter &painter, const QRectF &rect, double width, std::uint32_t seed)
{
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (int pass = 0; pass < 2; ++pass) {
        painter.setPen(pen(pass == 0 ? width : width / 2));
        for (int side = 0; side < 4; ++side) {
            const std::uint32_t sideSeed = seed * 31u + std::uint32_t(pass * 4 + side) * 7919u;
            painter.drawPolyline(handLine(corners[side], corners[(side + 1) % 4], sideSeed));
        }
    }
}

QPolygonF handCurve(const QPainterPath &path, std::uint32_t seed, double amplitude)
{
    const QList<QPolygonF> parts = path.toSubpathPolygons();
    if (parts.isEmpty())
        return {};
    QPolygonF outline = parts.first();
    DeterministicRandom random(seed);
    // Carry on a little past the start, as a hand closing a circle does.
    const QPolygonF dense = densify(outline, 3.0);
    const int overlap = int(dense.size() * random.uniform(0.02, 0.07));
    QPolygonF closed = dense;
    for (int i = 1; i <= overlap && i < dense.size(); ++i)
        closed << dense[i];
    return roughen(closed, amplitude, seed + 1);
}

} // namespace Chalk
