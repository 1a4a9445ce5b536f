/*
 * Tests the divisor search by comparing it with slow, plain reference loops and with fixed tables
 * of expected results. Candidate lists are checked first, then the yes-or-no check on two ranges,
 * then the pool that draws qualifying first numbers at random, with and without a shared memory of
 * ranges already looked at. Random engines get fixed seeds, so pools with equal contents can be
 * compared draw by draw. Whether a pool had to look at its range is observed from outside, by
 * counting how often it asks its monitor whether to stop.
 */
#include "divisorsearch.h"

#include <QScopeGuard>
#include <QtTest>

#include <boost/random/mersenne_twister.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <vector>

using namespace DivisorSearch;

namespace
{

using Values = std::vector<qint64>;

constexpr qint64 int64Min = std::numeric_limits<qint64>::min();
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

// A search that tries every candidate up to `limit` one by one, and factors beyond.
Tuning trialLimit(std::optional<quint64> limit)
{
    Tuning tuning;
    tuning.trialLimit = limit;
    return tuning;
}

// The ranges check of the settings form, examined number by number.
bool exhaustiveHasDivisors(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax)
{
    // An inverted first range, such as 10..9, runs no step here and so gives false.
    for (qint64 n = firstMax; n >= firstMin; --n) {
        if (n < 0)
            continue;
        // Divisors count only up to the root of n or lastMax, whichever is smaller. Unlike in the
        // candidate lists, the one past is not tried: 36 with 5..5 gives false here, although its
        // candidate list is {6}.
        const qint64 bound = std::min(rootBound(n), lastMax);
        for (qint64 j = lastMin; j <= bound; ++j) {
            // The test for zero must come first, since n % 0 is undefined. Excluding n itself
            // matters for n = 1, whose only positive divisor is 1.
            if (j != 0 && n % j == 0 && j != n)
                return true;
        }
    }
    return false;
}

Values qualifyingNumbers(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax)
{
    Values numbers;
    // Negative numbers have no candidates, so the walk can start at 0.
    for (qint64 n = std::max<qint64>(firstMin, 0); n <= firstMax; ++n) {
        if (!trialCandidates(n, lastMin, lastMax).isEmpty())
            numbers.push_back(n);
    }
    return numbers;
}

// The columns of a table of first and second ranges.
void addRangeColumns()
{
    // The order of the columns is the order in which rows must stream their values. Callers add
    // these four first and their own columns after them. Row values must match the column type,
    // hence the LL suffixes in the tables.
    QTest::addColumn<qint64>("firstMin");
    QTest::addColumn<qint64>("firstMax");
    QTest::addColumn<qint64>("lastMin");
    QTest::addColumn<qint64>("lastMax");
}

} // namespace

// Makes the vector known to Qt's meta-type system, which carries the "expected" column from the
// table to QFETCH. It specializes a template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Values)

class TestDivisorSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except those ending in _data. Such a slot fills
    // the table for the test of the same name, which then runs once per row, so the two names must
    // stay in step.
    void candidateLists_data();
    void candidateLists();
    void fastSearchFindsWhatTrialDivisionFinds();
    void hasDivisors_data();
    void hasDivisors();
    void hasDivisorsAgreesWithExhaustiveSearch();
    void poolDrawsEveryQualifyingNumberAlike_data();
    void poolDrawsEveryQualifyingNumberAlike();
    void rememberedRangesDrawAlikeWithoutLooking_data();
    void rememberedRangesDrawAlikeWithoutLooking();
    void memoryKeepsWhatItsLimitsAllow_data();
    void memoryKeepsWhatItsLimitsAllow();
    void rememberedMembersTellWhichNumbersQualify_data();
    void rememberedMembersTellWhichNumbersQualify();
    void drawsUseFewRandomNumbersWhereFewNumbersQualify();
};

