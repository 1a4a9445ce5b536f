// Whole-number division questions against the plain search (a remainder for every candidate up to
// the root, first numbers redrawn until one has a divisor), the ranges check against examining
// first numbers one by one, and decimal roots against GMP's own root of the same number.
// A benchmark "ours/..." pairs with "plain/..." (or "gmp/...") of the same arguments.
#include "divisionmodule.h"
#include "divisorsearch.h"
#include "processrandom.h"
#include "rootsmodule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "benchenvironment.h"

#include <benchmark/benchmark.h>
#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <gmpxx.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

namespace
{

qint64 power10(int exponent)
{
    qint64 value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// First numbers from 10^e to 2 * 10^e; second numbers from 2 to 100 or to 10^9.
struct Ranges {
    qint64 firstMin;
    qint64 firstMax;
    qint64 lastMin;
    qint64 lastMax;
};

Ranges ranges(const benchmark::State& state)
{
    const qint64 first = power10(int(state.range(0)));
    return {first, 2 * first, 2, state.range(1) == 0 ? 100 : power10(9)};
}

void integerArguments(benchmark::internal::Benchmark* benchmark)
{
    for (int exponent : {6, 12, 18})
        for (int wide : {0, 1})
            benchmark->Args({exponent, wide});
    benchmark->ArgNames({"first10^", "second2to10^9"})->Unit(benchmark::kMicrosecond);
}

// The plain search takes milliseconds to seconds per question for these.
void slowArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({12, 1})->Args({18, 1})->Iterations(3);
    benchmark->ArgNames({"first10^", "second2to10^9"})->Unit(benchmark::kMicrosecond);
}

void fastArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({6, 0})->Args({6, 1})->Args({12, 0})->Args({18, 0});
    benchmark->ArgNames({"first10^", "second2to10^9"})->Unit(benchmark::kMicrosecond);
}

void ours_integerQuestion(benchmark::State& state)
{
    const Ranges r = ranges(state);
    DivisionModule module(nullptr);
    module.setConfig(r.firstMin, r.firstMax, r.lastMin, r.lastMax, false, true, 0, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(module.newQuestion());
}
BENCHMARK(ours_integerQuestion)->Apply(integerArguments);

// The question the way the plain search makes it, with the same cursor and text.
void plain_integerQuestion(benchmark::State& state)
{
    const Ranges r = ranges(state);
    boost::random::mt19937 engine(1);
    boost::random::uniform_int_distribution<qint64> draw(r.firstMin, r.firstMax);
    for (auto _ : state) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qint64 first = 0;
        qint64 second = 0;
        do {
            first = draw(engine);
            const DivisorSearch::DivisorList divisors =
                DivisorSearch::trialCandidates(first, r.lastMin, r.lastMax);
            if (!divisors.isEmpty())
                second = divisors.at(ProcessRandom::below(divisors.size()));
        } while (second == 0);
        QApplication::restoreOverrideCursor();
        benchmark::DoNotOptimize(QStringLiteral("%L1\n/%L2").arg(first).arg(second));
    }
}
BENCHMARK(plain_integerQuestion)->Apply(fastArguments);
BENCHMARK(plain_integerQuestion)->Apply(slowArguments);

// The search alone, on the same first numbers for both.
const std::vector<qint64>& firstNumbers(const Ranges& r)
{
    static std::vector<qint64> numbers;
    numbers.clear();
    boost::random::mt19937 engine(2);
    boost::random::uniform_int_distribution<qint64> draw(r.firstMin, r.firstMax);
    for (int i = 0; i < 64; ++i)
        numbers.push_back(draw(engine));
    return numbers;
}

void ours_search(benchmark::State& state)
{
    const Ranges r = ranges(state);
    const std::vector<qint64>& numbers = firstNumbers(r);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DivisorSearch::findCandidates(numbers[i++ % numbers.size()], r.lastMin, r.lastMax));
}
BENCHMARK(ours_search)->Apply(integerArguments);

void plain_search(benchmark::State& state)
{
    const Ranges r = ranges(state);
    const std::vector<qint64>& numbers = firstNumbers(r);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DivisorSearch::trialCandidates(numbers[i++ % numbers.size()], r.lastMin, r.lastMax));
}
BENCHMARK(plain_search)->Apply(fastArguments);
BENCHMARK(plain_search)->Apply(slowArguments);

