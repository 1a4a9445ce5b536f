#include "factoring.h"
#include "searchcost.h"
#include "searchparts.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace DivisorSearch
{
namespace
{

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

} // namespace DivisorSearch
