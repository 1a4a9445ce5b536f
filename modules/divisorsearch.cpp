#include "divisorsearch.h"

#include "factoring.h"
#include "searchcost.h"

#include <boost/random/uniform_int_distribution.hpp>

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace DivisorSearch
{
namespace
{

using u128 = unsigned __int128;

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

// Ascending, as the factoring unit gives them.
using Divisors = std::vector<std::uint64_t>;

quint64 trialLimit(quint64 n, const Tuning& tuning)
{
    return tuning.trialLimit ? *tuning.trialLimit : Cost::trialLimit(n);
}

bool anyDivisorIn(const Divisors& divisors, quint64 low, quint64 high)
{
    const auto it = std::lower_bound(divisors.begin(), divisors.end(), low);
    return it != divisors.end() && *it <= high;
}

quint64 countDivisorsIn(const Divisors& divisors, quint64 low, quint64 high)
{
    if (low > high)
        return 0;
    return quint64(std::upper_bound(divisors.begin(), divisors.end(), high) -
                   std::lower_bound(divisors.begin(), divisors.end(), low));
}

// The smallest n >= 0 with rootBound(n) >= i; none (2^63) when no 64-bit number reaches i.
constexpr quint64 noNumber = quint64(1) << 63;

quint64 firstWithRootBound(qint64 i)
{
    if (i <= 0)
        return 0;
    if (i > rootBound(int64Max))
        return noNumber;
    // Double rounding moves the answer at most a few thousand away from i * i.
    const qint64 square = i * i;
    qint64 low = std::max<qint64>(0, square - 8192);
    qint64 high = square > int64Max - 8192 ? int64Max : square + 8192;
    if (rootBound(low) >= i)
        low = 0;
    if (rootBound(high) < i)
        high = int64Max;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (rootBound(middle) >= i)
            high = middle;
        else
            low = middle + 1;
    }
    return quint64(low);
}

// Which divisors make a first number qualify. The candidate search reaches one past its bound
// (reach 1); the check of a settings form stops at the bound and does not count a number as its
// own divisor (reach 0). Zero never divides.
struct Rule {
    qint64 lastMin;
    qint64 lastMax;
    int reach;

    bool operator==(const Rule&) const = default;

    // The positive divisors counted for n >= 1: positiveLow() to positiveHigh(n).
    qint64 positiveLow() const { return std::max<qint64>(lastMin, 1); }
    qint64 positiveHigh(qint64 n) const
    {
        if (reach == 0 && n < 2)
            return 0;
        return std::min(lastMax, rootBound(n)) + reach;
    }
    // The largest positive divisor counted for any n up to `high`.
    qint64 positiveCap(qint64 high) const { return std::min(lastMax, rootBound(high)) + reach; }

    // Magnitudes of the negative divisors counted for n >= 1: negativeLow() to negativeHigh(n).
    quint64 negativeLow() const
    {
        if (lastMax >= -1 - reach)
            return 1;
        return quint64(0) - quint64(lastMax + reach);
    }
    quint64 negativeHigh(quint64 n) const
    {
        if (lastMin > -1)
            return 0;
        return std::min(quint64(0) - quint64(lastMin), n);
    }

    // Some nonzero number from lastMin to min(0, lastMax) + reach.
    bool zeroQualifies() const
    {
        const qint64 top = std::min<qint64>(0, lastMax) + reach;
        return lastMin <= top && !(lastMin == 0 && top == 0);
    }
};

// Whether n has a divisor the rule counts, and how that is settled: at once, by trying each
// candidate, or by factoring n, whichever the cost model finds cheaper.
class Check
{
public:
    Check(qint64 n, const Rule& rule, const Tuning& tuning) : n(n)
    {
        if (n <= 0) {
            way = AtOnce;
            answer = n == 0 && rule.zeroQualifies();
            return;
        }
        positiveLow = rule.positiveLow();
        positiveHigh = rule.positiveHigh(n);
        negativeLow = rule.negativeLow();
        negativeHigh = rule.negativeHigh(quint64(n));
        positive = positiveLow <= positiveHigh;
        negative = negativeLow <= negativeHigh;
        // 1 and -1 divide everything.
        if ((positive && positiveLow == 1) || (negative && negativeLow == 1)) {
            way = AtOnce;
            answer = true;
            return;
        }
        count = (positive ? quint64(positiveHigh - positiveLow) + 1 : 0) +
                (negative ? negativeHigh - negativeLow + 1 : 0);
        way = count <= trialLimit(quint64(n), tuning) ? Trial : Factor;
    }

    // Nanoseconds, as the cost model has it; a trial that finds a divisor ends sooner.
    double cost() const
    {
        switch (way) {
        case AtOnce:
            return 0;
        case Trial:
            return Cost::remainders(quint64(n), count);
        case Factor:
            break;
        }
        return Cost::factoring(quint64(n));
    }

    bool qualifies(Effort* effort) const
    {
        switch (way) {
        case AtOnce:
            return answer;
        case Trial:
            return tryEach(effort);
        case Factor:
            break;
        }
        if (effort)
            effort->factored(quint64(n));
        const Divisors divisors = Factoring::divisors(quint64(n));
        return (positive && anyDivisorIn(divisors, quint64(positiveLow), quint64(positiveHigh))) ||
               (negative && anyDivisorIn(divisors, negativeLow, negativeHigh));
    }

private:
    enum Way { AtOnce, Trial, Factor };

    bool tryEach(Effort* effort) const
    {
        quint64 tried = 0;
        bool found = false;
        if (positive) {
            for (qint64 j = positiveLow; j <= positiveHigh && !found; ++j) {
                ++tried;
                found = n % j == 0;
            }
        }
        if (negative) {
            for (quint64 m = negativeLow; m <= negativeHigh && !found; ++m) {
                ++tried;
                found = quint64(n) % m == 0;
            }
        }
        if (effort)
            effort->tried(quint64(n), tried);
        return found;
    }

    qint64 n;
    Way way = AtOnce;
    bool answer = false;
    qint64 positiveLow = 1;
    qint64 positiveHigh = 0;
    quint64 negativeLow = 1;
    quint64 negativeHigh = 0;
    bool positive = false;
    bool negative = false;
    quint64 count = 0;
};

bool qualifies(qint64 n, const Rule& rule, const Tuning& tuning)
{
    return Check(n, rule, tuning).qualifies(tuning.effort);
}

// How many divisors count for n >= 1: the ways a block walk reaches n.
quint64 multiplicity(qint64 n, const Rule& rule, Effort* effort)
{
    if (effort)
        effort->factored(quint64(n));
    const Divisors divisors = Factoring::divisors(quint64(n));
    quint64 count = 0;
    const qint64 positiveLow = rule.positiveLow();
    const qint64 positiveHigh = rule.positiveHigh(n);
    if (positiveLow <= positiveHigh)
        count += countDivisorsIn(divisors, quint64(positiveLow), quint64(positiveHigh));
    count += countDivisorsIn(divisors, rule.negativeLow(), rule.negativeHigh(quint64(n)));
    return count;
}

// The pairs (m, k) with mLow <= m <= mHigh and kLow < k <= kHigh; their products m * k are the
// first numbers a divisor m (or -m) brings in. A rough block only encloses those pairs: some of
// its pairs bring in no first number, and a draw that lands on one is drawn again.
struct Block {
    quint64 mLow;
    quint64 mHigh;
    quint64 kLow;
    quint64 kHigh;
    bool rough = false;
    // The first number of the window of every divisor of a rough block; 0 where it grows with
    // the divisor.
    quint64 windowLow = 0;

    u128 weight() const { return u128(mHigh - mLow + 1) * (kHigh - kLow); }
};

// Number of distinct x / m for m from m1 to m2, near enough to compare costs.
quint64 distinctQuotients(quint64 x, quint64 m1, quint64 m2)
{
    if (m1 > m2)
        return 0;
    const quint64 length = m2 - m1 + 1;
    const quint64 root = quint64(std::sqrt(double(x)));
    if (m1 > root)
        return std::min(length, x / m1 - x / m2 + 1);
    quint64 count = std::min(m2, root) - m1 + 1;
    if (m2 > root)
        count += x / (root + 1) - x / m2 + 1;
    return std::min(length, count);
}

// Walks, divisor by divisor, the pairs (divisor, cofactor) whose products are the qualifying
// first numbers of low..high (1 <= low <= high), each number once per divisor that counts for
// it. Divisors with the same window of products and the same cofactor range share a block,
// so large divisors go fast. Divisors whose window starts at their square differ in both
// quotients, one block each; a rough walk encloses runs of them in rough blocks instead, each
// at most about twice the pairs it stands for, so that wide first ranges take few blocks.
class BlockWalk
{
public:
    BlockWalk(const Rule& rule, qint64 low, qint64 high, bool rough = false)
        : high(quint64(high)), rough(rough)
    {
        fixedLow = quint64(std::max<qint64>(low, rule.reach == 0 ? 2 : 1));
        const qint64 positiveLow = rule.positiveLow();
        const qint64 positiveCap = rule.positiveCap(high);
        if (fixedLow <= this->high && positiveLow <= positiveCap) {
            // Up to here the window starts at fixedLow; beyond, it starts where the root
            // bound reaches the divisor.
            const qint64 fixedEnd =
                std::min<qint64>(positiveCap, rootBound(qint64(fixedLow)) + rule.reach);
            fixed = {quint64(positiveLow), quint64(fixedEnd)};
            growing = {quint64(std::max<qint64>(positiveLow, fixedEnd + 1)), quint64(positiveCap)};
        }
        reach = rule.reach;
        negativeWindowLow = quint64(low);
        negative = {rule.negativeLow(), rule.negativeHigh(quint64(high))};
        cursor = fixed.first;
    }

    bool next(Block& block)
    {
        for (;;) {
            switch (phase) {
            case Fixed:
                if (stepFixedWindow(fixed.second, fixedLow, block))
                    return true;
                phase = Growing;
                cursor = growing.first;
                break;
            case Growing:
                if (cursor <= growing.second) {
                    const quint64 start = growingStart(cursor);
                    if (start <= high) {
                        block = {cursor, cursor, (start - 1) / cursor, high / cursor};
                        if (rough)
                            widen(block, growing.second, 0);
                        cursor = block.mHigh + 1;
                        return true;
                    }
                }
                phase = Negative;
                cursor = negative.first;
                break;
            case Negative:
                if (stepFixedWindow(negative.second, negativeWindowLow, block))
                    return true;
                phase = Finished;
                break;
            case Finished:
                return false;
            }
        }
    }

    // Where the walk stands; seek() returns a walk over the same ranges there.
    struct Position {
        int phase;
        quint64 cursor;
    };
    Position position() const { return {phase, cursor}; }
    void seek(Position at)
    {
        phase = Phase(at.phase);
        cursor = at.cursor;
    }

    // Rough share of the walk done, for progress reports.
    double done() const
    {
        const auto within = [this](Span range) {
            if (range.first > range.second || cursor <= range.first)
                return 0.0;
            return std::min(1.0, double(cursor - range.first) /
                                     (double(range.second - range.first) + 1.0));
        };
        switch (phase) {
        case Fixed:
            return within(fixed) / 3;
        case Growing:
            return (1 + within(growing)) / 3;
        case Negative:
            return (2 + within(negative)) / 3;
        case Finished:
            break;
        }
        return 1;
    }

    // Roughly how many blocks the walk has.
    // Roughly what walking takes, in nanoseconds.
    double estimatedCost() const
    {
        double cost = 0;
        if (fixed.first <= fixed.second) {
            cost += roughlyFixed(distinctQuotients(high, fixed.first, fixed.second) +
                                     distinctQuotients(fixedLow - 1, fixed.first, fixed.second),
                                 fixed.first, fixed.second, fixedLow);
        }
        if (growing.first <= growing.second) {
            // Rough blocks run far where each divisor has a good many pairs.
            const quint64 divisors = growing.second - growing.first + 1;
            cost +=
                rough
                    ? Cost::roughBlocks(std::min<quint64>(divisors, 64 * std::bit_width(divisors)))
                    : Cost::blocks(divisors);
        }
        if (negative.first <= negative.second) {
            cost += roughlyFixed(
                distinctQuotients(high, negative.first, negative.second) +
                    distinctQuotients(negativeWindowLow - 1, negative.first, negative.second),
                negative.first, negative.second, negativeWindowLow);
        }
        return cost;
    }

    // Whether the pair (m, k) of a block of this walk brings in a first number.
    bool holds(const Block& block, quint64 m, quint64 k) const
    {
        if (!block.rough)
            return true;
        const quint64 start = block.windowLow ? block.windowLow : growingStart(m);
        return start <= high && (start - 1) / m < k && k <= high / m;
    }

private:
    enum Phase { Fixed, Growing, Negative, Finished };

    // What walking the divisors whose window is low..high takes, of which an exact walk has
    // `exact` blocks. A rough run grows while the spread of its cofactors, about
    // high * length / m^2, stays within the pairs of one divisor, width / m: runs of about
    // width * m / high divisors. So a block per divisor below high / width, and some
    // high / width * ln(last / first) rough blocks above.
    double roughlyFixed(quint64 exact, quint64 firstDivisor, quint64 lastDivisor, quint64 low) const
    {
        if (!rough)
            return Cost::blocks(exact);
        const double first = double(firstDivisor);
        const double last = double(lastDivisor);
        const double pivot = double(high) / double(high - low + 1);
        double single = 0;
        double runs = 0;
        if (first < pivot)
            single = std::min(last, pivot) - first + 1;
        if (last > pivot)
            runs = 2 * pivot * std::log(last / std::max(first, pivot)) +
                   64 * std::bit_width(lastDivisor - firstDivisor + 1);
        if (single + runs >= double(exact))
            return Cost::blocks(exact);
        return Cost::blocks(quint64(single)) + Cost::roughBlocks(quint64(runs));
    }

    // The first number of the window of a divisor in the growing range.
    quint64 growingStart(quint64 m) const
    {
        return std::max(fixedLow, firstWithRootBound(qint64(m) - reach));
    }

    // Widens an exact block to a run of divisors from its first one up to at most
    // `lastDivisor`, doubling the run for as long as the cofactors that enclose the run's pairs
    // stay within twice the fewest pairs a divisor of the run has. The window starts at
    // windowLow, or where the root bound reaches the divisor when that is 0.
    //
    // Every divisor of the run has at least (high - lastStart + 1) / last pairs, rounded down:
    // the last divisor's window over the last divisor. The last one itself may have one more,
    // when its multiples fall well; counting that one for the whole run let a run of a million
    // divisors without a pair but the last enclose a million pairs for one first number, and
    // a draw try a million times.
    void widen(Block& block, quint64 lastDivisor, quint64 windowLow) const
    {
        const auto startOf = [&](quint64 m) { return windowLow ? windowLow : growingStart(m); };
        const quint64 first = block.mLow;
        const quint64 start = startOf(first);
        for (quint64 length = 2 * (block.mHigh - first + 1); length != 0; length *= 2) {
            const quint64 last =
                length - 1 >= lastDivisor - first ? lastDivisor : first + length - 1;
            const quint64 lastStart = startOf(last);
            const quint64 lastPairs = lastStart <= high ? (high - lastStart + 1) / last : 0;
            const quint64 kLow = (start - 1) / last;
            const quint64 enclosing = high / first - kLow;
            if (enclosing > 2 * lastPairs)
                return;
            block = {first, last, kLow, high / first, true, windowLow};
            if (last == lastDivisor)
                return;
        }
    }

    // One block of divisors from cursor on whose multiples lie in low..high; both quotients
    // are constant over it.
    bool stepFixedWindow(quint64 last, quint64 low, Block& block)
    {
        if (cursor > last || cursor == 0)
            return false;
        const quint64 kHigh = high / cursor;
        if (kHigh == 0)
            return false;
        const quint64 kLow = (low - 1) / cursor;
        quint64 end = std::min(last, high / kHigh);
        if (kLow > 0)
            end = std::min(end, (low - 1) / kLow);
        block = {cursor, end, kLow, kHigh};
        if (rough && end < last)
            widen(block, last, low);
        cursor = block.mHigh + 1;
        return true;
    }

    quint64 high;
    bool rough;
    quint64 fixedLow = 1;
    quint64 negativeWindowLow = 1;
    int reach = 0;
    // Empty ranges have first > second. Plain members, so that a walk copies as cheaply as it
    // is built.
    struct Span {
        quint64 first;
        quint64 second;
    };
    Span fixed{1, 0};
    Span growing{1, 0};
    Span negative{1, 0};
    Phase phase = Fixed;
    quint64 cursor = 1;
};

quint64 uniformBelow(quint64 bound, boost::random::mt19937& engine)
{
    return boost::random::uniform_int_distribution<quint64>(0, bound - 1)(engine);
}

u128 uniformBelow(u128 bound, boost::random::mt19937& engine)
{
    const u128 twoTo64 = u128(1) << 64;
    if (bound <= twoTo64)
        return boost::random::uniform_int_distribution<quint64>(0, quint64(bound - 1))(engine);
    const quint64 highPart = quint64((bound - 1) >> 64);
    const u128 mask = (u128(std::bit_ceil(highPart + 1) - 1) << 64) | ~quint64(0);
    for (;;) {
        u128 value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 32) | engine();
        value &= mask;
        if (value < bound)
            return value;
    }
}

