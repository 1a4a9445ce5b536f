/*
 * Inverts the floating-point root bound by binary search, and counts distinct quotients roughly
 * without visiting each divisor.
 */
#include "blockwalk.h"

namespace DivisorSearch
{

quint64 firstWithRootBound(qint64 i)
{
    if (i <= 0)
        return 0;
    // Past this check i is at most 3037000499, so i * i cannot overflow.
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
    // Throughout, rootBound(high) reaches i and nothing below low does.
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (rootBound(middle) >= i)
            high = middle;
        else
            low = middle + 1;
    }
    return quint64(low);
}

quint64 distinctQuotients(quint64 x, quint64 m1, quint64 m2)
{
    if (m1 > m2)
        return 0;
    const quint64 length = m2 - m1 + 1;
    const quint64 root = quint64(std::sqrt(double(x)));
    if (m1 > root)
        return std::min(length, x / m1 - x / m2 + 1);
    // Up to the root each divisor has its own quotient; beyond, quotients drop by at most one: x =
    // 100 over 5..20 gives 6 + 5 = 11.
    quint64 count = std::min(m2, root) - m1 + 1;
    if (m2 > root)
        count += x / (root + 1) - x / m2 + 1;
    return std::min(length, count);
}

} // namespace DivisorSearch
