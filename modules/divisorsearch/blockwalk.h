#ifndef ARITHMO_BLOCKWALK_H
#define ARITHMO_BLOCKWALK_H

#include "check.h"
#include "searchcost.h"

#include <algorithm>
#include <bit>
#include <cmath>

// The walk over the divisors of the second range that reaches every qualifying first number.
namespace DivisorSearch
{

// The smallest n >= 0 with rootBound(n) >= i; none (2^63) when no 64-bit number reaches i.
constexpr quint64 noNumber = quint64(1) << 63;
quint64 firstWithRootBound(qint64 i);

// Number of distinct x / m for m from m1 to m2, near enough to compare costs.
quint64 distinctQuotients(quint64 x, quint64 m1, quint64 m2);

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

} // namespace DivisorSearch

#endif
