#ifndef ARITHMO_SEARCHPARTS_H
#define ARITHMO_SEARCHPARTS_H

#include "divisorsearch.h"

#include <QtGlobal>

#include <cstdint>
#include <limits>
#include <vector>

// What the parts of the divisor search share among themselves, and nobody else needs.
namespace DivisorSearch
{

using u128 = unsigned __int128;

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

// Ascending, as the factoring unit gives them.
using Divisors = std::vector<std::uint64_t>;

// Asks the monitor every this many steps of a loop.
constexpr quint64 monitorInterval = 4096;

// Candidate ranges up to this length are tried one by one, as the tuning or the cost model has it.
quint64 trialLimit(quint64 n, const Tuning& tuning);

// Whether `divisors` holds one from low to high, and how many.
bool anyDivisorIn(const Divisors& divisors, quint64 low, quint64 high);
quint64 countDivisorsIn(const Divisors& divisors, quint64 low, quint64 high);

} // namespace DivisorSearch

#endif
