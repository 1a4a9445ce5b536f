/*
 * Checks the Factoring functions in two ways: against a short table of fixed results, and against
 * the output of the external factor program over a large generated set. The second test collects
 * all its numbers in one list, feeds them to a single process and reads the answers back by line,
 * so the position in the list is what ties an answer to its number. Primes for that list are
 * picked with Factoring::isPrime itself, but the expected factors come from the other program
 * alone. Expected divisors are built up from those factors by divisorsFrom().
 */
#include "factoring.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <random>
#include <set>
#include <vector>

using Numbers = std::vector<std::uint64_t>;

// Lets the test tables carry the vector in a QVariant. The macro specializes a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Numbers)

namespace
{

// The first prime from n on (n below the largest 64-bit prime).
std::uint64_t primeFrom(std::uint64_t n)
{
    while (!Factoring::isPrime(n))
        ++n;
    return n;
}

// Every divisor, as the products of all sub-multisets of the prime factors, ascending.
Numbers divisorsFrom(const Numbers& primes)
{
    // Starts from 1, the empty product, so an empty list gives {1}. For 2, 2, 3 the set grows {1},
    // {1, 2}, {1, 2, 4}, {1, 2, 3, 4, 6, 12}; the set drops the products that repeat.
    std::set<std::uint64_t> divisors{1};
    for (const std::uint64_t p : primes) {
        // Walks a copy because d * p sorts after d: a loop over the growing set would meet its own
        // new products and multiply them by p again.
        const std::set<std::uint64_t> before = divisors;
        for (const std::uint64_t d : before)
            divisors.insert(d * p);
    }
    return Numbers(divisors.begin(), divisors.end());
}

} // namespace

class TestFactoring : public QObject
{
    Q_OBJECT

private slots:
    void smallNumbers_data();
    void smallNumbers();
    void agreesWithGnuFactor();
};

void TestFactoring::smallNumbers_data()
{
    QTest::addColumn<std::uint64_t>("n");
    QTest::addColumn<Numbers>("factors");
    QTest::addColumn<Numbers>("divisors");

    // Zero is expected to give empty lists for both, unlike 1, which has no prime factors but one
    // divisor.
    QTest::newRow("0") << std::uint64_t(0) << Numbers{} << Numbers{};
    QTest::newRow("1") << std::uint64_t(1) << Numbers{} << Numbers{1};
    QTest::newRow("2") << std::uint64_t(2) << Numbers{2} << Numbers{1, 2};
    QTest::newRow("12") << std::uint64_t(12) << Numbers{2, 2, 3} << Numbers{1, 2, 3, 4, 6, 12};
    QTest::newRow("251^2, the table's last prime squared")
        << std::uint64_t(63001) << Numbers{251, 251} << Numbers{1, 251, 63001};
    QTest::newRow("257^2, just past the table")
        << std::uint64_t(66049) << Numbers{257, 257} << Numbers{1, 257, 66049};
    // Seven different primes make 2^7 = 128 divisors, so they are computed here instead of written
    // out.
    QTest::newRow("2^64 - 1") << ~std::uint64_t(0) << Numbers{3, 5, 17, 257, 641, 65537, 6700417}
                              << divisorsFrom({3, 5, 17, 257, 641, 65537, 6700417});
}

void TestFactoring::smallNumbers()
{
    QFETCH(std::uint64_t, n);
    QFETCH(Numbers, factors);
    QFETCH(Numbers, divisors);

    QCOMPARE(Factoring::primeFactors(n), factors);
    QCOMPARE(Factoring::divisors(n), divisors);
    // A prime is its own single factor. 251^2 has two entries and 0 and 1 have none, so these
    // count as not prime.
    QCOMPARE(Factoring::isPrime(n), factors.size() == 1);
}