// Asks the monitor every this many steps of a loop.
constexpr quint64 monitorInterval = 4096;

// The candidates lastMin..end of n >= 1 picked from `divisors`, ascending, which holds every
// divisor of n within the candidates' magnitudes.
DivisorList candidatesAmong(const Divisors& divisors, qint64 n, qint64 lastMin, qint64 end)
{
    DivisorList list;
    // Negative candidates first, ascending, so their magnitudes descending.
    const qint64 negativeTop = std::min<qint64>(end, -1);
    if (lastMin <= negativeTop) {
        const quint64 low = quint64(0) - quint64(negativeTop);
        const quint64 high = quint64(0) - quint64(lastMin);
        const auto first = std::lower_bound(divisors.begin(), divisors.end(), low);
        auto it = std::upper_bound(divisors.begin(), divisors.end(), high);
        while (it != first) {
            --it;
            const qint64 j = -qint64(*it);
            list.append(j);
            const qint64 partner = n / j;
            if (partner > end)
                list.append(partner);
        }
    }
    const qint64 positiveLow = std::max<qint64>(lastMin, 1);
    if (positiveLow <= end) {
        for (auto it = std::lower_bound(divisors.begin(), divisors.end(), quint64(positiveLow));
             it != divisors.end() && qint64(*it) <= end; ++it) {
            const qint64 j = qint64(*it);
            list.append(j);
            const qint64 partner = n / j;
            if (partner > end)
                list.append(partner);
        }
    }
    return list;
}

