/*
 * Does exact decimal arithmetic on GMP integers that hold a number times a power of ten. Operands
 * with different places are first brought to the finer scale, so sums, differences and comparisons
 * of two numbers lose nothing; digits are lost only when places are dropped, in division and in
 * roots. Text input arrives through NumberReader, and both printing methods end in one private
 * toString() that takes the symbols. The rounding mode and the default random state are shared by
 * the whole process, while a RandomSource carries its own state.
 */
#include "bigfixedpoint.h"

#include "numberreader.h"
#include "numericlocale.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace
{

// Consulted by setDecimalPlaces(), by toLongLong() without an argument and by the comparisons with
// a qint64. Division and root() truncate whatever it says.
BigFixedPoint::RoundingMode roundingMode = BigFixedPoint::Truncate;

// The index is the exponent, so 0 to 19 are covered. 10^19 is the last power of ten that fits 64
// bits; larger exponents must go through bigPowerOfTen().
constexpr int smallPowers = 20;
constexpr std::uint64_t powersOfTen[smallPowers] = {1ULL,
                                                    10ULL,
                                                    100ULL,
                                                    1000ULL,
                                                    10000ULL,
                                                    100000ULL,
                                                    1000000ULL,
                                                    10000000ULL,
                                                    100000000ULL,
                                                    1000000000ULL,
                                                    10000000000ULL,
                                                    100000000000ULL,
                                                    1000000000000ULL,
                                                    10000000000000ULL,
                                                    100000000000000ULL,
                                                    1000000000000000ULL,
                                                    10000000000000000ULL,
                                                    100000000000000000ULL,
                                                    1000000000000000000ULL,
                                                    10000000000000000000ULL};

// The _ui functions of GMP take unsigned long; the fast paths below need it to hold 10^19.
static_assert(sizeof(unsigned long) >= sizeof(std::uint64_t), "needs a 64-bit unsigned long");
// Casts from qint64 to long, and results of mpz_get_si returned as qint64, keep their value
// because of this.
static_assert(sizeof(long) >= sizeof(qint64), "needs a 64-bit long");

mpz_class bigPowerOfTen(unsigned int exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// result = operand * 10^exponent; result may be operand.
void multiplyByPowerOfTen(mpz_ptr result, mpz_srcptr operand, unsigned int exponent)
{
    if (exponent < smallPowers)
        mpz_mul_ui(result, operand, powersOfTen[exponent]);
    else
        mpz_mul(result, operand, bigPowerOfTen(exponent).get_mpz_t());
}

// value = value / 10^digits, truncated or with halves away from zero.
void dropDigits(mpz_ptr value, unsigned int digits, BigFixedPoint::RoundingMode mode)
{
    // Read before the division, because the quotient may become 0 and lose its sign: -5 with one
    // digit dropped gives quotient 0 and remainder 5, and Round must still step to -1.
    const int sign = mpz_sgn(value);
    if (sign == 0)
        return;
    // The digit count must be at least 1. For 0 the divisor would be 1 and its half 0, so Round
    // would change a value that has nothing to drop; both callers check this beforehand.
    if (digits < smallPowers) {
        const unsigned long divisor = powersOfTen[digits];
        // The remainder's magnitude decides the rounding; adding half a unit to the magnitude and
        // truncating is the same as stepping away from zero once the remainder reaches half.
        const unsigned long remainder = mpz_tdiv_q_ui(value, value, divisor);
        // A power of ten from 10 upwards is even, so its half is exact. Dropping two digits from
        // 1250 leaves 12 with remainder 50, which reaches 50 and gives 13; 1249 stays at 12.
        if (mode == BigFixedPoint::Round && remainder >= divisor / 2) {
            if (sign > 0)
                mpz_add_ui(value, value, 1);
            else
                mpz_sub_ui(value, value, 1);
        }
        return;
    }
    const mpz_class divisor = bigPowerOfTen(digits);
    if (mode == BigFixedPoint::Truncate) {
        mpz_tdiv_q(value, value, divisor.get_mpz_t());
        return;
    }
    mpz_class remainder;
    mpz_tdiv_qr(value, remainder.get_mpz_t(), value, divisor.get_mpz_t());
    const mpz_class half = divisor / 2;
    // The remainder of a truncating division has the sign of the dividend, so magnitudes are
    // compared here. mpz_tdiv_q_ui above already returns the magnitude.
    if (mpz_cmpabs(remainder.get_mpz_t(), half.get_mpz_t()) >= 0) {
        if (sign > 0)
            mpz_add_ui(value, value, 1);
        else
            mpz_sub_ui(value, value, 1);
    }
}

// Sign of (scaled * 10^exponent) - other, without allocating for the usual sizes: the scaled
// limbs go to the stack through the mpn layer.
int compareWithScaled(mpz_srcptr scaled, unsigned int exponent, mpz_srcptr other)
{
    const int scaledSign = mpz_sgn(scaled);
    const int otherSign = mpz_sgn(other);
    // Different signs settle the order without scaling, since a positive factor cannot change a
    // sign. Two zeros give 0. Past this point both numbers are nonzero and have the same sign.
    if (scaledSign != otherSign || scaledSign == 0)
        return scaledSign - otherSign;
    const mp_size_t limbs = static_cast<mp_size_t>(mpz_size(scaled));
    constexpr mp_size_t stackLimbs = 64;
    // Strictly fewer than 64 limbs, so that the carry limb of the product still fits in the array.
    if (exponent < smallPowers && limbs < stackLimbs) {
        mp_limb_t product[stackLimbs];
        const mp_limb_t carry =
            mpn_mul_1(product, mpz_limbs_read(scaled), limbs, powersOfTen[exponent]);
        product[limbs] = carry;
        // The carry counts as a limb only when it is not zero, which keeps the top limb of the
        // view nonzero.
        const mp_size_t size = limbs + (carry != 0 ? 1 : 0);
        mpz_t view;
        // The view borrows the stack array and owns nothing, so it needs no mpz_clear and must not
        // outlive this block. A negative size makes it a negative number.
        mpz_roinit_n(view, product, scaledSign < 0 ? -size : size);
        return mpz_cmp(view, other);
    }
    mpz_class product;
    multiplyByPowerOfTen(product.get_mpz_t(), scaled, exponent);
    return mpz_cmp(product.get_mpz_t(), other);
}

// On the stack for the common lengths, on the heap beyond.
template <typename T, std::size_t StackSize> class Buffer
{
public:
    explicit Buffer(std::size_t size)
    {
        // Neither storage is initialised: the user has to write an element before reading it.
        if (size > StackSize) {
            heap = std::make_unique_for_overwrite<T[]>(size);
            data = heap.get();
        }
    }
    // A copied object would keep a data pointer into the local array of the original.
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    T* data = local;

private:
    T local[StackSize];
    std::unique_ptr<T[]> heap;
};

using DigitBuffer = Buffer<unsigned char, 256>;
using LimbBuffer = Buffer<mp_limb_t, 16>;

// Digits per limb: 10^19 < 2^64.
constexpr std::size_t limbDigits = 19;
static_assert(GMP_NUMB_BITS == 64, "digit counts assume 64-bit limbs");

[[noreturn]] void unreadable()
{
    throw std::invalid_argument("mpz_set_str");
}

// GMP's default generator, seeded from the clock at the first draw.
class RandomState
{
public:
    RandomState() { gmp_randinit_default(state); }
    ~RandomState() { gmp_randclear(state); }
    RandomState(const RandomState&) = delete;
    RandomState& operator=(const RandomState&) = delete;

    gmp_randstate_t state;
    bool seeded = false;
};

// Made at the first use rather than during static initialisation, so that it is there for any
// draw, however early, and costs nothing to a process that never draws.
__gmp_randstate_struct* processRandomState()
{
    // The local static is built on the first call and stays alive until the program ends, so the
    // returned pointer remains valid between draws.
    static RandomState randomState;
    if (!randomState.seeded) {
        // Nanoseconds, not seconds: two starts of the program within one second would otherwise
        // draw the same numbers.
        using std::chrono::nanoseconds;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        gmp_randseed_ui(
            randomState.state,
            static_cast<unsigned long>(std::chrono::duration_cast<nanoseconds>(now).count()));
        randomState.seeded = true;
    }
    return randomState.state;
}

} // namespace

BigFixedPoint::RandomSource::RandomSource(unsigned long seed)
{
    // The state has to be initialised before it can be seeded. From here on the draws depend only
    // on the seed and on the bounds asked for, not on other sources or the process state.
    gmp_randinit_lc_2exp_size(state, 64);
    gmp_randseed_ui(state, seed);
}

BigFixedPoint::RandomSource::~RandomSource()
{
    gmp_randclear(state);
}

void BigFixedPoint::RandomSource::seed(unsigned long seed)
{
    // Only the seed is replaced and the algorithm chosen in the constructor stays, so the draws
    // match those of a new source built with this seed.
    gmp_randseed_ui(state, seed);
}

BigFixedPoint::BigFixedPoint(mpz_class value, int decimalPlaces)
    : value(std::move(value)), decimalPlaces(decimalPlaces)
{
}

BigFixedPoint::BigFixedPoint(qint64 integer) : value(static_cast<long>(integer)) {}

BigFixedPoint::BigFixedPoint(const QString& text)
{
    NumberReader::Reading reading = NumberReader::read(text);
    // An empty settings field is applied as 0.
    if (!reading.isNumber() && reading.fault != NumberReader::Fault::Empty)
        unreadable();
    *this = std::move(reading.number);
}

BigFixedPoint BigFixedPoint::fromDigits(const unsigned char* digits, std::size_t count, int places,
                                        bool negative)
{
    // The places count digits from the right, so removing leading zeros does not affect them: the
    // digits 0, 1, 5, 0 with two places become 150, which is 1.50. Input of zeros only ends as 0
    // and keeps its places.
    BigFixedPoint number;
    number.decimalPlaces = places;
    // mpn_set_str wants a leading digit that is not zero.
    while (count > 0 && *digits == 0) {
        ++digits;
        --count;
    }
    const mpz_ptr value = number.value.get_mpz_t();
    // At most 18 digits get here, so the sum stays below 10^18 and cannot overflow.
    if (count < limbDigits) {
        std::uint64_t small = 0;
        for (std::size_t i = 0; i < count; ++i)
            small = small * 10 + digits[i];
        mpz_set_ui(value, small);
    } else {
        // One limb more than the digits can fill, as mpn_set_str asks.
        const mp_size_t room = static_cast<mp_size_t>(count / limbDigits + 2);
        // mpz_limbs_write hands out raw storage, and the number is not usable until
        // mpz_limbs_finish has set its size. The sign is applied after that.
        mp_limb_t* limbs = mpz_limbs_write(value, room);
        const mp_size_t used = mpn_set_str(limbs, digits, count, 10);
        mpz_limbs_finish(value, used);
    }
    // Negating zero leaves zero, so no negative zero can arise from a text such as -0.
    if (negative)
        mpz_neg(value, value);
    return number;
}

void BigFixedPoint::setDecimalPlaces(int places)
{
    // Checked before anything is changed, so the number is intact when this throws. Raising the
    // places is exact: 1.29 with four places is 12900. Lowering is not: with one place 129 becomes
    // 12 under Truncate and 13 under Round.
    if (places < 0)
        throw std::invalid_argument("BigFixedPoint::setDecimalPlaces: negative number of places");
    if (places > decimalPlaces)
        multiplyByPowerOfTen(value.get_mpz_t(), value.get_mpz_t(),
                             static_cast<unsigned int>(places - decimalPlaces));
    else if (places < decimalPlaces)
        dropDigits(value.get_mpz_t(), static_cast<unsigned int>(decimalPlaces - places),
                   roundingMode);
    decimalPlaces = places;
}

QString BigFixedPoint::toString() const
{
    return toString(NumericLocale::symbols());
}

QString BigFixedPoint::toPlainString() const
{
    // No group separator: the grouping below inserts nothing.
    return toString(NumericLocale::Symbols::plain());
}

QString BigFixedPoint::toString(const NumericLocale::Symbols& symbols) const
{
    const mpz_srcptr raw = value.get_mpz_t();
    const bool negative = mpz_sgn(raw) < 0;

    // Digit values of the magnitude, most significant first; none for zero.
    const mp_size_t limbs = static_cast<mp_size_t>(mpz_size(raw));
    // A 64-bit limb can need 20 decimal digits, one more than limbDigits, and mpn_get_str wants
    // one spare byte besides.
    DigitBuffer digits(static_cast<std::size_t>(limbs) * (limbDigits + 1) + 1);
    const unsigned char* magnitude = digits.data;
    qsizetype magnitudeLength = 0;
    if (limbs > 0) {
        // mpn_get_str clobbers its input.
        LimbBuffer scratch(static_cast<std::size_t>(limbs) + 1);
        std::memcpy(scratch.data, mpz_limbs_read(raw), limbs * sizeof(mp_limb_t));
        magnitudeLength = static_cast<qsizetype>(mpn_get_str(digits.data, 10, scratch.data, limbs));
        // mpn_get_str may write leading zeros, which would otherwise be counted as integer digits
        // and upset the grouping.
        while (magnitudeLength > 1 && *magnitude == 0) {
            ++magnitude;
            --magnitudeLength;
        }
    }

    const qsizetype places = decimalPlaces;
    // At least one digit stands before the decimal point. For 0.05 the magnitude is the single
    // digit 5 with two places, so three digits are printed and two of them are padding. Zero has
    // no magnitude digits and prints as one padded 0.
    const qsizetype totalDigits = std::max(magnitudeLength, places + 1);
    const qsizetype integerDigits = totalDigits - places;
    // A whole number is grouped from four digits on, but one with decimals only from five: with a
    // comma as separator, 1234 prints as 1,234 while 1234.5 stays 1234.5. The fraction is grouped
    // from five places.
    const bool groupInteger = integerDigits >= (places == 0 ? 4 : 5);
    const bool groupFraction = places >= 5;
    const qsizetype integerGroups = groupInteger ? (integerDigits - 1) / 3 : 0;
    const qsizetype fractionGroups = groupFraction ? (places - 1) / 3 : 0;

    const QString& group = symbols.groupSeparator;
    const qsizetype size = (negative ? symbols.negativeSign.size() : 0) + totalDigits +
                           (integerGroups + fractionGroups) * group.size() +
                           (places > 0 ? symbols.decimalPoint.size() : 0);
    // The text is not initialised and nothing below checks bounds, so the size must equal exactly
    // what the append steps write. Any change to the grouping has to be made in both.
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());

    auto appendSymbol = [&out](const QString& symbol) {
        std::memcpy(out, symbol.constData(), symbol.size() * sizeof(char16_t));
        out += symbol.size();
    };
    // The digits are the magnitude with zeros in front up to totalDigits.
    qsizetype padding = totalDigits - magnitudeLength;
    // Padding is used up before the first magnitude digit, and the counter carries over between
    // calls, so a run of zeros may cross the decimal point. The calls must go from left to right.
    auto appendDigits = [&](qsizetype count) {
        for (; count > 0 && padding > 0; --count, --padding)
            *out++ = u'0';
        for (; count > 0; --count)
            *out++ = static_cast<char16_t>(u'0' + *magnitude++);
    };

    if (negative)
        appendSymbol(symbols.negativeSign);
    if (groupInteger) {
        // Groups of three from the right: the first group takes what is left over.
        const qsizetype head = integerDigits - integerGroups * 3;
        appendDigits(head);
        for (qsizetype g = 0; g < integerGroups; ++g) {
            appendSymbol(group);
            appendDigits(3);
        }
    } else {
        appendDigits(integerDigits);
    }
    if (places > 0) {
        appendSymbol(symbols.decimalPoint);
        if (groupFraction) {
            appendDigits(3);
            // Fraction groups run from the decimal point to the right, so the last one may be
            // short: five places give 3 and then min(3, 5 - 3) = 2 digits.
            for (qsizetype g = 0; g < fractionGroups; ++g) {
                appendSymbol(group);
                appendDigits(std::min<qsizetype>(3, places - 3 * (g + 1)));
            }
        } else {
            appendDigits(places);
        }
    }
    return text;
}