void TestDivisorSearch::candidateLists_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("lastMin");
    QTest::addColumn<qint64>("lastMax");
    QTest::addColumn<Values>("expected");

    // The lists follow a walk from lastMin to one past the smaller of the root and lastMax. Each
    // divisor is followed by its partner if that is larger, and nothing is listed twice. For 12
    // the root is 3, so 2, 3 and 4 are tried: 2 brings 6, 3 brings 4, and 4 is already there.
    QTest::newRow("12, 2..6") << 12LL << 2LL << 6LL << Values{2, 6, 3, 4};
    QTest::newRow("60, 2..5: one past, partners above")
        << 60LL << 2LL << 5LL << Values{2, 30, 3, 20, 4, 15, 5, 12, 6, 10};
    QTest::newRow("100, 2..20") << 100LL << 2LL << 20LL << Values{2, 50, 4, 25, 5, 20, 10};
    QTest::newRow("7, 1..1") << 7LL << 1LL << 1LL << Values{1, 7};
    QTest::newRow("1, 1..1") << 1LL << 1LL << 1LL << Values{1};
    QTest::newRow("prime") << 13LL << 2LL << 10LL << Values{};
    // With negative divisors the larger partner is the one closer to zero: -10 brings -6, while -5
    // does not bring -12. The -1 at the end is the one past -2.
    QTest::newRow("60, -10..-2") << 60LL << -10LL << -2LL << Values{-10, -6, -5, -4, -3, -2, -1};
    QTest::newRow("60, -100..-50: negative partner") << 60LL << -100LL << -50LL << Values{-60, -1};
    QTest::newRow("zero skipped") << 60LL << -2LL << 2LL << Values{-2, -1, 1, 60, 2, 30, 3, 20};
    // The walk tries 5 and 6. 5 does not divide 36, and 6 is its own partner, so it is listed
    // once.
    QTest::newRow("36, 5..5: only the one past") << 36LL << 5LL << 5LL << Values{6};
    QTest::newRow("negative first number") << -12LL << -12LL << 12LL << Values{};
    // The root of 0 is 0, so the walk ends at 1, not at 6. Every nonzero number divides 0, and the
    // partner would be 0, which is not listed.
    QTest::newRow("0: every nonzero up to one past") << 0LL << -2LL << 5LL << Values{-2, -1, 1};
    QTest::newRow("0, 0..0: the one past") << 0LL << 0LL << 0LL << Values{1};
    QTest::newRow("0, -3..-2") << 0LL << -3LL << -2LL << Values{-3, -2, -1};
    QTest::newRow("10^18 near its root")
        << 1000000000000000000LL << 999999999LL << 1000000001LL << Values{1000000000};
    // -7 and -1 stand alone because their partners are smaller still. 1 and 7 bring theirs, up to
    // the number itself, so nothing may overflow at the top of the type.
    QTest::newRow("largest 64-bit, -10..10")
        << int64Max << -10LL << 10LL << Values{-7, -1, 1, int64Max, 7, int64Max / 7};
    // The root is 1000, so the walk would end at 1001, before it reaches 1002.
    QTest::newRow("second minimum above the root") << 1000000LL << 1002LL << 5000LL << Values{};
}

void TestDivisorSearch::candidateLists()
{
    QFETCH(qint64, n);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(Values, expected);

    // Comparing vectors checks the order too, so the faster search has to list the candidates in
    // the same order as the plain walk.
    QCOMPARE(trialCandidates(n, lastMin, lastMax).toVector(), expected);
    // Chosen by the size of n, always factoring, always trying every candidate.
    const std::optional<quint64> limits[] = {std::nullopt, 0, std::numeric_limits<quint64>::max()};
    for (std::optional<quint64> limit : limits) {
        const DivisorList found = findCandidates(n, lastMin, lastMax, nullptr, trialLimit(limit));
        QCOMPARE(found.toVector(), expected);
        // The list reports its size separately from the vector it builds, so both are checked.
        QCOMPARE(found.size(), quint64(expected.size()));
    }
}