DivisorList factoredCandidates(qint64 n, qint64 lastMin, qint64 end)
{
    return candidatesAmong(Factoring::divisors(quint64(n)), n, lastMin, end);
}

// Candidates of small magnitude are found by the primes up to that magnitude: far fewer tests
// than candidates, and each a multiplication rather than a division.
constexpr quint64 smoothLimit = 4096;

// An odd prime with what tests divisibility by it: p divides x exactly when x * inverse
// (mod 2^64) is at most limit, and then that product is x / p.
struct OddPrime {
    quint64 prime;
    quint64 inverse;
    quint64 limit;
};

const std::vector<OddPrime>& oddPrimesUpToSmoothLimit()
{
    static const std::vector<OddPrime> primes = [] {
        std::vector<bool> composite(smoothLimit + 1);
        std::vector<OddPrime> found;
        for (quint64 p = 3; p <= smoothLimit; p += 2) {
            if (composite[p])
                continue;
            quint64 inverse = p;
            for (int i = 0; i < 5; ++i)
                inverse *= 2 - p * inverse;
            found.push_back({p, inverse, ~quint64(0) / p});
            for (quint64 multiple = p * p; multiple <= smoothLimit; multiple += 2 * p)
                composite[multiple] = true;
        }
        return found;
    }();
    return primes;
}

