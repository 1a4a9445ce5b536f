/*
 * Tests numbers for primality, breaks them into primes and lists their divisors. Division by a
 * table of small primes comes first; what it leaves goes to a strong probable-prime test, and a
 * composite is split by a cycle search until the parts pass that test. Both rest on Montgomery
 * arithmetic, which needs an odd modulus, so factors of 2 must be gone before either runs.
 * Divisors are then built from the sorted prime list.
 */
#include "factoring.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Factoring
{
namespace
{

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Arithmetic modulo an odd n in Montgomery form, so that no 128-bit division is needed per step.
class Montgomery
{
public:
    explicit Montgomery(u64 modulus) : n(modulus)
    {
        u64 inverse = n; // right in 3 bits; each step doubles them
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - n * inverse;
        negInverse = u64(0) - inverse;
        // 2^64 mod n, which is the form of 1. 2^64 itself does not fit, but 2^64 - n does and has
        // the same remainder.
        one = (u64(0) - n) % n;
        // 2^128 mod n: multiplying by it and reducing once by 2^64 leaves a * 2^64 mod n, the form
        // of a.
        rSquared = u64(u128(one) * one % n);
    }

    u64 mul(u64 a, u64 b) const { return reduce(u128(a) * b); }
    u64 toForm(u64 a) const { return mul(a % n, rSquared); }
    u64 unit() const { return one; }

    u64 pow(u64 base, u64 exponent) const
    {
        u64 result = one;
        while (exponent) {
            if (exponent & 1)
                result = mul(result, base);
            base = mul(base, base);
            exponent >>= 1;
        }
        return result;
    }

private:
    // Returns t / 2^64 mod n for t below n * 2^64, which holds when one factor is below n. Adding
    // a multiple of n clears the low 64 bits, so the shift loses nothing and leaves less than 2n.
    u64 reduce(u128 t) const
    {
        const u128 product = u128(u64(t) * negInverse) * n;
        const u128 sum = t + product;
        u64 high = u64(sum >> 64);
        // For n above 2^63 the sum can pass 2^128; sum < t shows the lost carry, and the wrapping
        // subtraction still gives the right value.
        if (sum < t || high >= n)
            high -= n;
        return high;
    }

    u64 n;
    u64 negInverse;
    u64 one;
    u64 rSquared;
};

constexpr u64 smallPrimes[] = {3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,
                               53,  59,  61,  67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109,
                               113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191,
                               193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};
// Every composite below this has a prime factor in the table (or 2).
constexpr u64 smallPrimesCover = 257 * 257;

// n odd and without a factor in the table.
bool isPrimeAfterSieve(u64 n)
{
    if (n < smallPrimesCover)
        return n > 1;
    const Montgomery form(n);
    const u64 one = form.unit();
    const u64 minusOne = n - one;
    const int twos = std::countr_zero(n - 1);
    const u64 odd = (n - 1) >> twos;
    // Jim Sinclair's seven bases: no composite below 2^64 passes all of them.
    for (u64 base : {2ULL, 325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
        // A base may exceed n, and one that is a multiple of n says nothing about it.
        base %= n;
        if (base == 0)
            continue;
        u64 x = form.pow(form.toForm(base), odd);
        if (x == one || x == minusOne)
            continue;
        bool witness = true;
        // For a prime n the squares must reach minusOne here, so missing it proves n composite.
        for (int i = 1; i < twos && witness; ++i) {
            x = form.mul(x, x);
            witness = x != minusOne;
        }
        if (witness)
            return false;
    }
    return true;
}

// A proper factor of the odd composite n.
u64 findFactor(u64 n)
{
    const Montgomery form(n);
    constexpr u64 batch = 128;
    for (u64 c = 1;; ++c) {
        const auto step = [&](u64 v) {
            const u64 square = form.mul(v, v);
            // Adds c modulo n; comparing with n - c first keeps square + c from overflowing when n
            // is near 2^64.
            return square >= n - c ? square - (n - c) : square + c;
        };
        const auto distance = [](u64 a, u64 b) { return a > b ? a - b : b - a; };
        u64 y = 2;
        u64 x = y;
        u64 saved = y;
        u64 product = form.unit();
        u64 g = 1;
        // x stays put while y first runs r steps uncompared and then up to r compared ones; r
        // doubles until the cycle modulo some factor fits.
        for (u64 r = 1; g == 1; r <<= 1) {
            x = y;
            for (u64 i = 0; i < r; ++i)
                y = step(y);
            for (u64 k = 0; k < r && g == 1; k += batch) {
                saved = y;
                const u64 steps = std::min(batch, r - k);
                for (u64 i = 0; i < steps; ++i) {
                    y = step(y);
                    // A factor shared by n and one distance stays in the product, so one gcd
                    // serves up to 128 steps.
                    product = form.mul(product, distance(x, y));
                }
                g = std::gcd(product, n);
            }
        }
        if (g == n) {
            // The batch overshot: retrace it one step at a time.
            do {
                saved = step(saved);
                // Equal values give gcd(0, n) = n, which also ends the loop.
                g = std::gcd(distance(x, saved), n);
            } while (g == 1);
        }
        if (g != n)
            return g;
        // The cycle closed without a factor: another polynomial.
    }
}

// n odd and without a factor in the table.
void factorInto(u64 n, std::vector<u64>& factors)
{
    if (n == 1)
        return;
    if (isPrimeAfterSieve(n)) {
        factors.push_back(n);
        return;
    }
    // The factor is proper, so both parts are smaller and the recursion ends.
    const u64 factor = findFactor(n);
    factorInto(factor, factors);
    factorInto(n / factor, factors);
}

} // namespace

bool isPrime(u64 n)
{
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    for (u64 prime : smallPrimes) {
        if (n % prime == 0)
            return n == prime;
    }
    return isPrimeAfterSieve(n);
}

std::vector<u64> primeFactors(u64 n)
{
    std::vector<u64> factors;
    if (n < 2)
        return factors;
    factors.reserve(std::size_t(std::bit_width(n))); // no more than there are bits
    const int twos = std::countr_zero(n);
    factors.insert(factors.end(), std::size_t(twos), 2);
    n >>= twos;
    for (u64 prime : smallPrimes) {
        // What is left is then 1 or a prime: 12 loses its twos, 9 > 3 stops the loop, and
        // factorInto adds the 3.
        if (prime * prime > n)
            break;
        while (n % prime == 0) {
            factors.push_back(prime);
            n /= prime;
        }
    }
    if (n > 1)
        factorInto(n, factors);
    std::sort(factors.begin(), factors.end());
    return factors;
}

std::vector<u64> divisors(u64 n)
{
    if (n == 0)
        return {};
    const std::vector<u64> factors = primeFactors(n);
    // The product of each exponent plus one: 2, 2, 3 for 12 gives 3 * 2 = 6.
    std::size_t count = 1;
    for (std::size_t i = 0, run = 1; i < factors.size(); ++i, ++run) {
        if (i + 1 == factors.size() || factors[i + 1] != factors[i]) {
            count *= run + 1;
            run = 0;
        }
    }
    std::vector<u64> found;
    found.reserve(count);
    found.push_back(1);
    for (std::size_t i = 0; i < factors.size();) {
        const u64 prime = factors[i];
        std::size_t exponent = 0;
        while (i < factors.size() && factors[i] == prime) {
            ++exponent;
            ++i;
        }
        // Fixed before the loop, so that a power multiplies only divisors without this prime: for
        // 12, {1} becomes {1, 2, 4}, then 3, 6, 12 are added.
        const std::size_t existing = found.size();
        u64 power = 1;
        for (std::size_t e = 0; e < exponent; ++e) {
            power *= prime;
            for (std::size_t d = 0; d < existing; ++d)
                found.push_back(found[d] * power);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace Factoring
