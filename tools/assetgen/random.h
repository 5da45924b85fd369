#pragma once

#include <cmath>
#include <cstdint>
#include <random>

// std::mt19937 yields the same sequence everywhere, the standard
// distributions do not; so uniform and normal values are derived here.
class DeterministicRandom
{
public:
    explicit DeterministicRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    // Uniform in [0, 1).
    double uniform() { return (m_engine() >> 8) * (1.0 / 16777216.0); }

    double uniform(double low, double high) { return low + (high - low) * uniform(); }

    int integer(int low, int highInclusive) { return low + int(uniform() * (highInclusive - low + 1)); }

    // Box–Muller; the second value is thrown away to keep the code simple.
    double normal(double mean = 0.0, double sigma = 1.0)
    {
        double u1 = uniform();
        while (u1 <= 1e-12)
            u1 = uniform();
        const double u2 = uniform();
        return mean + sigma * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

    bool chance(double probability) { return uniform() < probability; }

private:
    std::mt19937 m_engine;
};