// The candidates lastMin..end of n >= 1 whose magnitudes are all at most `largest`, which is at
// most smoothLimit: every one divides the part of n made of primes up to `largest`.
DivisorList smoothCandidates(qint64 n, qint64 lastMin, qint64 end, quint64 largest)
{
    Divisors divisors;
    divisors.reserve(32);
    divisors.push_back(1);
    // Adds each known divisor times prime^1..prime^exponent, as far as they stay small enough.
    const auto extend = [&divisors, largest](quint64 prime, int exponent) {
        const std::size_t existing = divisors.size();
        quint64 power = 1;
        for (int e = 0; e < exponent && power <= largest / prime; ++e) {
            power *= prime;
            for (std::size_t d = 0; d < existing; ++d) {
                if (divisors[d] <= largest / power)
                    divisors.push_back(divisors[d] * power);
            }
        }
    };
    quint64 rest = quint64(n);
    const int twos = std::countr_zero(rest);
    rest >>= twos;
    if (largest >= 2)
        extend(2, twos);
    for (const OddPrime& p : oddPrimesUpToSmoothLimit()) {
        if (p.prime > largest)
            break;
        int exponent = 0;
        for (quint64 quotient = rest * p.inverse; quotient <= p.limit;
             quotient = rest * p.inverse) {
            rest = quotient;
            ++exponent;
        }
        if (exponent > 0)
            extend(p.prime, exponent);
    }
    std::sort(divisors.begin(), divisors.end());
    return candidatesAmong(divisors, n, lastMin, end);
}

