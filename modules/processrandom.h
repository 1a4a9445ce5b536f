#ifndef ARITHMO_PROCESSRANDOM_H
#define ARITHMO_PROCESSRANDOM_H

#include <QtGlobal>

// The program's one general-purpose pseudo-random sequence, seeded once by the main window.
// GUI thread only.
namespace ProcessRandom
{

void seed(quint32 seed);
// Uniform over 0 to RAND_MAX, both included.
int next();
// Uniform over 0 to count - 1, for any count from 1 to 2^64 - 1: an index into a list of any
// length, each with the same chance.
quint64 below(quint64 count);

} // namespace ProcessRandom

#endif
