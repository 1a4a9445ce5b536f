#ifndef ARITHMO_TESTS_EXACTDECIMAL_H
#define ARITHMO_TESTS_EXACTDECIMAL_H

// Exact decimals of the module suites' oracles, in 128-bit integers and apart from the number
// type under test: read from the texts the modules show, compared and rounded here.

#include <QLocale>
#include <QString>

#include <utility>

namespace ExactDecimal
{

using Int = __int128;

// units / 10^places
struct Number {
    Int units = 0;
    int places = 0;
};

inline Int power(Int base, int exponent)
{
    Int result = 1;
    while (exponent-- > 0)
        result *= base;
    return result;
}

// A number in C notation ("-1,234.5") or, with `shown`, as the system locale writes it.
inline Number read(QString text, bool shown = false)
{
    const QLocale locale = QLocale::system();
    const QString point = shown ? locale.decimalPoint() : QStringLiteral(".");
    const QString group = shown ? locale.groupSeparator() : QStringLiteral(",");
    const QString minus = shown ? locale.negativeSign() : QStringLiteral("-");
    text.remove(group);
    const bool negative = text.startsWith(minus);
    if (negative)
        text.remove(0, minus.size());
    const qsizetype dot = text.indexOf(point);
    Number number;
    if (dot >= 0) {
        number.places = int(text.size() - dot - point.size());
        text.remove(dot, point.size());
    }
    for (QChar digit : text) {
        if (!digit.isDigit())
            qFatal("not a number: %s", qPrintable(text));
        number.units = number.units * 10 + digit.digitValue();
    }
    if (negative)
        number.units = -number.units;
    return number;
}

// The units of a and b brought to a common number of places.
inline std::pair<Int, Int> aligned(const Number& a, const Number& b)
{
    const int places = std::max(a.places, b.places);
    return {a.units * power(10, places - a.places), b.units * power(10, places - b.places)};
}

// The units of a number at as many places or more.
inline Int at(const Number& number, int places)
{
    return number.units * power(10, places - number.places);
}

inline int compare(const Number& a, const Number& b)
{
    const auto [x, y] = aligned(a, b);
    return x < y ? -1 : x > y ? 1 : 0;
}

inline bool within(const Number& x, const Number& low, const Number& high)
{
    return compare(low, x) <= 0 && compare(x, high) <= 0;
}

// C notation with exactly `places` places.
inline QString text(const Number& number)
{
    Int magnitude = number.units < 0 ? -number.units : number.units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    while (digits.size() <= number.places)
        digits.prepend(u'0');
    if (number.places > 0)
        digits.insert(digits.size() - number.places, u'.');
    return number.units < 0 ? QLatin1Char('-') + digits : digits;
}

// The exact quotient numerator / denominator, both non-negative, to whole units: truncated, or
// with halves going up.
inline Int quotient(Int numerator, Int denominator, bool round)
{
    return round ? (2 * numerator / denominator + 1) / 2 : numerator / denominator;
}

// The largest m >= 0 with m^degree * scale <= bound.
inline Int largestPowerAtMost(int degree, Int scale, Int bound)
{
    const auto fits = [&](Int m) {
        Int value = scale;
        for (int i = 0; i < degree; ++i) {
            if (value > bound / (m == 0 ? 1 : m))
                return false;
            value *= m;
        }
        return value <= bound;
    };
    Int low = 0;
    Int high = 1;
    while (fits(high))
        high *= 2;
    while (high - low > 1) {
        const Int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

} // namespace ExactDecimal

#endif
