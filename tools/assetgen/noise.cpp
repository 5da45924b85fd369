#include "noise.h"

#include <cmath>

namespace Noise {

float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return float(h >> 8) * (1.0f / 16777216.0f);
}

// Quintic fade: continuous slope and curvature, so no creases at cell edges.
static float smooth(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float value(float x, float y, float cellX, float cellY, std::uint32_t seed)
{
    const float gx = x / cellX;
    const float gy = y / cellY;
    const float fx = std::floor(gx);
    const float fy = std::floor(gy);
    const auto ix = std::int32_t(fx);
    const auto iy = std::int32_t(fy);
    const float tx = smooth(gx - fx);
    const float ty = smooth(gy - fy);
    const float a = lattice(ix, iy, seed);
    const float b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed);
    const float d = lattice(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractal(float x, float y, float cell, int octaves, std::uint32_t seed)
{
    // Each octave on a turned and shifted lattice, so that the lattices'
    // rows and columns never line up into visible stripes.
    static const float kCos[8] = {1.0f, 0.8253f, 0.3624f, -0.2272f, -0.7374f, -0.9900f, -0.8797f, -0.4536f};
    static const float kSin[8] = {0.0f, 0.5646f, 0.9320f, 0.9738f, 0.6755f, 0.1411f, -0.4755f, -0.8912f};
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        const float c = kCos[i % 8];
        const float s = kSin[i % 8];
        const float u = x * c - y * s + 37.3f * float(i);
        const float v = x * s + y * c + 71.9f * float(i);
        sum += weight * value(u, v, cell, cell, seed + 101u * std::uint32_t(i));
        total += weight;
        weight *= 0.5f;
        cell *= 0.5f;
    }
    return sum / total;
}

} // namespace Noise
