#ifndef ARITHMO_PROCESSRANDOM_H
#define ARITHMO_PROCESSRANDOM_H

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

// A seed for a module's own engine: the low 32 bits of the clock in milliseconds, so that every
// engine built gets a sequence of its own. Once fixed, the seeds are instead the values from
// `first` on, one more for each engine built, so that a run repeats itself exactly (fuzzers
// replaying an input); std::nullopt goes back to the clock.
quint32 engineSeed();
void fixEngineSeeds(std::optional<quint32> first);

} // namespace ProcessRandom

#endif
