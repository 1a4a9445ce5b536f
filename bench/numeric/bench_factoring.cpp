// Factoring 64-bit numbers against trial division by 2 and the odd numbers up to the root, on
// the numbers where trial division is slowest: primes and balanced semiprimes near 10^18. A
// benchmark "ours/<kind>" pairs with "trial/<kind>"; factoring must be at least 1000 times
// faster.
#include "factoring.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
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

// Uniformly random 64-bit numbers, each timed alone (the least of three runs, so that other load
// counts less): the mean, the median and the slowest one in a thousand, in microseconds.
void ours_random64(benchmark::State& state)
{
    std::mt19937_64 engine(7);
    std::vector<double> times;
    for (auto _ : state) {
        const std::uint64_t n = engine();
        double best = 0;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Factoring::divisors(n));
            const double took =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            best = run == 0 ? took : std::min(best, took);
        }
        times.push_back(best);
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double t : times)
        sum += t;
    state.counters["mean_us"] = sum / double(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99.9_us"] = times[times.size() * 999 / 1000];
    state.counters["max_us"] = times.back();
}
BENCHMARK(ours_random64)->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
