// Factoring 64-bit numbers against trial division by 2 and the odd numbers up to the root, on
// the numbers where trial division is slowest: primes and balanced semiprimes near 10^18. A
// benchmark "ours/<kind>" pairs with "trial/<kind>"; factoring must be at least 1000 times
// faster.
#include "factoring.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{

using Numbers = std::vector<std::uint64_t>;

// Primes just below 10^18, and products of two primes just below 10^9.
const Numbers primes = {999999999999999989ULL, 999999999999999967ULL, 999999999999999877ULL,
                        999999999999999863ULL};
const Numbers semiprimes = {999999937ULL * 999999929ULL, 999999893ULL * 999999883ULL,
                            999999797ULL * 999999761ULL, 999999757ULL * 999999751ULL};

const Numbers& numbers(const benchmark::State& state)
{
    return state.range(0) == 0 ? primes : semiprimes;
}

void kinds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(0)->Arg(1)->ArgName("semiprime")->Unit(benchmark::kMicrosecond);
}

std::vector<std::uint64_t> trialFactors(std::uint64_t n)
{
    std::vector<std::uint64_t> factors;
    while (n % 2 == 0) {
        factors.push_back(2);
        n /= 2;
    }
    for (std::uint64_t d = 3; d <= n / d; d += 2) {
        while (n % d == 0) {
            factors.push_back(d);
            n /= d;
        }
    }
    if (n > 1)
        factors.push_back(n);
    return factors;
}

void ours(benchmark::State& state)
{
    const Numbers& all = numbers(state);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Factoring::primeFactors(all[i++ % all.size()]));
}
BENCHMARK(ours)->Apply(kinds);

// About a second per number.
void trial(benchmark::State& state)
{
    const Numbers& all = numbers(state);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(trialFactors(all[i++ % all.size()]));
}
BENCHMARK(trial)->Apply(kinds)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
