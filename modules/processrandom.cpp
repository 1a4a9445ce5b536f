#include "processrandom.h"

#include <QRandomGenerator>

#include <cstdlib>

namespace
{

QRandomGenerator& generator()
{
    static QRandomGenerator instance;
    return instance;
}

} // namespace

namespace ProcessRandom
{

void seed(quint32 seed)
{
    generator().seed(seed);
}

int next()
{
    return int(generator().bounded(quint32(RAND_MAX) + 1u));
}

} // namespace ProcessRandom
