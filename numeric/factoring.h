#ifndef ARITHMO_FACTORING_H
#define ARITHMO_FACTORING_H

#include <cstdint>
#include <vector>

// Number theory on unsigned 64-bit integers: exact over the whole range (Miller-Rabin with a base
// set proven for 64 bits, Pollard-Brent for the factors that trial division by small primes
// leaves). As bench_factoring measures it on random 64-bit numbers, factoring takes 15 to 20 us
// on average and about 3 us for half of them, but one in a thousand takes over half a
// millisecond and the slowest up to about 1.5 ms: a loop that factors many numbers must count on
// the mean, and one that must answer at once must not factor at all.
namespace Factoring
{

bool isPrime(std::uint64_t n);

// Prime factors in ascending order, each as often as it divides n; none for 0 and 1.
std::vector<std::uint64_t> primeFactors(std::uint64_t n);

// Every divisor of n in ascending order, 1 and n included; none for 0.
std::vector<std::uint64_t> divisors(std::uint64_t n);

} // namespace Factoring

#endif
