// Each operation of BigFixedPoint beside raw mpz_class code doing the same arithmetic on the same
// integers (the floor), at 10, 40 and 200 significant digits. A benchmark "ours<Op>/<digits>" pairs
// with "floor<Op>/<digits>"; scripts/bench-ratios prints the ratios.

#include "bigfixedpoint.h"

#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <random>
#include <string>

namespace
{

// The same number as raw integer, digit text and BigFixedPoint.
struct Operand {
    std::string digits; // with a leading '-' when negative, no point
    // Holds the value times 10^places: 1234567.891 with three places is 1234567891 here.
    mpz_class raw;
    BigFixedPoint number;
    int places = 0;
};

// Builds all three forms from one digit string, so both sides of a pair work on the same integer.
// The seed fixes the digits, which makes runs of one build comparable. places must stay below
// digitCount, or no digit is left before the point.
Operand makeOperand(int digitCount, int places, unsigned seed, bool negative = false)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    // The first digit is never 0, so the number has exactly digitCount significant digits: draws 0
    // to 8 give '1' to '9', and a 9 wraps round to '1'.
    std::string digits(1, char('1' + digit(engine) % 9));
    while (int(digits.size()) < digitCount)
        digits += char('0' + digit(engine));

    // The text for BigFixedPoint carries the system locale's minus sign and decimal point; the
    // text for GMP below takes a plain '-' and no point.
    const QLocale locale = QLocale::system();
    QString text = negative ? locale.negativeSign() : QString();
    text += QString::fromLatin1(digits.substr(0, digits.size() - places));
    if (places > 0)
        text += locale.decimalPoint() + QString::fromLatin1(digits.substr(digits.size() - places));

    Operand operand;
    operand.digits = (negative ? "-" : "") + digits;
    operand.raw = mpz_class(operand.digits, 10);
    operand.number = BigFixedPoint(text);
    operand.places = places;
    return operand;
}

int placesFor(int digits)
{
    // Adding 3 before the integer division rounds a quarter of the digits up: 10 gives 3, 40 gives
    // 10 and 200 gives 50.
    return (digits + 3) / 4;
}

const Operand& left(int digits)
{
    // The operands are built on the first call and kept. Benchmarks fetch them ahead of their
    // timed loops, so this construction is not measured.
    static const Operand ops[] = {makeOperand(10, placesFor(10), 1),
                                  makeOperand(40, placesFor(40), 2),
                                  makeOperand(200, placesFor(200), 3)};
    // Any count other than 10 or 40 selects the 200-digit operand, so a new size needs an entry
    // here, in the two functions below and in PAIR.
    return ops[digits == 10 ? 0 : digits == 40 ? 1 : 2];
}

const Operand& right(int digits)
{
    // Other seeds than in left give unrelated digits, and the sign is negative: a + b therefore
    // takes one magnitude from the other, while a - b adds them.
    static const Operand ops[] = {makeOperand(10, placesFor(10), 4, true),
                                  makeOperand(40, placesFor(40), 5, true),
                                  makeOperand(200, placesFor(200), 6, true)};
    return ops[digits == 10 ? 0 : digits == 40 ? 1 : 2];
}

// The right operand with two more places (same digits, scaled by 100), for mixed-places work.
const Operand& finer(int digits)
{
    // Reusing right's seeds and digit counts gives the same raw integer with the point two places
    // further left: 1234567.891 there is 12345.67891 here.
    static const Operand ops[] = {makeOperand(10, placesFor(10) + 2, 4, true),
                                  makeOperand(40, placesFor(40) + 2, 5, true),
                                  makeOperand(200, placesFor(200) + 2, 6, true)};
    return ops[digits == 10 ? 0 : digits == 40 ? 1 : 2];
}

// Raw integers of left and right must be multiplied by this to reach the scale of finer, which has
// two more places.
constexpr unsigned long Hundred = 100;
// The factor for the three places that the rescaling benchmarks add or remove.
constexpr unsigned long Thousand = 1000;

