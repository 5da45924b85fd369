#include "blackboard.h"

#include "floatfield.h"
#include "fonts.h"
#include "noise.h"
#include "random.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Blackboard {

namespace {

constexpr float kDark[3] = {19.0f, 29.0f, 25.0f};
constexpr float kLight[3] = {38.0f, 55.0f, 47.0f};
constexpr float kChalk[3] = {214.0f, 222.0f, 216.0f};

float smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Adds the light traces of one sweep of the eraser: a long, gently bent
// band with fine streaks along it and a haze that fades towards its ends.
void addEraserArc(FloatField &wipe, const FloatField &hazeTexture, DeterministicRandom &random, std::uint32_t seed)
{
    const int w = wipe.width();
    const int h = wipe.height();
    const double length = random.uniform(350.0, 1150.0);
    const double width = random.uniform(70.0, 210.0);
    const double angle = random.normal(0.0, 0.12); // mostly horizontal
    const double sagitta = random.uniform(-0.07, 0.07) * length;
    const QPointF middle(random.uniform(-0.1, 1.1) * w, random.uniform(0.0, 1.0) * h);
    const float streakStrength = float(random.uniform(0.035, 0.09));
    const float hazeStrength = float(random.uniform(0.02, 0.075));

    // The band follows a circle through its two ends and the bowed middle.
    const double half = length / 2.0;
    const double bow = std::abs(sagitta) < 1.0 ? 1.0 : sagitta;
    const double radius = (half * half + bow * bow) / (2.0 * std::abs(bow));
    const double direction = bow > 0 ? 1.0 : -1.0;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    // The circle's centre lies one radius from the band's middle, across the band.
    const QPointF centre(middle.x() - sinA * direction * radius, middle.y() + cosA * direction * radius);
    const double arcHalfAngle = std::asin(std::min(1.0, half / radius));

    const int left = std::max(0, int(middle.x() - half - width));
    const int right = std::min(w - 1, int(middle.x() + half + width));
    const int top = std::max(0, int(middle.y() - std::abs(sagitta) - width - half * std::abs(sinA)));
    const int bottom = std::min(h - 1, int(middle.y() + std::abs(sagitta) + width + half * std::abs(sinA)));

    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double dx = x - centre.x();
            const double dy = y - centre.y();
            const double distance = std::sqrt(dx * dx + dy * dy);
            const double across = (distance - radius) * -direction;
            if (std::abs(across) > width / 2.0)
                continue;
            // Angle from the centre's "towards the middle" direction.
            const double towardsMiddleX = middle.x() - centre.x();
            const double towardsMiddleY = middle.y() - centre.y();
            const double theta
                = std::atan2(towardsMiddleX * dy - towardsMiddleY * dx, towardsMiddleX * dx + towardsMiddleY * dy);
            if (std::abs(theta) > arcHalfAngle)
                continue;
            const double along = (theta / arcHalfAngle + 1.0) / 2.0; // 0..1
            const float edge = smoothstep(0.0f, 0.35f, float(1.0 - std::abs(across) / (width / 2.0)));
            const float s = float(along * length);
            const float a = float(across);
            // Ragged ends: where the eraser touched first and lifted last varies across the band.
            const float startAt = 0.2f * Noise::value(a, 0.5f, 28.0f, 1.0f, seed + 3u);
            const float stopAt = 0.2f * Noise::value(a, 0.5f, 28.0f, 1.0f, seed + 4u);
            const float ends = smoothstep(startAt, startAt + 0.2f, float(along))
                * smoothstep(stopAt, stopAt + 0.22f, float(1.0 - along));
            if (ends <= 0.0f)
                continue;
            const float streak
                = 0.6f * Noise::value(s, a, 170.0f, 11.0f, seed) + 0.4f * Noise::value(s, a, 80.0f, 2.5f, seed + 1u);
            const float haze = hazeTexture.at(x, y);
            wipe.at(x, y) += edge * ends * (streakStrength * streak * 1.6f + hazeStrength * haze);
        }
    }
}