BigFixedPoint& BigFixedPoint::operator+=(const BigFixedPoint& rhs)
{
    // Adding a number to itself takes this branch, as its places are equal. The branches below can
    // therefore rescale this number without altering rhs.
    if (decimalPlaces == rhs.decimalPlaces) {
        mpz_add(value.get_mpz_t(), value.get_mpz_t(), rhs.value.get_mpz_t());
    } else if (decimalPlaces > rhs.decimalPlaces) {
        // When rhs is the coarser one, it is scaled and added in one step and stays untouched:
        // 1.25 += 0.5 computes 125 + 5 * 10 = 175, which is 1.75.
        const unsigned int shift = static_cast<unsigned int>(decimalPlaces - rhs.decimalPlaces);
        if (shift < smallPowers)
            mpz_addmul_ui(value.get_mpz_t(), rhs.value.get_mpz_t(), powersOfTen[shift]);
        else
            mpz_addmul(value.get_mpz_t(), rhs.value.get_mpz_t(), bigPowerOfTen(shift).get_mpz_t());
    } else {
        multiplyByPowerOfTen(value.get_mpz_t(), value.get_mpz_t(),
                             static_cast<unsigned int>(rhs.decimalPlaces - decimalPlaces));
        mpz_add(value.get_mpz_t(), value.get_mpz_t(), rhs.value.get_mpz_t());
        decimalPlaces = rhs.decimalPlaces;
    }
    return *this;
}

