#ifndef ARITHMO_PROCESSRANDOM_H
#define ARITHMO_PROCESSRANDOM_H

#include "bigfixedpoint.h"

#include <QtGlobal>

#include <optional>

// The program's one general-purpose pseudo-random sequence, seeded once by the main window.
// GUI thread only.
namespace ProcessRandom
{

void seed(quint32 seed);
// Uniform over 0 to RAND_MAX, both included.
int next();
// Uniform over 0 to count - 1, for any count from 1 to 2^64 - 1: an index into a list of any
// length, each with the same chance. A count of 0 ends the program with a message, in every
// build: an empty list has no index to give.
quint64 below(quint64 count);

} // namespace ProcessRandom

// Where a module's own draws come from: its numbers and the seeds of its engines. By default the
// program's: BigFixedPoint's process-wide state, and the low 32 bits of the clock in milliseconds
// for each engine built. A run that must repeat itself (a fuzzer replaying an input, a test) gives
// the module sources of its own instead.
class RandomSources
{
public:
    RandomSources() = default;
    // Numbers from `numbers`, which must outlive every module given them; engine seeds from
    // `firstEngineSeed` on, one more for each engine built.
    RandomSources(BigFixedPoint::RandomSource& numbers, quint32 firstEngineSeed);

    // Uniform over min..max, both included (BigFixedPoint::random()).
    BigFixedPoint number(const BigFixedPoint& min, const BigFixedPoint& max);
    quint32 engineSeed();

private:
    BigFixedPoint::RandomSource* numbers = nullptr;
    std::optional<quint32> nextEngineSeed;
};

#endif
