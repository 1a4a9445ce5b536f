#include "blockwalk.h"
#include "check.h"

#include <algorithm>

namespace DivisorSearch
{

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

bool qualifies(qint64 n, const Rule& rule, const Tuning& tuning)
{
    return Check(n, rule, tuning).qualifies(tuning.effort);
}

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

} // namespace DivisorSearch