void TestDivisorSearch::fastSearchFindsWhatTrialDivisionFinds()
{
    // The fixed seed repeats the same cases on every run with the same standard library. Another
    // library may map the engine's output to other numbers.
    std::mt19937_64 random(20240611);
    const auto draw = [&random](qint64 low, qint64 high) {
        return std::uniform_int_distribution<qint64>(low, high)(random);
    };
    for (int i = 0; i < 12000; ++i) {
        // Small, 40-bit and 62-bit first numbers against second ranges that are positive,
        // negative, or around zero, mostly longer than what is tried one by one.
        const qint64 n = i % 3 == 0   ? draw(0, 100000)
                         : i % 3 == 1 ? draw(0, qint64(1) << 40)
                                      : draw(qint64(1) << 40, qint64(1) << 62);
        qint64 lastMin = 0;
        qint64 lastMax = 0;
        // The size of n follows i % 3 and the kind of second range i % 4. As 3 and 4 share no
        // factor, the 12 combinations each come up 1000 times in 12000 rounds.
        switch (i % 4) {
        case 0:
            lastMin = draw(-50, 50);
            lastMax = lastMin + draw(0, 100);
            break;
        case 1:
            lastMin = draw(1, 3000);
            lastMax = lastMin + draw(0, 20000);
            break;
        case 2:
            lastMin = draw(-20000, -1);
            // Drawing from lastMin upwards keeps the range from being inverted.
            lastMax = draw(lastMin, -1);
            break;
        default:
            lastMin = draw(-10000, 0);
            lastMax = draw(0, 10000);
            break;
        }
        const Values plain = trialCandidates(n, lastMin, lastMax).toVector();
        // By factoring, and by trying the candidates one by one.
        for (quint64 limit : {quint64(0), std::numeric_limits<quint64>::max()}) {
            const Values fast =
                findCandidates(n, lastMin, lastMax, nullptr, trialLimit(limit)).toVector();
            // Compared by hand so that a failure names the drawn inputs, without which a random
            // case could not be repeated alone.
            if (fast != plain) {
                QFAIL(qPrintable(QStringLiteral("n %1, second range %2..%3, limit %4: %5 "
                                                "candidates, not %6")
                                     .arg(n)
                                     .arg(lastMin)
                                     .arg(lastMax)
                                     .arg(limit)
                                     .arg(fast.size())
                                     .arg(plain.size())));
            }
        }
    }
}

