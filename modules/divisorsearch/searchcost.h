#ifndef ARITHMO_SEARCHCOST_H
#define ARITHMO_SEARCHCOST_H

#include <QtGlobal>

// What the steps of the divisor search take, in nanoseconds, as bench_division's cost benchmarks
// measure them: the one place where the search weighs one way of working against another, and
// where the module decides how long redrawing may go on before it draws among the qualifying
// numbers instead.
namespace DivisorSearch::Cost
{

// Factoring n, on average over the numbers of its size; a few in a thousand take up to 60
// times as long.
double factoring(quint64 n);
// Trying `count` candidates on n, a remainder each.
double remainders(quint64 n, quint64 count);
// Walking `count` blocks of the walk over the divisors; rough blocks, which gather runs of
// divisors, take longer each.
double blocks(quint64 count);
double roughBlocks(quint64 count);
// Drawing one first number, before it is checked.
double draw();

// Up to this many candidates, trying each beats factoring n.
quint64 trialLimit(quint64 n);

// Redrawing goes on for at least this many misses, and then for as long as looking at the
// whole first range would take, but never past this many nanoseconds.
constexpr quint64 redrawMinimum = 16;
constexpr double redrawCeiling = 50e6;

} // namespace DivisorSearch::Cost

#endif
