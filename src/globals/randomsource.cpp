/*
 * Draws random numbers from one shared generator, seeded by the system on first use. Each access
 * holds the mutex, so calls from several threads take turns.
 */
#include "randomsource.h"

#include <QMutex>
#include <QRandomGenerator>

namespace RandomSource {
namespace {
QMutex mutex;

QRandomGenerator &generator()
{
    static QRandomGenerator instance(QRandomGenerator::system()->generate());
    return instance;
}
} // namespace

void seed(quint32 value)
{
    QMutexLocker lock(&mutex);
    generator().seed(value);
}

quint32 next()
{
    QMutexLocker lock(&mutex);
    return generator().generate();
}

int bounded(int bound)
{
    QMutexLocker lock(&mutex);
    return int(generator().bounded(bound));
}

} // namespace RandomSource
