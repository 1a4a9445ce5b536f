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

} // namespace ProcessRandom

#endif