// The prime factors, primality and divisors of tens of thousands of numbers, as GNU factor
// finds them: random ones of every size, and the families where factoring goes wrong first.
void TestFactoring::agreesWithGnuFactor()
{
    const QString factor = QStandardPaths::findExecutable(QStringLiteral("factor"));
    if (factor.isEmpty())
        QSKIP("GNU coreutils' factor is not installed");

    // The fixed seed makes a failure repeatable. Each call to random() moves the sequence on, so
    // an added call changes the numbers drawn after it.
    std::mt19937_64 random(20261216);
    Numbers numbers;
    // Uniform over 64 bits, and uniform in bit width so that small numbers come too.
    for (int i = 0; i < 20000; ++i)
        numbers.push_back(random());
    for (int i = 0; i < 10000; ++i)
        numbers.push_back(random() >> (random() % 63));

    const std::uint64_t top = ~std::uint64_t(0);
    numbers.insert(numbers.end(), {top, top - 58 /* the largest prime */, std::uint64_t(1) << 63,
                                   (std::uint64_t(1) << 63) - 25, 4294967291ULL, 4294967296ULL,
                                   4294967291ULL * 4294967291ULL, 4294967279ULL * 4294967291ULL});
    for (int i = 0; i < 300; ++i) {
        // Primes of every size; their squares below 2^64; semiprimes of two primes near 2^31.5.
        numbers.push_back(primeFrom(random() >> (random() % 62 + 1)));
        // Setting bit 31 starts the search at 2^31 or above, so the square has at least 63 bits.
        const std::uint64_t p = primeFrom((random() >> 32) | (std::uint64_t(1) << 31));
        numbers.push_back(p * p);
        // Starts between 2937000500 and 3037000499 give two factors of nearly equal size, with no
        // small factor to find early.
        const std::uint64_t q = primeFrom(3037000499ULL - (random() % 100000000));
        const std::uint64_t r = primeFrom(3037000499ULL - (random() % 100000000));
        numbers.push_back(q * r);
    }
    // Carmichael numbers: the small ones, and Chernick's (6k+1)(12k+1)(18k+1) where all three
    // factors are prime.
    numbers.insert(numbers.end(),
                   {561,    1105,   1729,   2465,   2821,   6601,   8911,   10585,  15841,
                    29341,  41041,  46657,  52633,  62745,  63973,  75361,  101101, 115921,
                    126217, 162401, 172081, 188461, 252601, 278545, 294409, 314821, 334153,
                    340561, 399001, 410041, 449065, 488881, 512461});
    // All three factors are at most 18k + 1, so its cube bounds the product. k = 1 gives 7 * 13 *
    // 19 = 1729, which is also in the list above; duplicates do no harm.
    for (std::uint64_t k = 1; (18 * k + 1) < 2642245; ++k) { // the product stays below 2^64
        if (Factoring::isPrime(6 * k + 1) && Factoring::isPrime(12 * k + 1) &&
            Factoring::isPrime(18 * k + 1))
            numbers.push_back((6 * k + 1) * (12 * k + 1) * (18 * k + 1));
    }
    // Strong pseudoprimes to base 2, and the smallest to all prime bases up to 3, 5, ..., 37.
    numbers.insert(numbers.end(), {2047,
                                   3277,
                                   4033,
                                   4681,
                                   8321,
                                   15841,
                                   29341,
                                   42799,
                                   49141,
                                   52633,
                                   65281,
                                   74665,
                                   80581,
                                   85489,
                                   88357,
                                   90751,
                                   1373653,
                                   25326001,
                                   3215031751ULL,
                                   2152302898747ULL,
                                   3474749660383ULL,
                                   341550071728321ULL,
                                   3825123056546413051ULL});

    QByteArray input;
    for (const std::uint64_t n : numbers)
        input += QByteArray::number(qulonglong(n)) + '\n';
    QProcess process;
    process.start(factor, {});
    QVERIFY(process.waitForStarted());
    process.write(input);
    // End of input lets factor finish; with the channel open it would wait for more numbers until
    // the timeout below.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    // The newline after the last answer leaves an empty piece at the end of the split, so n
    // answers make at least n + 1 pieces. This also keeps the index below in range.
    QVERIFY(lines.size() > qsizetype(numbers.size()));

    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::uint64_t n = numbers[i];
        // "n: p1 p2 ...", each prime as often as it divides n.
        const QList<QByteArray> fields = lines[qsizetype(i)].split(' ');
        // Confirms that answer and number are still in step before the factors are compared.
        QCOMPARE(fields.first(), QByteArray::number(qulonglong(n)) + ':');
        Numbers expected;
        for (qsizetype f = 1; f < fields.size(); ++f)
            expected.push_back(fields[f].toULongLong());

        const Numbers found = Factoring::primeFactors(n);
        if (found != expected || Factoring::isPrime(n) != (expected.size() == 1))
            QFAIL(qPrintable(QStringLiteral("%1: GNU factor gives %2")
                                 .arg(n)
                                 .arg(QString::fromLatin1(lines[qsizetype(i)]))));
        // Zero is left out because divisorsFrom() turns its empty factor list into {1}, while the
        // table above expects no divisors.
        if (n != 0 && Factoring::divisors(n) != divisorsFrom(expected))
            QFAIL(qPrintable(QStringLiteral("divisors of %1").arg(n)));
    }
    qInfo("%zu numbers compared with GNU factor", numbers.size());
}

QTEST_APPLESS_MAIN(TestFactoring)
#include "tst_factoring.moc"
