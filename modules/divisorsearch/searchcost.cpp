#include "searchcost.h"

#include "divisorsearch.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace DivisorSearch::Cost
{
namespace
{

// The mean time to list every divisor of a random number of 0, 4, 8, ... 64 bits, the least of
// three runs each, so that other load on the machine counts less.
constexpr double factoringByBits[] = {100,  100,  100,  135,  180,  350,  550,   750,  1030,
                                      1360, 1780, 2420, 3200, 4720, 6760, 10000, 20200};

// One remainder of a 64-bit division; dividends above 2^48 take longer.
constexpr double smallRemainder = 11;
constexpr double largeRemainder = 14;

constexpr double block = 20;
constexpr double roughBlock = 70;
constexpr double oneDraw = 30;

} // namespace

double factoring(quint64 n)
{
    const int bits = std::bit_width(n);
    const std::size_t below = std::size_t(bits / 4);
    if (below + 1 >= std::size(factoringByBits))
        return factoringByBits[std::size(factoringByBits) - 1];
    const double share = double(bits % 4) / 4;
    return factoringByBits[below] + share * (factoringByBits[below + 1] - factoringByBits[below]);
}

double remainders(quint64 n, quint64 count)
{
    return double(count) * (std::bit_width(n) > 48 ? largeRemainder : smallRemainder);
}

double blocks(quint64 count)
{
    return double(count) * block;
}

double roughBlocks(quint64 count)
{
    return double(count) * roughBlock;
}

double draw()
{
    return oneDraw;
}

quint64 trialLimit(quint64 n)
{
    return std::max<quint64>(16, quint64(factoring(n) / remainders(n, 1)));
}

} // namespace DivisorSearch::Cost

namespace DivisorSearch
{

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