BigFixedPoint& BigFixedPoint::operator-=(const BigFixedPoint& rhs)
{
    if (decimalPlaces == rhs.decimalPlaces) {
        mpz_sub(value.get_mpz_t(), value.get_mpz_t(), rhs.value.get_mpz_t());
    } else if (decimalPlaces > rhs.decimalPlaces) {
        const unsigned int shift = static_cast<unsigned int>(decimalPlaces - rhs.decimalPlaces);
        if (shift < smallPowers)
            mpz_submul_ui(value.get_mpz_t(), rhs.value.get_mpz_t(), powersOfTen[shift]);
        else
            mpz_submul(value.get_mpz_t(), rhs.value.get_mpz_t(), bigPowerOfTen(shift).get_mpz_t());
    } else {
        // This number is the coarser one and must be scaled before the subtraction: 2.5 -= 0.25
        // turns 25 into 250, takes off 25 and leaves 225 with two places.
        multiplyByPowerOfTen(value.get_mpz_t(), value.get_mpz_t(),
                             static_cast<unsigned int>(rhs.decimalPlaces - decimalPlaces));
        mpz_sub(value.get_mpz_t(), value.get_mpz_t(), rhs.value.get_mpz_t());
        decimalPlaces = rhs.decimalPlaces;
    }
    return *this;
}