void TestDivisorSearch::hasDivisors_data()
{
    addRangeColumns();
    QTest::addColumn<bool>("expected");

    QTest::newRow("12, 2..6") << 12LL << 12LL << 2LL << 6LL << true;
    QTest::newRow("7, 1..1") << 7LL << 7LL << 1LL << 1LL << true;
    QTest::newRow("1, 1..1: not its own divisor") << 1LL << 1LL << 1LL << 1LL << false;
    QTest::newRow("prime") << 13LL << 13LL << 2LL << 10LL << false;
    QTest::newRow("60, -10..-2") << 60LL << 60LL << -10LL << -2LL << true;
    QTest::newRow("inverted first range") << 10LL << 9LL << 2LL << 100LL << false;
    QTest::newRow("negative first range") << -100LL << -1LL << -10LL << 10LL << false;
    QTest::newRow("0, negative divisor") << 0LL << 0LL << -5LL << -1LL << true;
    // The root of 0 is 0, so only the divisor 0 is in reach, and it is skipped. The candidate
    // lists differ here, as they go one further and find 1.
    QTest::newRow("0, zero is no divisor") << 0LL << 0LL << 0LL << 5LL << false;
    QTest::newRow("1 qualifies every number from 2")
        << 2LL << int64Max << int64Min << int64Max << true;
    QTest::newRow("large prime") << 999999999999999989LL << 999999999999999989LL << 2LL
                                 << 1000000000LL << false;
    QTest::newRow("large prime, by 1")
        << 999999999999999989LL << 999999999999999989LL << 1LL << 1LL << true;
    QTest::newRow("whole 64-bit range, one number qualifies")
        << 0LL << int64Max << 3037000499LL << int64Max << true;
    // 1000000000 counts only for numbers whose root reaches it, and the first of these is its
    // square, 10^18, the very end of the range.
    QTest::newRow("only the top qualifies")
        << 1LL << 1000000000000000000LL << 1000000000LL << 1000000000LL << true;
    QTest::newRow("second minimum above every root")
        << 1LL << 999999999999999000LL << 1000000000LL << 1000000000LL << false;
    // The roots in this window are all 1000000, one short of the smallest divisor allowed.
    QTest::newRow("narrow window, divisor above its root")
        << 1000000000000LL << 1000000000010LL << 1000001LL << 2000000LL << false;
    // 999999 * 1000001 = 999999999999 lies in the window and has the root 999999, so the divisor
    // just counts.
    QTest::newRow("narrow window, divisor at the root")
        << 999999999990LL << 1000000000000LL << 999999LL << 999999LL << true;
    // A divisor cannot be larger in size than a positive number it divides, so -1001 and below
    // divide nothing in 1..1000. The minimum also checks the most negative 64-bit value, which has
    // no positive counterpart.
    QTest::newRow("negative divisors far above the window")
        << 1LL << 1000LL << int64Min << -1001LL << false;
}

void TestDivisorSearch::hasDivisors()
{
    QFETCH(qint64, firstMin);
    QFETCH(qint64, firstMax);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(bool, expected);

    QCOMPARE(anyFirstNumberHasDivisor(firstMin, firstMax, lastMin, lastMax), expected);
}

void TestDivisorSearch::hasDivisorsAgreesWithExhaustiveSearch()
{
    std::mt19937_64 random(99);
    const auto draw = [&random](qint64 low, qint64 high) {
        return std::uniform_int_distribution<qint64>(low, high)(random);
    };
    for (int i = 0; i < 20000; ++i) {
        qint64 firstMin = draw(-20, 3000);
        // The draw from -2 makes some ranges inverted, here and for the second range. Both
        // searches must then find nothing.
        qint64 firstMax = firstMin + draw(-2, 60);
        qint64 lastMin = draw(-80, 80);
        qint64 lastMax = lastMin + draw(-2, 80);
        // Every third case has roots of up to about 1000 and divisors of up to 1150, so the
        // divisors fall on both sides of the root, where an error of one would show.
        if (i % 3 == 0) {
            // Divisors near the roots of the first numbers.
            firstMin = draw(0, 1000000);
            firstMax = firstMin + draw(0, 30);
            lastMin = draw(1, 1100);
            lastMax = lastMin + draw(0, 50);
        }
        const bool expected = exhaustiveHasDivisors(firstMin, firstMax, lastMin, lastMax);
        if (anyFirstNumberHasDivisor(firstMin, firstMax, lastMin, lastMax) != expected) {
            QFAIL(qPrintable(QStringLiteral("first %1..%2, second %3..%4 should give %5")
                                 .arg(firstMin)
                                 .arg(firstMax)
                                 .arg(lastMin)
                                 .arg(lastMax)
                                 .arg(expected)));
        }
    }
}