// The candidates lastMin..end of n >= 1 tried one by one.
DivisorList scannedCandidates(qint64 n, qint64 lastMin, qint64 end, Monitor* monitor)
{
    DivisorList list;
    const double total = double(quint64(end) - quint64(lastMin)) + 1;
    // Tries from..to in ascending order; false when asked to stop. Short searches never ask:
    // asking looks at the clock.
    const auto tryAll = [&](qint64 from, qint64 to, auto tryOne) {
        for (qint64 j = from;;) {
            const qint64 chunkEnd =
                quint64(to) - quint64(j) < monitorInterval ? to : j + qint64(monitorInterval) - 1;
            for (; j <= chunkEnd; ++j)
                tryOne(j);
            if (chunkEnd == to)
                return true;
            if (monitor && monitor->stopRequested(double(quint64(j) - quint64(lastMin)) / total))
                return false;
        }
    };
    // Negative candidates, then positive ones: zero is skipped without a test per candidate,
    // and the positive ones divide unsigned, which is cheaper.
    const qint64 negativeEnd = std::min<qint64>(end, -1);
    if (lastMin <= negativeEnd && !tryAll(lastMin, negativeEnd, [&](qint64 j) {
            if (n % j == 0) {
                list.append(j);
                const qint64 partner = n / j;
                if (partner > end)
                    list.append(partner);
            }
        }))
        return list;
    const qint64 positiveStart = std::max<qint64>(lastMin, 1);
    if (positiveStart <= end) {
        const quint64 dividend = quint64(n);
        tryAll(positiveStart, end, [&](qint64 j) {
            if (dividend % quint64(j) == 0) {
                list.append(j);
                const qint64 partner = qint64(dividend / quint64(j));
                if (partner > end)
                    list.append(partner);
            }
        });
    }
    return list;
}

} // namespace

qint64 rootBound(qint64 n)
{
    return qint64(std::sqrt(double(n)));
}

DivisorList DivisorList::everyNonZero(qint64 from, qint64 to)
{
    DivisorList list;
    if (from <= to && !(from == 0 && to == 0)) {
        list.isRange = true;
        list.rangeFrom = from;
        list.rangeTo = to;
    }
    return list;
}

quint64 DivisorList::size() const
{
    if (!isRange)
        return values.size();
    const quint64 all = quint64(rangeTo) - quint64(rangeFrom) + 1;
    return rangeFrom <= 0 && rangeTo >= 0 ? all - 1 : all;
}

qint64 DivisorList::at(quint64 index) const
{
    if (!isRange)
        return values.at(std::size_t(index));
    const qint64 value = qint64(quint64(rangeFrom) + index);
    return rangeFrom <= 0 && value >= 0 ? value + 1 : value;
}

std::vector<qint64> DivisorList::toVector() const
{
    if (!isRange)
        return values;
    std::vector<qint64> all;
    for (quint64 i = 0; i < size(); ++i)
        all.push_back(at(i));
    return all;
}

DivisorList trialCandidates(qint64 n, qint64 lastMin, qint64 lastMax)
{
    DivisorList list;
    if (n < 0)
        return list;
    if (n == 0)
        return DivisorList::everyNonZero(lastMin, std::min<qint64>(0, lastMax) + 1);
    const qint64 end = std::min(rootBound(n), lastMax) + 1;
    for (qint64 j = lastMin; j <= end; ++j) {
        if (j != 0 && n % j == 0) {
            list.append(j);
            const qint64 partner = n / j;
            if (partner > end)
                list.append(partner);
        }
    }
    return list;
}

