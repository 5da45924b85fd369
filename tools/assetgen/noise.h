#pragma once

#include <cstdint>

// Value noise on an integer lattice, hashed rather than tabled so that any
// coordinate and any seed give the same value on every machine.
namespace Noise {

// Hash of a lattice point, uniform in [0, 1).
float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smoothly interpolated value noise in [0, 1); one lattice cell is
// cellX × cellY pixels, so stretched cells give streaks.
float value(float x, float y, float cellX, float cellY, std::uint32_t seed);

// Sum of octaves, each half the cell size and half the weight; in [0, 1).
float fractal(float x, float y, float cell, int octaves, std::uint32_t seed);

} // namespace Noise