// Registers both functions of a pair at the same sizes; each Arg reaches its function as
// state.range(0). The final semicolon is left to the place of use.
#define PAIR(name)                                                                                 \
    BENCHMARK(ours##name)->Arg(10)->Arg(40)->Arg(200);                                             \
    BENCHMARK(floor##name)->Arg(10)->Arg(40)->Arg(200)

// --- exact arithmetic ---

void oursAdd(benchmark::State& state)
{
    const auto& a = left(int(state.range(0))).number;
    const auto& b = right(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a + b);
}
void floorAdd(benchmark::State& state)
{
    const auto& x = left(int(state.range(0))).raw;
    const auto& y = right(int(state.range(0))).raw;
    for (auto _ : state) {
        // Naming the type mpz_class forces the sum to be computed, since x + y alone is an
        // unevaluated gmpxx expression. Creating and freeing r counts in each iteration.
        mpz_class r = x + y;
        benchmark::DoNotOptimize(r);
    }
}
PAIR(Add);

// Left has two places fewer: it is scaled by 100 first.
void oursAddMixed(benchmark::State& state)
{
    const auto& a = left(int(state.range(0))).number;
    const auto& b = finer(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a + b);
}
void floorAddMixed(benchmark::State& state)
{
    const auto& x = left(int(state.range(0))).raw;
    const auto& y = finer(int(state.range(0))).raw;
    for (auto _ : state) {
        // At 10 digits x has 3 places and y has 5, so x * 100 puts both in units of 10^-5.
        mpz_class r = x * Hundred + y;
        benchmark::DoNotOptimize(r);
    }
}
PAIR(AddMixed);

void oursSubtract(benchmark::State& state)
{
    const auto& a = left(int(state.range(0))).number;
    const auto& b = right(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a - b);
}
void floorSubtract(benchmark::State& state)
{
    const auto& x = left(int(state.range(0))).raw;
    const auto& y = right(int(state.range(0))).raw;
    for (auto _ : state) {
        mpz_class r = x - y;
        benchmark::DoNotOptimize(r);
    }
}
PAIR(Subtract);

void oursAddInPlace(benchmark::State& state)
{
    // A copy, because the loop changes it and the operand is shared with other benchmarks.
    BigFixedPoint a = left(int(state.range(0))).number;
    const auto& b = finer(int(state.range(0))).number;
    const auto& c = right(int(state.range(0))).number;
    // Done before timing, just as the floor multiplies x by Hundred ahead of its loop.
    a.setDecimalPlaces(b.getDecimalPlaces());
    for (auto _ : state) {
        a += b;
        a -= c; // c is coarser: scaled on the fly
        benchmark::DoNotOptimize(a);
    }
}
void floorAddInPlace(benchmark::State& state)
{
    mpz_class x = left(int(state.range(0))).raw * Hundred;
    const auto& y = finer(int(state.range(0))).raw;
    const auto& z = right(int(state.range(0))).raw;
    // x carries over between iterations. y and z are the same negative integer, so each round adds
    // 99 times its magnitude; that growth is linear, and a million rounds lengthen x by only about
    // six digits.
    for (auto _ : state) {
        x += y;
        x -= z * Hundred;
        benchmark::DoNotOptimize(x);
    }
}
PAIR(AddInPlace);

void oursMultiply(benchmark::State& state)
{
    const auto& a = left(int(state.range(0))).number;
    const auto& b = right(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}
void floorMultiply(benchmark::State& state)
{
    const auto& x = left(int(state.range(0))).raw;
    const auto& y = right(int(state.range(0))).raw;
    for (auto _ : state) {
        // The raw product needs no scaling, because the places simply add up: 3 + 3 = 6 at 10
        // digits.
        mpz_class r = x * y;
        benchmark::DoNotOptimize(r);
    }
}
PAIR(Multiply);

// A product (twice the places) divided by an operand, as the division module does.
void oursDivide(benchmark::State& state)
{
    // Held by value and computed ahead of the loop, so the multiplication is not timed.
    const BigFixedPoint a = left(int(state.range(0))).number * left(int(state.range(0))).number;
    const auto& b = right(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a / b);
}
void floorDivide(benchmark::State& state)
{
    // At 10 digits the dividend has 6 places and the divisor 3, so the raw quotient already stands
    // at 3 places.
    const mpz_class x = left(int(state.range(0))).raw * left(int(state.range(0))).raw;
    const auto& y = right(int(state.range(0))).raw;
    for (auto _ : state) {
        mpz_class r;
        // Truncates toward zero, as -7 / 2 gives -3. y cannot be zero, because its first digit is
        // at least 1.
        mpz_tdiv_q(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        benchmark::DoNotOptimize(r);
    }
}
PAIR(Divide);

void oursPow(benchmark::State& state)
{
    // A negative base with an odd exponent, so the result keeps the minus sign.
    const auto& a = right(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.pow(3));
}
void floorPow(benchmark::State& state)
{
    const auto& x = right(int(state.range(0))).raw;
    for (auto _ : state) {
        mpz_class r;
        mpz_pow_ui(r.get_mpz_t(), x.get_mpz_t(), 3);
        benchmark::DoNotOptimize(r);
    }
}
PAIR(Pow);

void oursRoot(benchmark::State& state)
{
    // Taken from left because its operands are positive; right's are negative and have no real
    // square root.
    const auto& a = left(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.root(2));
}
void floorRoot(benchmark::State& state)
{
    const auto& x = left(int(state.range(0))).raw;
    for (auto _ : state) {
        mpz_class r;
        // Keeps only the integer part of the root: a 10-digit x gives a 5-digit result.
        mpz_root(r.get_mpz_t(), x.get_mpz_t(), 2);
        benchmark::DoNotOptimize(r);
    }
}
PAIR(Root);

// --- rescaling: both sides copy, then change the copy ---

void oursRescaleUp(benchmark::State& state)
{
    const auto& a = left(int(state.range(0))).number;
    for (auto _ : state) {
        BigFixedPoint c = a;
        c.setDecimalPlaces(a.getDecimalPlaces() + 3);
        benchmark::DoNotOptimize(c);
    }
}
void floorRescaleUp(benchmark::State& state)
{
    const auto& x = left(int(state.range(0))).raw;
    for (auto _ : state) {
        mpz_class r = x;
        // Three more places leave the value alone but multiply the raw integer: 1234567.891
        // becomes 1234567.891000.
        r *= Thousand;
        benchmark::DoNotOptimize(r);
    }
}
PAIR(RescaleUp);

void oursRescaleDownTruncate(benchmark::State& state)
{
    // The mode is static and outlives this function, so it is set here rather than relying on
    // which benchmark ran before.
    BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
    const auto& a = right(int(state.range(0))).number;
    for (auto _ : state) {
        BigFixedPoint c = a;
        // At 10 digits this goes from 3 places to 0, the least that placesFor allows here; the
        // larger sizes go from 10 to 7 and from 50 to 47.
        c.setDecimalPlaces(a.getDecimalPlaces() - 3);
        benchmark::DoNotOptimize(c);
    }
}
void floorRescaleDownTruncate(benchmark::State& state)
{
    const auto& x = right(int(state.range(0))).raw;
    for (auto _ : state) {
        mpz_class r = x;
        // Division of mpz_class truncates toward zero, also for these negative operands: -1234567
        // becomes -1234, not -1235.
        r /= Thousand;
        benchmark::DoNotOptimize(r);
    }
}
PAIR(RescaleDownTruncate);

void oursRescaleDownRound(benchmark::State& state)
{
    BigFixedPoint::setRoundingMode(BigFixedPoint::Round);
    const auto& a = right(int(state.range(0))).number;
    for (auto _ : state) {
        BigFixedPoint c = a;
        c.setDecimalPlaces(a.getDecimalPlaces() - 3);
        benchmark::DoNotOptimize(c);
    }
    // Without this, benchmarks that run later and do not set a mode would inherit Round.
    BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
}
// Half a unit added to the magnitude, truncated, sign restored.
void floorRescaleDownRound(benchmark::State& state)
{
    const auto& x = right(int(state.range(0))).raw;
    for (auto _ : state) {
        // Working on the magnitude rounds halves away from zero: -1234500 becomes 1234500, then
        // 1235000, 1235 and finally -1235. Adding 500 to the negative number itself would end at
        // -1234.
        mpz_class r = abs(x);
        r += Thousand / 2;
        r /= Thousand;
        if (sgn(x) < 0)
            mpz_neg(r.get_mpz_t(), r.get_mpz_t());
        benchmark::DoNotOptimize(r);
    }
}
PAIR(RescaleDownRound);

// --- comparisons ---

void oursCompareEqualPlaces(benchmark::State& state)
{
    // a is positive and b negative, so the signs alone can settle this comparison.
    const auto& a = left(int(state.range(0))).number;
    const auto& b = right(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(b < a);
}
void floorCompareEqualPlaces(benchmark::State& state)
{
    const auto& x = left(int(state.range(0))).raw;
    const auto& y = right(int(state.range(0))).raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(y < x);
}
PAIR(CompareEqualPlaces);

// Same sign, so the magnitudes must really be compared.
void oursCompareMixedPlaces(benchmark::State& state)
{
    // Negating left gives it the sign of finer; the subtraction happens once, outside the timing.
    const BigFixedPoint a = BigFixedPoint(0) - left(int(state.range(0))).number;
    const auto& b = finer(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a < b);
}
void floorCompareMixedPlaces(benchmark::State& state)
{
    const mpz_class x = -left(int(state.range(0))).raw;
    const auto& y = finer(int(state.range(0))).raw;
    for (auto _ : state) {
        // Scaling is part of the timed work. It makes x two digits longer than y, 12 against 10 at
        // the smallest size, so the more negative x is less at each size.
        mpz_class scaled = x * Hundred;
        benchmark::DoNotOptimize(scaled < y);
    }
}
PAIR(CompareMixedPlaces);

// --- text ---

void oursToString(benchmark::State& state)
{
    const auto& a = right(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.toString());
}
void floorToString(benchmark::State& state)
{
    const auto& x = right(int(state.range(0))).raw;
    // The longest text is 200 digits, a minus sign and the terminating zero: 202 characters.
    char buffer[256];
    for (auto _ : state) {
        mpz_get_str(buffer, 10, x.get_mpz_t());
        benchmark::DoNotOptimize(buffer);
    }
}
PAIR(ToString);

void oursFromString(benchmark::State& state)
{
    // Produced by toString, so the parser gets the form that the class itself writes.
    const QString text = right(int(state.range(0))).number.toString();
    for (auto _ : state)
        benchmark::DoNotOptimize(BigFixedPoint(text));
}
void floorFromString(benchmark::State& state)
{
    const std::string& digits = right(int(state.range(0))).digits;
    for (auto _ : state) {
        mpz_class r;
        mpz_set_str(r.get_mpz_t(), digits.c_str(), 10);
        benchmark::DoNotOptimize(r);
    }
}
PAIR(FromString);

// --- random ---

void oursRandom(benchmark::State& state)
{
    // right is negative and left positive, which guarantees low < high.
    const auto& low = right(int(state.range(0))).number;
    const auto& high = left(int(state.range(0))).number;
    for (auto _ : state)
        benchmark::DoNotOptimize(BigFixedPoint::random(low, high));
}
void floorRandom(benchmark::State& state)
{
    const auto& low = right(int(state.range(0))).raw;
    const auto& high = left(int(state.range(0))).raw;
    gmp_randstate_t random;
    gmp_randinit_default(random);
    // A fixed seed repeats the same sequence for each run of this function.
    gmp_randseed_ui(random, 1);
    for (auto _ : state) {
        // mpz_urandomm yields 0 to bound - 1, so the extra 1 makes high reachable. With low = -3
        // and high = 5, bound is 9, the draw is 0 to 8, and adding low gives -3 to 5.
        mpz_class bound = high - low;
        bound += 1;
        mpz_class r;
        mpz_urandomm(r.get_mpz_t(), random, bound.get_mpz_t());
        r += low;
        benchmark::DoNotOptimize(r);
    }
    // gmp_randstate_t is a C type without a destructor, so its memory must be released by hand.
    gmp_randclear(random);
}
PAIR(Random);

} // namespace

BENCHMARK_MAIN();