void TestDivisorSearch::poolDrawsEveryQualifyingNumberAlike_data()
{
    addRangeColumns();
    QTest::addColumn<int>("checkpoints"); // kept on a walk before thinning; 0 for the default

    // Wide first ranges with few qualifying numbers, where the pool walks the divisors, and a
    // narrow one with many possible divisors, where it tries the numbers. Walks reach
    // thousands of blocks only at ranges too costly to draw from here, so a low limit makes
    // short ones thin their checkpoints.
    QTest::newRow("divisors near the top root") << 1LL << 1000000LL << 990LL << 1000LL << 0;
    QTest::newRow("divisors near the top root, thinned")
        << 1LL << 1000000LL << 990LL << 1000LL << 2;
    // 0 qualifies, and so do one and two times each of the 102 sizes 119899..120000, the one past
    // included. Three times is beyond 300000. That makes 205 numbers.
    QTest::newRow("large negative divisors, 0") << -5LL << 300000LL << -120000LL << -119900LL << 0;
    QTest::newRow("near the root, few") << 1000LL << 1400LL << 31LL << 40LL << 0;
    QTest::newRow("near the root, few, thinned") << 1000LL << 1400LL << 31LL << 40LL << 1;
    // A number can be reached by several divisors: 10800 is 90 * 120 and also 100 * 108. It must
    // still be drawn no more often than a number with a single pair.
    QTest::newRow("divisors below every root, many pairs each")
        << 10000LL << 20000LL << 90LL << 100LL << 0;
    QTest::newRow("narrow, many divisors")
        << 1000000000000LL << 1000000000100LL << 2000LL << 100000LL << 0;
}

void TestDivisorSearch::poolDrawsEveryQualifyingNumberAlike()
{
    QFETCH(qint64, firstMin);
    QFETCH(qint64, firstMax);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(int, checkpoints);

    const Values qualifying = qualifyingNumbers(firstMin, firstMax, lastMin, lastMax);
    // With no qualifying number the loop below would draw nothing and the test would check
    // nothing.
    QVERIFY(!qualifying.empty());
    Tuning tuning;
    if (checkpoints > 0)
        tuning.checkpointLimit = std::size_t(checkpoints);
    FirstNumberPool pool(firstMin, firstMax, lastMin, lastMax, nullptr, tuning);
    boost::random::mt19937 engine(5);
    constexpr int perNumber = 200;
    std::map<qint64, int> seen;
    // Each qualifying number is expected 200 times, so the number of draws grows with the list.
    for (std::size_t i = 0; i < qualifying.size() * perNumber; ++i)
        ++seen[pool.draw(engine, nullptr)];

    double chiSquare = 0;
    for (qint64 n : qualifying) {
        const auto it = seen.find(n);
        QVERIFY2(it != seen.end(), qPrintable(QStringLiteral("never drew %1").arg(n)));
        // The squared distance from the expected count, divided by that count: a number drawn 220
        // times adds 20 * 20 / 200 = 2.
        chiSquare += double(it->second - perNumber) * (it->second - perNumber) / perNumber;
    }
    // Every qualifying number was seen, so equal sizes mean that no other number was drawn.
    QCOMPARE(seen.size(), qualifying.size());
    // Equal chances: the statistic stays within six standard deviations of its mean.
    const double freedom = double(qualifying.size() - 1);
    // With k degrees of freedom the statistic has mean k and variance 2k. The extra 10 leaves room
    // for short lists, where the distribution is skewed.
    QVERIFY2(
        chiSquare < freedom + 6 * std::sqrt(2 * freedom) + 10,
        qPrintable(
            QStringLiteral("chi-square %1 for %2 numbers").arg(chiSquare).arg(qualifying.size())));
}

namespace
{

// Counts how often a search reports its progress, which it does only while it looks at a
// range; asks to stop when told to.
class CountingMonitor : public Monitor
{
public:
    explicit CountingMonitor(bool stop = false) : stop(stop) {}
    bool stopRequested(double) override
    {
        ++asked;
        return stop;
    }
    int asked = 0;

private:
    bool stop;
};

// Starts from the same seed at each call, so two pools that hold the same numbers in the same form
// give the same 40 draws. The monitor may be null.
Values drawsOf(FirstNumberPool& pool, Monitor* monitor)
{
    boost::random::mt19937 engine(11);
    Values drawn;
    for (int i = 0; i < 40; ++i)
        drawn.push_back(pool.draw(engine, monitor));
    return drawn;
}

} // namespace