// Old lessons, wiped but not quite gone.
FloatField ghostWriting(QSize size, DeterministicRandom &random)
{
    // Drawn at half size: after the blur nothing finer survives anyway.
    QImage mask(size / 2, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(0.5, 0.5);
    painter.setPen(Qt::white);
    static const QStringList words = {
        QStringLiteral("1 + 2 = 3"),
        QStringLiteral("Aleph"),
        QStringLiteral("Oktave"),
        QStringLiteral("10 · 20 · 30"),
        QStringLiteral("Beth = 2"),
        QStringLiteral("Übung"),
        QStringLiteral("Gimel"),
        QStringLiteral("400"),
        QStringLiteral("Schin"),
    };
    static const QStringList hebrew = {
        QStringLiteral("אבג"),
        QStringLiteral("שלום"),
        QStringLiteral("דהו"),
        QStringLiteral("מים"),
    };
    const int count = std::max(3, int(size.width() * size.height() / 260000));
    for (int i = 0; i < count; ++i) {
        const bool isHebrew = random.chance(0.35);
        const double pixelSize = random.uniform(50.0, 120.0) * (isHebrew ? 1.3 : 1.0);
        painter.setFont(isHebrew ? Fonts::hebrew(pixelSize) : Fonts::chalk(pixelSize));
        const QString &text = isHebrew ? hebrew[random.integer(0, int(hebrew.size()) - 1)]
                                       : words[random.integer(0, int(words.size()) - 1)];
        painter.save();
        painter.translate(random.uniform(0.0, size.width()), random.uniform(0.0, size.height()));
        painter.rotate(random.normal(0.0, 4.0));
        painter.drawText(QPointF(0, 0), text);
        painter.restore();
    }
    // Some underlines and a few stray strokes.
    for (int i = 0; i < count / 2; ++i) {
        painter.setPen(QPen(Qt::white, random.uniform(3.0, 6.0), Qt::SolidLine, Qt::RoundCap));
        const QPointF a(random.uniform(0.0, size.width()), random.uniform(0.0, size.height()));
        painter.drawLine(a, a + QPointF(random.uniform(80.0, 300.0), random.normal(0.0, 12.0)));
    }
    painter.end();
    FloatField half = FloatField::fromAlpha(mask);
    half.blur(3);
    return FloatField::smooth(
        size.width(), size.height(), 2, [&half](float x, float y) { return half.sample(int(x) / 2, int(y) / 2); });
}

} // namespace

QImage paint(QSize size, std::uint32_t seed, const Options &options)
{
    const int w = size.width();
    const int h = size.height();
    DeterministicRandom random(seed);

    FloatField wipe(w, h);
    const FloatField hazeTexture
        = FloatField::smooth(w, h, 4, [seed](float x, float y) { return Noise::fractal(x, y, 120.0f, 3, seed + 2u); });
    const int arcs = std::max(3, int(std::lround(options.arcsPerMegapixel * w * h / 1.0e6)));
    for (int i = 0; i < arcs; ++i)
        addEraserArc(wipe, hazeTexture, random, seed * 131u + std::uint32_t(i) * 17u);

    const FloatField ground = FloatField::smooth(w, h, 4, [seed](float x, float y) {
        const float n = Noise::fractal(x, y, 520.0f, 6, seed + 5u);
        return std::clamp((n - 0.5f) * 2.2f + 0.5f, 0.0f, 1.0f);
    });
    const FloatField mottling = FloatField::smooth(
        w, h, 2, [seed](float x, float y) { return (Noise::fractal(x, y, 14.0f, 2, seed + 7u) - 0.5f) * 4.0f; });

    if (options.ghostWriting > 0) {
        const FloatField ghost = ghostWriting(size, random);
        for (std::size_t i = 0; i < wipe.data().size(); ++i)
            wipe.data()[i] += float(options.ghostWriting) * ghost.data()[i];
    }

    if (options.trayDust) {
        // Dust settles along the lower edge: a soft haze, thicker in drifts.
        for (int y = std::max(0, h - 220); y < h; ++y) {
            const float nearEdge = std::exp(-float(h - 1 - y) / 55.0f);
            for (int x = 0; x < w; ++x) {
                const float drifts = Noise::fractal(float(x), float(y) * 2.5f, 90.0f, 3, seed + 41u);
                const float fine = Noise::value(float(x), float(y), 2.0f, 2.0f, seed + 43u);
                wipe.at(x, y) += nearEdge * (0.04f + 0.14f * smoothstep(0.35f, 0.8f, drifts)) * (0.7f + 0.3f * fine);
            }
        }
    }

    // Specks: crumbs of chalk, a few pixels each.
    const int specks = int(w * h / 9000);
    for (int i = 0; i < specks; ++i) {
        const int cx = random.integer(0, w - 1);
        const int cy = random.integer(0, h - 1);
        const float strength = float(random.uniform(0.12, 0.45));
        const int pixels = random.integer(1, 6);
        int x = cx, y = cy;
        for (int p = 0; p < pixels; ++p) {
            if (x >= 0 && y >= 0 && x < w && y < h)
                wipe.at(x, y) += strength * float(random.uniform(0.5, 1.0));
            x += random.integer(-1, 1);
            y += random.integer(-1, 1);
        }
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float t = ground.at(x, y);
            const float white = std::clamp(wipe.at(x, y), 0.0f, 0.45f);
            const float mottle = mottling.at(x, y);
            const float grain = (Noise::lattice(x, y, seed + 11u) - 0.5f) * 8.0f;
            const double rx = (x - cx) / cx;
            const double ry = (y - cy) / cy;
            const float radial = float(std::sqrt(rx * rx * 0.8 + ry * ry * 1.0));
            const float shade = 1.0f - float(options.vignette) * smoothstep(0.25f, 1.35f, radial);
            int channel[3];
            for (int c = 0; c < 3; ++c) {
                float value = kDark[c] + (kLight[c] - kDark[c]) * t;
                value += (kChalk[c] - value) * white;
                value = value * shade + mottle + grain;
                channel[c] = std::clamp(int(std::floor(value + 0.5f)), 0, 255);
            }
            line[x] = qRgb(channel[0], channel[1], channel[2]);
        }
    }
    return image;
}

} // namespace Blackboard