namespace
{

// How findCandidates() finds the candidates lastMin..end of n.
struct CandidateSearch {
    enum Way { Plain, None, Smooth, Scanned, Factored } way;
    qint64 end = 0;
    quint64 largest = 0; // the largest magnitude of a candidate

    CandidateSearch(qint64 n, qint64 lastMin, qint64 lastMax, const Tuning& tuning) : way(Plain)
    {
        if (n <= 0)
            return;
        end = std::min(rootBound(n), lastMax) + 1;
        if (lastMin > end) {
            way = None;
            return;
        }
        if (quint64(end) - quint64(lastMin) >= trialLimit(quint64(n), tuning)) {
            way = Factored;
            return;
        }
        largest = std::max(quint64(0) - quint64(std::min<qint64>(lastMin, 0)),
                           quint64(std::max<qint64>(end, 0)));
        way = largest <= smoothLimit ? Smooth : Scanned;
    }

    // The remainders it takes, or stands for: the smooth search tests about one candidate in
    // eight up to smoothLimit, a multiplication each.
    static quint64 tries(Way way, qint64 lastMin, qint64 end, quint64 largest)
    {
        return way == Smooth ? largest / 8 + 1 : quint64(end) - quint64(lastMin) + 1;
    }

    double cost(qint64 n, qint64 lastMin) const
    {
        switch (way) {
        case Plain:
        case None:
            return 0;
        case Factored:
            return Cost::factoring(quint64(n));
        case Smooth:
        case Scanned:
            break;
        }
        return Cost::remainders(quint64(n), tries(way, lastMin, end, largest));
    }
};

} // namespace

DivisorList findCandidates(qint64 n, qint64 lastMin, qint64 lastMax, Monitor* monitor,
                           const Tuning& tuning)
{
    Effort* effort = tuning.effort;
    const CandidateSearch search(n, lastMin, lastMax, tuning);
    switch (search.way) {
    case CandidateSearch::Plain:
        return trialCandidates(n, lastMin, lastMax);
    case CandidateSearch::None:
        return DivisorList();
    case CandidateSearch::Factored:
        if (effort)
            effort->factored(quint64(n));
        return factoredCandidates(n, lastMin, search.end);
    case CandidateSearch::Smooth:
    case CandidateSearch::Scanned:
        break;
    }
    if (effort)
        effort->tried(quint64(n),
                      CandidateSearch::tries(search.way, lastMin, search.end, search.largest));
    if (search.way == CandidateSearch::Smooth)
        return smoothCandidates(n, lastMin, search.end, search.largest);
    return scannedCandidates(n, lastMin, search.end, monitor);
}

double candidatesCost(qint64 n, qint64 lastMin, qint64 lastMax, const Tuning& tuning)
{
    return CandidateSearch(n, lastMin, lastMax, tuning).cost(n, lastMin);
}

bool anyFirstNumberHasDivisor(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax,
                              const Tuning& tuning)
{
    const Rule rule{lastMin, lastMax, 0};
    if (firstMin > firstMax || firstMax < 0)
        return false;
    if (firstMin <= 0 && rule.zeroQualifies())
        return true;
    const qint64 low = std::max<qint64>(firstMin, 1);
    if (low > firstMax)
        return false;
    // 1 divides every number from 2 on, and -1 every number.
    if (lastMin <= 1 && lastMax >= 1 && firstMax >= 2)
        return true;
    if (lastMin <= -1 && rule.negativeLow() == 1)
        return true;

    // Two complete searches side by side, ending with the first to decide: the walk over the
    // divisors is cheap where the first range is wide, checking the first numbers one by one
    // where it is narrow. Each gets as much time as the other, by the cost model.
    BlockWalk walk(rule, low, firstMax);
    Block block;
    double walkAhead = 0; // nanoseconds the walk may take before the next check
    for (qint64 n = low;; ++n) {
        const Check check(n, rule, tuning);
        for (walkAhead += check.cost() + Cost::draw(); walkAhead > 0;
             walkAhead -= Cost::blocks(1)) {
            if (!walk.next(block))
                return false;
            if (block.kHigh > block.kLow)
                return true;
        }
        if (check.qualifies(tuning.effort))
            return true;
        if (n == firstMax)
            return false;
    }
}

// What looking at a range found.
struct FirstNumberPool::Found {
    bool zero = false; // 0 is in the range and qualifies

    // Narrow ranges: the qualifying numbers themselves.
    bool byMembers = false;
    std::vector<qint64> members;

    // Wide ranges: the pairs of the block walk, numbered in walk order; total of them. The
    // walk is resumed from the checkpoint before a pair to find it, so the checkpoints are
    // thinned out to keep their number bounded.
    struct Checkpoint {
        BlockWalk::Position at;
        u128 before; // pairs in the blocks before
    };
    std::vector<Checkpoint> checkpoints;
    quint64 spacing = 1; // blocks from one checkpoint to the next
    u128 total = 0;
    // The walk at its start, copied for every pick rather than set up again.
    std::optional<BlockWalk> walk;
};

struct PoolMemory::Entry {
    Rule rule;
    qint64 firstMin;
    qint64 firstMax;
    std::shared_ptr<const FirstNumberPool::Found> found;
    std::size_t bytes;