void TestDivisorSearch::rememberedRangesDrawAlikeWithoutLooking_data()
{
    addRangeColumns();
    // Walking the divisors takes too few steps here to report progress.
    QTest::addColumn<bool>("reportsProgress");

    QTest::newRow("numbers tried one by one")
        << 1000000000000LL << 1000000002000LL << 2000LL << 1000000LL << true;
    QTest::newRow("divisors walked") << 1LL << 10000000000LL << 10000LL << 100000LL << false;
}

void TestDivisorSearch::rememberedRangesDrawAlikeWithoutLooking()
{
    QFETCH(qint64, firstMin);
    QFETCH(qint64, firstMax);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(bool, reportsProgress);

    PoolMemory memory;
    // A search cut short is not remembered.
    CountingMonitor stopping(true);
    FirstNumberPool cut(firstMin, firstMax, lastMin, lastMax, &memory);
    boost::random::mt19937 engine(1);
    // The drawn value is ignored. What matters is that the stopped look leaves nothing in the
    // memory, which the next pool shows by having to report progress again.
    cut.draw(engine, &stopping);
    QCOMPARE(stopping.asked > 0, reportsProgress);

    CountingMonitor looking;
    FirstNumberPool pool(firstMin, firstMax, lastMin, lastMax, &memory);
    const Values drawn = drawsOf(pool, &looking);
    QCOMPARE(looking.asked > 0, reportsProgress);

    // Another second range is looked at; then the first comes back as it was found.
    CountingMonitor other;
    // One more divisor makes it a different range for the memory, which must not answer it with
    // what it holds for the first.
    FirstNumberPool wider(firstMin, firstMax, lastMin, lastMax + 1, &memory);
    drawsOf(wider, &other);
    QCOMPARE(other.asked > 0, reportsProgress);

    CountingMonitor again;
    FirstNumberPool same(firstMin, firstMax, lastMin, lastMax, &memory);
    // Constructing a pool does not prepare it, even when its range is remembered. The draws that
    // follow take the range from the memory, without asking the monitor once.
    QVERIFY(!same.isPrepared());
    QCOMPARE(drawsOf(same, &again), drawn);
    QCOMPARE(again.asked, 0);
    // A pool without a memory has to draw the same numbers, so remembering changes the cost and
    // not the result.
    FirstNumberPool unremembered(firstMin, firstMax, lastMin, lastMax);
    QCOMPARE(drawsOf(unremembered, nullptr), drawn);
}

void TestDivisorSearch::memoryKeepsWhatItsLimitsAllow_data()
{
    QTest::addColumn<int>("ranges");
    QTest::addColumn<quint64>("bytes");
    // Whether the first of four ranges looked at is still remembered.
    QTest::addColumn<bool>("kept");

    // Taken from size_t, as the limit is converted to that type later, but held as quint64 to
    // match the column.
    const quint64 unlimited = std::numeric_limits<std::size_t>::max();
    QTest::newRow("the last two") << 2 << unlimited << false;
    QTest::newRow("the last four") << 4 << unlimited << true;
    QTest::newRow("the last four within too few bytes for two") << 4 << quint64(1) << false;
}

void TestDivisorSearch::memoryKeepsWhatItsLimitsAllow()
{
    QFETCH(int, ranges);
    QFETCH(quint64, bytes);
    QFETCH(bool, kept);

    PoolMemory memory({std::size_t(ranges), std::size_t(bytes)});
    // Ranges whose numbers are tried one by one, which reports progress.
    const auto look = [&memory](qint64 lastMax) {
        // A new monitor and pool for each look, so progress can only be missing because the shared
        // memory had the answer.
        CountingMonitor monitor;
        FirstNumberPool pool(1000000000000LL, 1000000002000LL, 2000, lastMax, &memory);
        drawsOf(pool, &monitor);
        return monitor.asked > 0;
    };
    // Four ranges that differ only in lastMax, each new to the memory, so each must be looked at.
    for (qint64 lastMax = 1000000; lastMax < 1000004; ++lastMax)
        QVERIFY(look(lastMax));
    // With room for two ranges, those ending at 1000002 and 1000003 are left and the first must be
    // looked at again. With room for four it is still there. Either way it is now the latest.
    QCOMPARE(!look(1000000), kept);
    // The latest is kept whatever its size.
    QVERIFY(!look(1000000));
}