// The ranges check where nothing qualifies: a prime alone, and second minima above the root of
// every first number (first ranges of 10^7 numbers, which the plain check examines one by one).
struct CheckCase {
    qint64 firstMin;
    qint64 firstMax;
    qint64 lastMin;
    qint64 lastMax;
};

const CheckCase checkCases[] = {
    {999999999999999989LL, 999999999999999989LL, 2, 1000000000},
    {1000000000000LL - 10000000, 1000000000000LL, 1000001, 1000000000},
    {1000000000000000000LL - 10000000, 1000000000000000000LL - 1, 1000000000, 2000000000},
};

void checkArguments(benchmark::internal::Benchmark* benchmark)
{
    for (int i = 0; i < int(std::size(checkCases)); ++i)
        benchmark->Arg(i);
    benchmark->ArgName("case")->Unit(benchmark::kMicrosecond);
}

void ours_hasDivisors(benchmark::State& state)
{
    const CheckCase& c = checkCases[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DivisionModule::hasDivisors(c.firstMin, c.firstMax, c.lastMin, c.lastMax));
}
BENCHMARK(ours_hasDivisors)->Apply(checkArguments);

void plain_hasDivisors(benchmark::State& state)
{
    const CheckCase& c = checkCases[state.range(0)];
    for (auto _ : state) {
        bool found = false;
        for (qint64 n = c.firstMax; n >= c.firstMin && !found; --n) {
            const qint64 bound = std::min(DivisorSearch::rootBound(n), c.lastMax);
            for (qint64 j = c.lastMin; j <= bound; ++j) {
                if (n % j == 0 && j != n) {
                    found = true;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(plain_hasDivisors)->Apply(checkArguments)->Iterations(1);

// Its cost does not grow with the width of the first range: the whole 64-bit range.
void ours_hasDivisorsWidest(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DivisionModule::hasDivisors(0, 999999999999999999LL, 1000000000, 2000000000));
}
BENCHMARK(ours_hasDivisorsWidest)->Unit(benchmark::kMicrosecond);

// Applying integers-only settings as the form does, up to the first question: the ranges check,
// the module's adoption of the settings and its first question, on a module that has not seen
// the ranges before. The slowest ranges found: first numbers with few divisors near their roots.
const CheckCase firstQuestionCases[] = {
    {10000000000000LL, 1000000000000000000LL, 950000000, 1000000000},
    {10000000000000LL, 1000000000000000000LL, 950000000, 1000000000000000000LL},
    {2, 1000000000000000000LL, 999000000, 1000000000},
    {1, 9223372036854775807LL, 3000000000LL, 9223372036854775807LL},
    {990000000000000000LL, 1000000000000000000LL, 997000000, 1000000000},
    {9200000000000000000LL, 9223372036854775807LL, 3035000000LL, 3037000000LL},
    {999999999999000000LL, 1000000000000000000LL, 999500000, 1000000000},
    {999999999999990000LL, 1000000000000000000LL, 999500000, 1000000000},
    {999999999000000000LL, 1000000000000000000LL, 999900000, 1000000000},
    {10000000000000LL, 1000000000000000000LL, -1000000000, -950000000},
    {10000000000000LL, 1000000000000000000LL, -1000000000000LL, -999000000000LL},
    {9000000000000000000LL, 9200000000000000000LL, 2994000000LL, 3000000000LL},
    // One first number, the largest magnitude of the second range, divides itself; no other
    // of the billion divisors brings one in.
    {999999999959163721LL, 999999999999998757LL, -999999999959163721LL, -999999998959163721LL},
    // A few dozen first numbers qualify, and checking one factors it.
    {9000000000000000000LL, 9000000000000060000LL, 2998000000LL, 3000000000LL},
    {9000000000000000000LL, 9000000000000090000LL, 2998000000LL, 3000000000LL},
    {9223371036854775807LL, 9223372036854775807LL, 2000000000LL, 3000000000LL},
    {9223372035854775807LL, 9223372036854775807LL, -1001000000LL, -1000000000LL},
};

void firstQuestionArguments(benchmark::internal::Benchmark* benchmark)
{
    for (int i = 0; i < int(std::size(firstQuestionCases)); ++i)
        benchmark->Arg(i);
    benchmark->ArgName("case")->Unit(benchmark::kMillisecond)->Iterations(3);
}

void ours_firstQuestion(benchmark::State& state)
{
    const CheckCase& c = firstQuestionCases[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        QSettings().clear();
        auto module = std::make_unique<DivisionModule>(nullptr);
        state.ResumeTiming();
        if (!DivisionModule::hasDivisors(c.firstMin, c.firstMax, c.lastMin, c.lastMax))
            state.SkipWithError("no divisors");
        module->setConfig(c.firstMin, c.firstMax, c.lastMin, c.lastMax, false, true, 0, false);
        benchmark::DoNotOptimize(module->newQuestion());
        state.PauseTiming();
        module.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ours_firstQuestion)->Apply(firstQuestionArguments);

// The question after a setting other than the ranges changed, which gives the module a new
// generator: the ranges looked at for the first question are not looked at again.
void ours_questionAfterOtherSetting(benchmark::State& state)
{
    const CheckCase& c = firstQuestionCases[state.range(0)];
    QSettings().clear();
    DivisionModule module(nullptr);
    module.setConfig(c.firstMin, c.firstMax, c.lastMin, c.lastMax, false, true, 0, false);
    benchmark::DoNotOptimize(module.newQuestion());
    bool largestFirst = false;
    for (auto _ : state) {
        largestFirst = !largestFirst;
        module.setConfig(c.firstMin, c.firstMax, c.lastMin, c.lastMax, largestFirst, true, 0,
                         false);
        benchmark::DoNotOptimize(module.newQuestion());
    }
}
BENCHMARK(ours_questionAfterOtherSetting)->Apply(firstQuestionArguments);

// What the cost model takes a step of the walk over the divisors to cost: pools that look at wide
// ranges by walking, timed against the blocks they walked.
void ours_walkStep(benchmark::State& state)
{
    const CheckCase& c = firstQuestionCases[state.range(0)];
    DivisorSearch::Effort effort;
    DivisorSearch::Tuning tuning;
    tuning.effort = &effort;
    boost::random::mt19937 engine(3);
    for (auto _ : state) {
        DivisorSearch::FirstNumberPool pool(c.firstMin, c.firstMax, c.lastMin, c.lastMax, nullptr,
                                            tuning);
        benchmark::DoNotOptimize(pool.draw(engine, nullptr));
    }
    state.counters["blocks"] = double(effort.blocks) / double(state.iterations());
    state.counters["per_block"] = benchmark::Counter(
        double(effort.blocks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ours_walkStep)->Arg(0)->Arg(3)->Arg(11)->Arg(14)->Arg(15)->Unit(benchmark::kMillisecond);

// A grid over where the two ranges lie and how wide they are, as the settings form admits them:
// for each cell the settings check, the first question and two more, each from a fresh module
// (new seeds) several times; a cell counts with its slowest. Prints the worst cells, which must
// stay under a fifth of a second.
struct Cell {
    qint64 firstMin, firstMax, lastMin, lastMax;
    // The slowest of the cell's checks and questions, in the processor time the program took,
    // which other load on the machine changes little, and as the clock on the wall saw it.
    double seconds = 0;
    double wallSeconds = 0;
};

// Processor time of this thread, in seconds.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The first range from `at` up, the second down to `at`, both within 64 bits.
std::pair<qint64, qint64> upFrom(qint64 at, qint64 width)
{
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    return at > top - width ? std::pair{top - width, top} : std::pair{at, at + width};
}

std::pair<qint64, qint64> downTo(qint64 at, qint64 width)
{
    constexpr qint64 bottom = std::numeric_limits<qint64>::min();
    return at < bottom + width ? std::pair{bottom, bottom + width} : std::pair{at - width, at};
}

std::vector<Cell> sweepCells()
{
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    const qint64 positions[] = {1000,        power10(6),  power10(9),      power10(12),
                                power10(15), power10(18), 9 * power10(18), top};
    const qint64 widths[] = {0, 100, 10000, power10(6), power10(9), power10(12)};
    // Second ranges end at these; 3 * 10^9 is the root of 9 * 10^18.
    const qint64 lastPositions[] = {1000,        power10(6),  power10(9), 3 * power10(9),
                                    power10(12), power10(18), top,        -power10(9)};
    std::vector<Cell> cells;
    for (const qint64 at : positions)
        for (const qint64 width : widths)
            for (const qint64 lastAt : lastPositions)
                for (const qint64 lastWidth : widths) {
                    const auto [firstMin, firstMax] = upFrom(at, width);
                    const auto [lastMin, lastMax] = downTo(lastAt, lastWidth);
                    cells.push_back({firstMin, firstMax, lastMin, lastMax});
                }
    // Qualifying first numbers a few dozen among tens of thousands, each checked by factoring.
    for (const qint64 width : {30000, 60000, 90000})
        cells.push_back({9 * power10(18), 9 * power10(18) + width, 2998000000, 3000000000});
    return cells;
}

void sweep(benchmark::State& state)
{
    const int starts = int(state.range(0));
    std::vector<Cell> cells = sweepCells();
    for (auto _ : state) {
        for (Cell& c : cells) {
            c.seconds = 0;
            c.wallSeconds = 0;
            for (int start = 0; start < starts; ++start) {
                QSettings().clear();
                DivisionModule module(nullptr);
                QElapsedTimer clock;
                double cpu = 0;
                const auto begin = [&] {
                    clock.start();
                    cpu = threadSeconds();
                };
                const auto end = [&] {
                    c.seconds = std::max(c.seconds, threadSeconds() - cpu);
                    c.wallSeconds = std::max(c.wallSeconds, double(clock.nsecsElapsed()) / 1e9);
                };
                begin();
                const bool admitted =
                    DivisionModule::hasDivisors(c.firstMin, c.firstMax, c.lastMin, c.lastMax);
                if (admitted) {
                    module.setConfig(c.firstMin, c.firstMax, c.lastMin, c.lastMax, false, true, 0,
                                     false);
                    benchmark::DoNotOptimize(module.newQuestion());
                }
                end();
                for (int later = 0; admitted && later < 2; ++later) {
                    begin();
                    benchmark::DoNotOptimize(module.newQuestion());
                    end();
                }
            }
        }
    }
    std::sort(cells.begin(), cells.end(),
              [](const Cell& a, const Cell& b) { return a.seconds > b.seconds; });
    std::printf("%zu cells, worst of %d starts each; the slowest:\n", cells.size(), starts);
    for (std::size_t i = 0; i < 5 && i < cells.size(); ++i) {
        const Cell& c = cells[i];
        std::printf("  %8.1f ms (%.1f ms on the wall)  first %lld..%lld  second %lld..%lld\n",
                    c.seconds * 1e3, c.wallSeconds * 1e3, c.firstMin, c.firstMax, c.lastMin,
                    c.lastMax);
    }
    state.counters["worst_ms"] = cells.front().seconds * 1e3;
    if (cells.front().seconds > 0.2)
        state.SkipWithError("a cell took longer than 0.2 s");
}
BENCHMARK(sweep)->Arg(3)->ArgName("starts")->Iterations(1)->Unit(benchmark::kSecond);

// Decimal roots of degree 1000 to 100 places of 44-digit bases: the base scaled by 10^101000, so
// the root is the bulk of the work.
const char* const fortyFourNines = "99999999999999999999999999999999999999999999";

void ours_decimalRoot(benchmark::State& state)
{
    RootsModule module(nullptr);
    module.setConfig(BigFixedPoint(QStringLiteral("10000000000000000000000000000000000000000000")),
                     BigFixedPoint(QString::fromLatin1(fortyFourNines)), 1000, 1000, false, 100,
                     true);
    for (auto _ : state)
        benchmark::DoNotOptimize(module.newQuestion());
}
BENCHMARK(ours_decimalRoot)->Unit(benchmark::kMicrosecond);

void gmp_decimalRoot(benchmark::State& state)
{
    mpz_class scaled(fortyFourNines);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, 101 * 1000);
    scaled *= power;
    mpz_class root;
    for (auto _ : state) {
        mpz_root(root.get_mpz_t(), scaled.get_mpz_t(), 1000);
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(gmp_decimalRoot)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    ProcessRandom::seed(1);

    return runBenchmarks(argc, argv);
}
