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

quint64 below(quint64 count)
{
    // No index lies below 0; going on would divide by zero.
    if (count == 0)
        qFatal("ProcessRandom::below: no index below 0");
    // 2^64 mod count draws would fall to the lowest indices once more than to the others: those
    // are drawn again.
    const quint64 rejected = (quint64(0) - count) % count;
    quint64 draw = generator().generate64();
    while (draw < rejected)
        draw = generator().generate64();
    return draw % count;
}

} // namespace ProcessRandom

RandomSources::RandomSources(BigFixedPoint::RandomSource& numbers, quint32 firstEngineSeed)
    : numbers(&numbers), nextEngineSeed(firstEngineSeed)
{
}

BigFixedPoint RandomSources::number(const BigFixedPoint& min, const BigFixedPoint& max)
{
    return numbers ? BigFixedPoint::random(min, max, *numbers) : BigFixedPoint::random(min, max);
}

quint32 RandomSources::engineSeed()
{
    if (nextEngineSeed)
        return (*nextEngineSeed)++;
    return quint32(QDateTime::currentMSecsSinceEpoch());
}
