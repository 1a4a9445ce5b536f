#include "processrandom.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <cstdlib>

namespace
{

QRandomGenerator& generator()
{
    static QRandomGenerator instance;
    return instance;
}

std::optional<quint32> fixedEngineSeed;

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

quint32 engineSeed()
{
    if (fixedEngineSeed)
        return (*fixedEngineSeed)++;
    return quint32(QDateTime::currentMSecsSinceEpoch());
}

void fixEngineSeeds(std::optional<quint32> first)
{
    fixedEngineSeed = first;
}

} // namespace ProcessRandom
