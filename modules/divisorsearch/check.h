#ifndef ARITHMO_CHECK_H
#define ARITHMO_CHECK_H

#include "factoring.h"
#include "searchcost.h"
#include "searchparts.h"

#include <algorithm>

// Which first numbers qualify: a divisor they have in the second range.
namespace DivisorSearch
{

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
    // The divisors counted, positive and negative: empty ranges unless the rule has some.
    bool positive = false;
    qint64 positiveLow = 1, positiveHigh = 0;
    bool negative = false;
    quint64 negativeLow = 1, negativeHigh = 0;
    quint64 count = 0; // of both
};

bool qualifies(qint64 n, const Rule& rule, const Tuning& tuning);

// How many divisors count for n >= 1: the ways a block walk reaches n.
quint64 multiplicity(qint64 n, const Rule& rule, Effort* effort);

} // namespace DivisorSearch

#endif
