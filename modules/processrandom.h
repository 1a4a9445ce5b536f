#ifndef ARITHMO_PROCESSRANDOM_H
#define ARITHMO_PROCESSRANDOM_H

#include "bigfixedpoint.h"

#include <QtGlobal>

// The program's one general-purpose pseudo-random sequence, seeded once by the main window; every
// draw of a question comes from it, so that the same seed asks the same questions. GUI thread
// only.
namespace ProcessRandom
{

void seed(quint32 seed);
// Uniform over 0 to RAND_MAX, both included.
int next();
// Uniform over 0 to count - 1, for any count from 1 to 2^64 - 1: an index into a list of any
// length, each with the same chance. A count of 0 ends the program with a message, in every
// build: an empty list has no index to give.
quint64 below(quint64 count);

// A seed for a module's own engine, drawn from the sequence: a run seeded alike builds its
// engines alike.
quint32 engineSeed();

// Uniform over min..max in steps of one unit of the last place (BigFixedPoint::random()), from a
// sequence of numbers that seed() restarts as well.
BigFixedPoint number(const BigFixedPoint& min, const BigFixedPoint& max);

} // namespace ProcessRandom

#endif