    bool holds(const Rule& r, qint64 min, qint64 max) const
    {
        return rule == r && firstMin == min && firstMax == max;
    }
};

PoolMemory::PoolMemory() = default;
PoolMemory::PoolMemory(Limits limits) : limits(limits) {}
PoolMemory::~PoolMemory() = default;

struct FirstNumberPool::State {
    State(const Rule& rule, qint64 firstMin, qint64 firstMax, PoolMemory* memory,
          const Tuning& tuning)
        : rule(rule), firstMin(firstMin), firstMax(firstMax), memory(memory), tuning(tuning),
          effort(tuning.effort)
    {
        if (memory) {
            if (const auto entry = rememberedEntry(); entry != memory->entries.end())
                remembered = entry->found;
        }
    }

    Rule rule;
    qint64 firstMin;
    qint64 firstMax;
    PoolMemory* memory;
    Tuning tuning;
    Effort* effort;

    // How looking at the range goes, chosen by the cost model once per pool: checking every
    // first number, or walking the blocks; and what the way chosen takes.
    struct Plan {
        bool byMembers = true;
        double cost = 0;
    };
    mutable std::optional<Plan> chosen;
    const Plan& plan() const;

    std::shared_ptr<const Found> found;
    bool prepared = false;
    // Set when a stop request cut the preparation short: the next draw prepares again.
    bool partial = false;

    // What the memory held for the range when the pool was built; the memory keeps no promise
    // to hold it, so it is kept here.
    std::shared_ptr<const Found> remembered;

    // The memory's entry for the range, or the end of its entries. Needs a memory.
    std::vector<PoolMemory::Entry>::iterator rememberedEntry() const;
    // Takes what the memory holds for the range, or looks at it.
    void prepare(Monitor* monitor);
    void look(Found& into, Monitor* monitor);
    // The product of the pair numbered `position` (below total); none when the pair brings in
    // no first number.
    std::optional<qint64> pick(u128 position) const;
};

namespace
{
// Ranges up to this wide may be looked at number by number, in 8 MB at most.
constexpr qint64 membersLimit = 1 << 20;
} // namespace

std::vector<PoolMemory::Entry>::iterator FirstNumberPool::State::rememberedEntry() const
{
    auto& entries = memory->entries;
    return std::find_if(entries.begin(), entries.end(), [this](const auto& entry) {
        return entry.holds(rule, firstMin, firstMax);
    });
}

void FirstNumberPool::State::prepare(Monitor* monitor)
{
    prepared = true;
    partial = false;
    if (memory) {
        auto& entries = memory->entries;
        if (const auto entry = rememberedEntry(); entry != entries.end()) {
            std::rotate(entries.begin(), entry, entry + 1);
            found = entries.front().found;
            return;
        }
    }
    auto fresh = std::make_shared<Found>();
    look(*fresh, monitor);
    fresh->members.shrink_to_fit();
    found = fresh;
    if (memory && !partial) {
        auto& entries = memory->entries;
        const std::size_t bytes = sizeof(Found) + fresh->members.capacity() * sizeof(qint64) +
                                  fresh->checkpoints.capacity() * sizeof(Found::Checkpoint);
        entries.insert(entries.begin(), {rule, firstMin, firstMax, found, bytes});
        std::size_t kept = 1;
        std::size_t keptBytes = bytes;
        const PoolMemory::Limits& limits = memory->limits;
        while (kept < entries.size() && kept < limits.ranges &&
               keptBytes + entries[kept].bytes <= limits.bytes) {
            keptBytes += entries[kept].bytes;
            ++kept;
        }
        entries.erase(entries.begin() + std::ptrdiff_t(kept), entries.end());
    }
}

void FirstNumberPool::State::look(Found& into, Monitor* monitor)
{
    into.zero = firstMin <= 0 && firstMax >= 0 && rule.zeroQualifies();
    auto& members = into.members;
    auto& checkpoints = into.checkpoints;

    const qint64 low = std::max<qint64>(firstMin, 1);
    if (low > firstMax) {
        into.byMembers = true;
        if (into.zero)
            members.push_back(0);
        return;
    }
    BlockWalk walk(rule, low, firstMax, true);
    const quint64 width = quint64(firstMax) - quint64(low) + 1;
    into.byMembers = plan().byMembers;

    if (into.byMembers) {
        if (into.zero)
            members.push_back(0);
        for (qint64 n = low;; ++n) {
            if (monitor && (n - low) % 256 == 255 &&
                monitor->stopRequested(double(n - low) / double(width)) && !members.empty()) {
                partial = true;
                return;
            }
            if (qualifies(n, rule, tuning))
                members.push_back(n);
            if (n == firstMax)
                return;
        }
    }

    into.walk = walk;
    Block block;
    for (quint64 index = 0;; ++index) {
        const BlockWalk::Position at = walk.position();
        if (!walk.next(block))
            return;
        if (index % into.spacing == 0) {
            // Grown by hand to at most the limit, which thinning keeps to: a vector doubling
            // past it would take twice the memory it ever uses.
            if (checkpoints.size() == checkpoints.capacity())
                checkpoints.reserve(std::min(std::max<std::size_t>(2 * checkpoints.size(), 64),
                                             tuning.checkpointLimit + 1));
            checkpoints.push_back({at, into.total});
            if (checkpoints.size() > tuning.checkpointLimit) {
                std::size_t kept = 0;
                for (std::size_t k = 0; k < checkpoints.size(); k += 2)
                    checkpoints[kept++] = checkpoints[k];
                checkpoints.resize(kept);
                into.spacing *= 2;
            }
        }
        into.total += block.weight();
        if (effort)
            effort->walked(1, block.rough);
        if (monitor && index % monitorInterval == monitorInterval - 1 &&
            monitor->stopRequested(walk.done()) && (into.total > 0 || into.zero)) {
            partial = true;
            return;
        }
    }
}

