#pragma once

#include <QtGlobal>

#include <limits>

// Every shuffle and pick of the program draws from this one generator, so a
// program that needs repeatable runs (the screenshots) seeds it before the
// draws it wants repeated. Seeded by the system otherwise. Thread-safe:
// quizzes are built on the database thread, sessions on the store's.
namespace RandomSource {

void seed(quint32 value);
quint32 next();
// A number in [0, bound).
int bounded(int bound);

// For std::shuffle.
struct Engine
{
    using result_type = quint32;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return next(); }
};

} // namespace RandomSource