BigFixedPoint operator+(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
{
    // The fresh result also holds the scaled operand, which saves a temporary. GMP allows the
    // destination to be one of the operands.
    BigFixedPoint result;
    const mpz_ptr sum = result.value.get_mpz_t();
    const mpz_srcptr left = lhs.value.get_mpz_t();
    const mpz_srcptr right = rhs.value.get_mpz_t();
    if (lhs.decimalPlaces == rhs.decimalPlaces) {
        mpz_add(sum, left, right);
    } else if (lhs.decimalPlaces > rhs.decimalPlaces) {
        multiplyByPowerOfTen(sum, right,
                             static_cast<unsigned int>(lhs.decimalPlaces - rhs.decimalPlaces));
        mpz_add(sum, left, sum);
    } else {
        multiplyByPowerOfTen(sum, left,
                             static_cast<unsigned int>(rhs.decimalPlaces - lhs.decimalPlaces));
        mpz_add(sum, sum, right);
    }
    result.decimalPlaces = std::max(lhs.decimalPlaces, rhs.decimalPlaces);
    return result;
}

BigFixedPoint operator-(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
{
    BigFixedPoint result;
    const mpz_ptr difference = result.value.get_mpz_t();
    const mpz_srcptr left = lhs.value.get_mpz_t();
    const mpz_srcptr right = rhs.value.get_mpz_t();
    if (lhs.decimalPlaces == rhs.decimalPlaces) {
        mpz_sub(difference, left, right);
    } else if (lhs.decimalPlaces > rhs.decimalPlaces) {
        multiplyByPowerOfTen(difference, right,
                             static_cast<unsigned int>(lhs.decimalPlaces - rhs.decimalPlaces));
        // The scaled operand is the subtrahend here and the minuend in the last branch, so the
        // argument order matters, unlike in the addition.
        mpz_sub(difference, left, difference);
    } else {
        multiplyByPowerOfTen(difference, left,
                             static_cast<unsigned int>(rhs.decimalPlaces - lhs.decimalPlaces));
        mpz_sub(difference, difference, right);
    }
    result.decimalPlaces = std::max(lhs.decimalPlaces, rhs.decimalPlaces);
    return result;
}

BigFixedPoint operator*(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
{
    BigFixedPoint result;
    mpz_mul(result.value.get_mpz_t(), lhs.value.get_mpz_t(), rhs.value.get_mpz_t());
    // Places add up and trailing zeros stay: 0.5 * 0.4 is 5 * 4 = 20 with two places, so 0.20.
    result.decimalPlaces = lhs.decimalPlaces + rhs.decimalPlaces;
    return result;
}

BigFixedPoint operator/(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
{
    if (rhs.decimalPlaces > lhs.decimalPlaces)
        throw std::invalid_argument("BigFixedPoint: divisor has more places than the dividend");
    if (mpz_sgn(rhs.value.get_mpz_t()) == 0)
        throw std::domain_error("BigFixedPoint: division by zero");
    BigFixedPoint result;
    // The quotient is cut towards zero and has only the places the dividend has in excess, so
    // callers choose the precision through the dividend: 1 / 3 is 0, but 1.00 / 3 is 100 / 3 = 33
    // with two places, 0.33.
    mpz_tdiv_q(result.value.get_mpz_t(), lhs.value.get_mpz_t(), rhs.value.get_mpz_t());
    result.decimalPlaces = lhs.decimalPlaces - rhs.decimalPlaces;
    return result;
}

BigFixedPoint BigFixedPoint::pow(unsigned int exponent) const
{
    // 1.5 squared is 15 * 15 = 225 with 1 * 2 places, so 2.25. Exponent 0 gives 1 without places.
    BigFixedPoint result;
    mpz_pow_ui(result.value.get_mpz_t(), value.get_mpz_t(), exponent);
    result.decimalPlaces = decimalPlaces * static_cast<int>(exponent);
    return result;
}

BigFixedPoint BigFixedPoint::root(unsigned int degree) const
{
    // Comes first because the places are divided by the degree further down.
    if (degree == 0)
        throw std::domain_error("BigFixedPoint::root: degree 0");
    if (degree % 2 == 0 && mpz_sgn(value.get_mpz_t()) < 0)
        throw std::domain_error("BigFixedPoint::root: even root of a negative number");
    BigFixedPoint result;
    // The places of the number set the precision: the square root of 2.0000 is that of 20000, cut
    // to 141 with two places, 1.41. With one place, 2.5 would give the root of 25 with no places,
    // which is 5.
    mpz_root(result.value.get_mpz_t(), value.get_mpz_t(), degree);
    result.decimalPlaces = static_cast<int>(static_cast<unsigned int>(decimalPlaces) / degree);
    return result;
}

bool BigFixedPoint::fitsLongLong() const
{
    // Places count even when they are all zeros, so 5.0 does not fit while 5 does.
    return decimalPlaces == 0 && mpz_fits_slong_p(value.get_mpz_t());
}

qint64 BigFixedPoint::toLongLong() const
{
    return toLongLong(roundingMode);
}

qint64 BigFixedPoint::toLongLong(RoundingMode mode) const
{
    // A number without places has nothing to round, so the mode does not matter on this path.
    if (fitsLongLong())
        return mpz_get_si(value.get_mpz_t());
    // A copy, because dropDigits() works in place and this method is const. 2.5 gives 2 under
    // Truncate and 3 under Round.
    mpz_class integral = value;
    if (decimalPlaces > 0)
        dropDigits(integral.get_mpz_t(), static_cast<unsigned int>(decimalPlaces), mode);
    const mpz_srcptr raw = integral.get_mpz_t();
    if (mpz_fits_slong_p(raw))
        return mpz_get_si(raw);
    // The range is tested again after the digits are dropped, as a long number with decimals may
    // fit by then. One that still does not is held at the nearer end of the range.
    return mpz_sgn(raw) < 0 ? std::numeric_limits<qint64>::min()
                            : std::numeric_limits<qint64>::max();
}

BigFixedPoint BigFixedPoint::max(const BigFixedPoint& a, const BigFixedPoint& b)
{
    // A tie can matter to the caller, since equal numbers may print differently: for 1.5 and 1.50
    // the second is returned.
    return a > b ? a : b;
}

bool BigFixedPoint::isValidText(const QString& text)
{
    return NumberReader::read(text).isNumber();
}

void BigFixedPoint::setRoundingMode(RoundingMode mode)
{
    roundingMode = mode;
}

BigFixedPoint::RoundingMode BigFixedPoint::getRoundingMode()
{
    return roundingMode;
}

BigFixedPoint BigFixedPoint::random(const BigFixedPoint& max)
{
    return random(BigFixedPoint(), nonNegative(max), processRandomState());
}

BigFixedPoint BigFixedPoint::random(const BigFixedPoint& min, const BigFixedPoint& max)
{
    return random(min, max, processRandomState());
}

BigFixedPoint BigFixedPoint::random(const BigFixedPoint& max, RandomSource& source)
{
    return random(BigFixedPoint(), nonNegative(max), source.state);
}

BigFixedPoint BigFixedPoint::random(const BigFixedPoint& min, const BigFixedPoint& max,
                                    RandomSource& source)
{
    return random(min, max, source.state);
}

const BigFixedPoint& BigFixedPoint::nonNegative(const BigFixedPoint& max)
{
    // Zero passes and leaves 0 as the only possible draw. The argument itself is returned, so the
    // reference is valid only as long as the caller's number.
    if (mpz_sgn(max.value.get_mpz_t()) < 0)
        throw std::invalid_argument("BigFixedPoint::random: negative maximum");
    return max;
}

BigFixedPoint BigFixedPoint::random(const BigFixedPoint& min, const BigFixedPoint& max,
                                    __gmp_randstate_struct* state)
{
    // The difference has the places of the finer bound, and these set the step of the draw: from
    // 0.5 to 2 it is 15 with one place.
    BigFixedPoint bound = max - min;
    if (mpz_sgn(bound.value.get_mpz_t()) < 0)
        throw std::invalid_argument("BigFixedPoint::random: minimum above maximum");
    // mpz_urandomm draws from 0 up to, but not including, its limit, so one unit is added to make
    // max reachable. For 0.5 to 2 the limit is 16; a draw of 7 is 0.7 and gives 1.2. Equal bounds
    // give limit 1 and thus min.
    mpz_add_ui(bound.value.get_mpz_t(), bound.value.get_mpz_t(), 1);
    BigFixedPoint result;
    mpz_urandomm(result.value.get_mpz_t(), state, bound.value.get_mpz_t());
    result.decimalPlaces = bound.decimalPlaces;
    result += min;
    return result;
}

int BigFixedPoint::compareScaled(const BigFixedPoint& lhs, const BigFixedPoint& rhs)
{
    const mpz_srcptr left = lhs.value.get_mpz_t();
    const mpz_srcptr right = rhs.value.get_mpz_t();
    // The coarser number is always the one scaled, so no digit is lost. For 1.5 and 1.50 this
    // compares 15 * 10 with 150. In the other case the operands trade places, which the minus sign
    // undoes.
    if (lhs.decimalPlaces < rhs.decimalPlaces)
        return compareWithScaled(
            left, static_cast<unsigned int>(rhs.decimalPlaces - lhs.decimalPlaces), right);
    return -compareWithScaled(
        right, static_cast<unsigned int>(lhs.decimalPlaces - rhs.decimalPlaces), left);
}

int BigFixedPoint::compareDropped(const BigFixedPoint& lhs, qint64 rhs)
{
    if (lhs.decimalPlaces == 0)
        return mpz_cmp_si(lhs.value.get_mpz_t(), static_cast<long>(rhs));
    // A copy, because setDecimalPlaces() rescales in place. Under Truncate -0.9 becomes 0, so -0.9
    // < 0 is false; for an exact answer compare with a BigFixedPoint made from the integer.
    BigFixedPoint integral(lhs);
    integral.setDecimalPlaces(0);
    return mpz_cmp_si(integral.value.get_mpz_t(), static_cast<long>(rhs));
}

bool operator<(const BigFixedPoint& lhs, qint64 rhs)
{
    return BigFixedPoint::compareDropped(lhs, rhs) < 0;
}

bool operator>(const BigFixedPoint& lhs, qint64 rhs)
{
    return BigFixedPoint::compareDropped(lhs, rhs) > 0;
}

bool operator>=(const BigFixedPoint& lhs, qint64 rhs)
{
    return BigFixedPoint::compareDropped(lhs, rhs) >= 0;
}