std::optional<qint64> FirstNumberPool::State::pick(u128 position) const
{
    const auto& checkpoints = found->checkpoints;
    const auto after = std::upper_bound(
        checkpoints.begin(), checkpoints.end(), position,
        [](u128 value, const Found::Checkpoint& checkpoint) { return value < checkpoint.before; });
    const Found::Checkpoint& from = *(after - 1);
    BlockWalk walk = *found->walk;
    walk.seek(from.at);
    u128 before = from.before;
    Block block{};
    quint64 walked = 1;
    while (walk.next(block) && position >= before + block.weight()) {
        before += block.weight();
        ++walked;
    }
    // Picks walk no further than the spacing of the checkpoints; priced as the rough blocks
    // they may be.
    if (effort)
        effort->walked(walked, true);
    const u128 offset = position - before;
    const quint64 cofactors = block.kHigh - block.kLow;
    const quint64 m = block.mLow + quint64(offset / cofactors);
    const quint64 k = block.kLow + 1 + quint64(offset % cofactors);
    if (!walk.holds(block, m, k))
        return std::nullopt;
    return qint64(m * k);
}

FirstNumberPool::FirstNumberPool(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax,
                                 PoolMemory* memory, const Tuning& tuning)
    : state(std::make_unique<State>(Rule{lastMin, lastMax, 1}, firstMin, firstMax, memory, tuning))
{
}

FirstNumberPool::~FirstNumberPool() = default;

qint64 FirstNumberPool::draw(boost::random::mt19937& engine, Monitor* monitor)
{
    State& s = *state;
    if (!s.prepared || s.partial)
        s.prepare(monitor);
    const bool settled = s.partial;
    if (settled)
        s.prepared = false;

    const Found& f = *s.found;
    if (f.byMembers) {
        if (f.members.empty())
            qFatal("ASSERT: \"a first number with divisors in range\"");
        return f.members[std::size_t(uniformBelow(quint64(f.members.size()), engine))];
    }
    const u128 all = f.total + (f.zero ? 1 : 0);
    if (all == 0)
        qFatal("ASSERT: \"a first number with divisors in range\"");
    // Every qualifying number is reached once per divisor that counts for it; accepting it
    // with the inverse of that number leaves each equally likely. A pair that brings in no
    // number is drawn again, which leaves the others equally likely.
    for (;;) {
        const u128 position = uniformBelow(all, engine);
        if (position == f.total)
            return 0;
        const std::optional<qint64> picked = s.pick(position);
        if (!picked)
            continue;
        const qint64 n = *picked;
        const quint64 ways = multiplicity(n, s.rule, s.effort);
        if (ways <= 1 || uniformBelow(ways, engine) == 0)
            return n;
    }
}

bool FirstNumberPool::isPrepared() const
{
    return state->prepared && !state->partial;
}

std::optional<bool> FirstNumberPool::rememberedQualifies(qint64 n) const
{
    const Found* found = state->remembered.get();
    if (!found || !found->byMembers)
        return std::nullopt;
    return std::binary_search(found->members.begin(), found->members.end(), n);
}

double FirstNumberPool::preparationCost() const
{
    return state->plan().cost;
}

const FirstNumberPool::State::Plan& FirstNumberPool::State::plan() const
{
    if (chosen)
        return *chosen;
    Plan& p = chosen.emplace();
    const qint64 low = std::max<qint64>(firstMin, 1);
    if (low > firstMax)
        return p;
    const BlockWalk walk(rule, low, firstMax, true);
    const quint64 width = quint64(firstMax) - quint64(low) + 1;
    // The largest numbers of a range take longest to check.
    const double members = double(width) * (Check(firstMax, rule, tuning).cost() + Cost::draw());
    const double blocks = walk.estimatedCost();
    p.byMembers = width <= quint64(membersLimit) && members <= blocks;
    p.cost = p.byMembers ? members : blocks;
    return p;
}

void Effort::factored(quint64 n)
{
    ++factorings;
    nanoseconds += Cost::factoring(n);
}

void Effort::tried(quint64 n, quint64 candidates)
{
    remainders += candidates;
    nanoseconds += Cost::remainders(n, candidates);
}

void Effort::walked(quint64 count, bool rough)
{
    blocks += count;
    nanoseconds += rough ? Cost::roughBlocks(count) : Cost::blocks(count);
}

} // namespace DivisorSearch