void TestDivisorSearch::rememberedMembersTellWhichNumbersQualify_data()
{
    addRangeColumns();
    QTest::addColumn<bool>("told");

    QTest::newRow("numbers tried one by one")
        << 1000000000000LL << 1000000002000LL << 2000LL << 1000000LL << true;
    QTest::newRow("negative divisors")
        << 1000000000000LL << 1000000002000LL << -1000000LL << -2000LL << true;
    QTest::newRow("zero and below") << -3000LL << 0LL << -5LL << 5LL << true;
    // Without the qualifying numbers listed, only factoring tells.
    QTest::newRow("divisors walked") << 1LL << 10000000000LL << 10000LL << 100000LL << false;
}

void TestDivisorSearch::rememberedMembersTellWhichNumbersQualify()
{
    QFETCH(qint64, firstMin);
    QFETCH(qint64, firstMax);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(bool, told);

    PoolMemory memory;
    FirstNumberPool unseen(firstMin, firstMax, lastMin, lastMax, &memory);
    // Nothing has been looked at yet, so there is no answer, which is different from the answer
    // false.
    QCOMPARE(unseen.rememberedQualifies(firstMin), std::nullopt);
    // The draws are made only to fill the memory. The pool asked below is another one that shares
    // it.
    drawsOf(unseen, nullptr);

    FirstNumberPool pool(firstMin, firstMax, lastMin, lastMax, &memory);
    // The rows whose numbers are told are covered whole. The walked range is far too long for
    // that, so only its first 3001 numbers are asked.
    const qint64 last = std::min(firstMax, firstMin + 3000);
    for (qint64 n = firstMin; n <= last; ++n) {
        const std::optional<bool> qualifies = pool.rememberedQualifies(n);
        QCOMPARE(qualifies.has_value(), told);
        // An empty candidate list means that n does not qualify, so the two values being equal is
        // the error.
        if (qualifies && *qualifies == findCandidates(n, lastMin, lastMax).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is told wrongly").arg(n)));
    }
    // Asking about numbers reads the memory only and leaves the pool itself unprepared.
    QVERIFY(!pool.isPrepared());
}

void TestDivisorSearch::drawsUseFewRandomNumbersWhereFewNumbersQualify()
{
    // Of the million negative divisors, only the largest, -m, brings in a first number: m itself.
    // A draw lands on pairs that bring in none about as often as on those that do, so it takes
    // a few tries, not a million.
    const qint64 m = 999999999959163721LL;
    // The first numbers start at m and end far below twice the smallest divisor size. A divisor
    // smaller in size than m would need a multiple in between, and there is none.
    FirstNumberPool pool(m, 999999999999998757LL, -m, -m + 1000000, nullptr);
    boost::random::mt19937 engine(3);
    for (int i = 0; i < 20; ++i) {
        // A copy of the engine from before the draw. Stepping it until it equals the used one
        // counts the random numbers the draw took.
        boost::random::mt19937 before = engine;
        QCOMPARE(pool.draw(engine, nullptr), m);
        int used = 0;
        // The limit ends the loop if the draw took more, leaving used at 201 so that the check
        // below fails.
        while (before != engine && used <= 200) {
            before();
            ++used;
        }
        QVERIFY2(used <= 200, "a draw took more than 200 random numbers");
    }
}

// Runs the tests without creating an application object. The .moc file has to be included because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(TestDivisorSearch)
#include "tst_divisorsearch.moc"
