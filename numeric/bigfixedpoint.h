#ifndef ARITHMO_BIGFIXEDPOINT_H
#define ARITHMO_BIGFIXEDPOINT_H

#include <QString>
#include <QtGlobal>

#include <cstddef>

#include <gmpxx.h>

namespace NumericLocale
{
struct Symbols;
}

// An arbitrary-precision signed decimal with a fixed number of digits after the point:
// `value` scaled by 10^decimalPlaces. 1.5 is (15, 1) and 1.50 is (150, 2): they compare equal
// but print differently, and operations never strip trailing zeros.
//
// Text goes in and out in the notation of QLocale::system() (decimal point, group separator,
// negative sign); NumberReader reads it, and says what keyboards may type besides. Printed digits
// are always 0 to 9, and printed texts keep the locale's own symbols. toPlainString() writes the
// form settings are stored in: '-', '.' and no grouping.
//
// Errors are reported by exceptions only:
//  - std::invalid_argument("mpz_set_str") from the text constructor for a text that is no
//    number (isValidText() accepts only texts that convert);
//  - std::invalid_argument from setDecimalPlaces() with a negative count, from operator/ when the
//    divisor has more places than the dividend, from random(max) with a negative max and from
//    random(min, max) with min above max;
//  - std::domain_error from operator/ by zero, from an even root of a negative number and from a
//    root of degree 0.
//
// Used on the GUI thread only: the rounding mode and the random state of random() without a
// source are process-wide and not locked.
class BigFixedPoint
{
public:
    enum RoundingMode { Truncate = 0, Round = 1 };

    BigFixedPoint() = default;
    // Reads the text as NumberReader does; the empty text is 0.
    explicit BigFixedPoint(const QString& text);
    explicit BigFixedPoint(qint64 integer);

    int getDecimalPlaces() const { return decimalPlaces; }
    // Rescales in place; dropped digits go by the process-wide rounding mode.
    void setDecimalPlaces(int places);

    QString toString() const;
    QString toPlainString() const;

    BigFixedPoint& operator+=(const BigFixedPoint& rhs);
    BigFixedPoint& operator-=(const BigFixedPoint& rhs);

    // Places are multiplied by the exponent; exact.
    BigFixedPoint pow(unsigned int exponent) const;
    // Truncated integer root of the scaled value; places are divided by the degree. Exact only
    // when the places are a multiple of the degree: callers arrange that.
    BigFixedPoint root(unsigned int degree) const;

    bool fitsLongLong() const;
    // The whole number by the rounding mode, held to the 64-bit range.
    qint64 toLongLong() const;
    qint64 toLongLong(RoundingMode mode) const;

    // Returns a copy of a if a > b, otherwise a copy of b (so b on a tie).
    static BigFixedPoint max(const BigFixedPoint& a, const BigFixedPoint& b);
    // Whether NumberReader reads the text as a number; the empty text is none.
    static bool isValidText(const QString& text);
    static void setRoundingMode(RoundingMode mode);
    static RoundingMode getRoundingMode();

    // A sequence of draws that repeats for the same seed. GMP's linear congruential generator:
    // its default one, a Mersenne twister, mangles the seed through a modular power of 20,000
    // bits, a third of a millisecond per seeding.
    class RandomSource
    {
    public:
        explicit RandomSource(unsigned long seed);
        ~RandomSource();
        RandomSource(const RandomSource&) = delete;
        RandomSource& operator=(const RandomSource&) = delete;

        // Restarts the sequence of `seed`.
        void seed(unsigned long seed);

    private:
        friend class BigFixedPoint;
        gmp_randstate_t state;
    };

    // Uniform over 0..max (or min..max) in steps of one unit of the last place, both bounds
    // included; the result has the places of max (or of the finer bound). Without a source, from
    // the process's own state, seeded from the clock at the first draw.
    static BigFixedPoint random(const BigFixedPoint& max);
    static BigFixedPoint random(const BigFixedPoint& min, const BigFixedPoint& max);
    static BigFixedPoint random(const BigFixedPoint& max, RandomSource& source);
    static BigFixedPoint random(const BigFixedPoint& min, const BigFixedPoint& max,
                                RandomSource& source);

    friend BigFixedPoint operator+(const BigFixedPoint& lhs, const BigFixedPoint& rhs);
    friend BigFixedPoint operator-(const BigFixedPoint& lhs, const BigFixedPoint& rhs);
    friend BigFixedPoint operator*(const BigFixedPoint& lhs, const BigFixedPoint& rhs);
    friend BigFixedPoint operator/(const BigFixedPoint& lhs, const BigFixedPoint& rhs);

    // Exact; inline because comparing numbers of equal places is one integer comparison.
    friend bool operator==(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
    {
        return compare(lhs, rhs) == 0;
    }
    friend bool operator!=(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
    {
        return compare(lhs, rhs) != 0;
    }
    friend bool operator<(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
    {
        return compare(lhs, rhs) < 0;
    }
    friend bool operator>(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
    {
        return compare(lhs, rhs) > 0;
    }
    friend bool operator<=(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
    {
        return compare(lhs, rhs) <= 0;
    }
    friend bool operator>=(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
    {
        return compare(lhs, rhs) >= 0;
    }

    // Against an integer the number's decimals are first dropped under the rounding mode, so
    // under Truncate 0.5 > 0 is false and under Round it is true.
    friend bool operator<(const BigFixedPoint& lhs, qint64 rhs);
    friend bool operator>(const BigFixedPoint& lhs, qint64 rhs);
    friend bool operator>=(const BigFixedPoint& lhs, qint64 rhs);

private:
    friend class NumberReader;

    BigFixedPoint(mpz_class value, int decimalPlaces);
    // Digit values 0 to 9, most significant first.
    static BigFixedPoint fromDigits(const unsigned char* digits, std::size_t count, int places,
                                    bool negative);
    QString toString(const NumericLocale::Symbols& symbols) const;

    // Sign of lhs - rhs, exact.
    static int compare(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
    {
        if (lhs.decimalPlaces == rhs.decimalPlaces)
            return mpz_cmp(lhs.value.get_mpz_t(), rhs.value.get_mpz_t());
        return compareScaled(lhs, rhs);
    }
    static int compareScaled(const BigFixedPoint& lhs, const BigFixedPoint& rhs);
    // Sign of (lhs with its decimals dropped under the rounding mode) - rhs.
    static int compareDropped(const BigFixedPoint& lhs, qint64 rhs);
    static const BigFixedPoint& nonNegative(const BigFixedPoint& max);
    static BigFixedPoint random(const BigFixedPoint& min, const BigFixedPoint& max,
                                __gmp_randstate_struct* state);

    mpz_class value;
    int decimalPlaces = 0;
};

#endif
