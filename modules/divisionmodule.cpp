#include "divisionmodule.h"

#include "answercheck.h"
#include "modulesettings.h"
#include "processrandom.h"
#include "searchcost.h"
#include "searchprogress.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <boost/random/variate_generator.hpp>

#include <QApplication>

#include <algorithm>
#include <utility>

namespace
{

constexpr QLatin1String group("divisionmodule");

} // namespace

struct DivisionModule::FirstNumberGenerator {
    FirstNumberGenerator(qint64 low, qint64 high, quint32 seed)
        : engine(seed), distribution(low, high), draw(engine, distribution)
    {
    }

    boost::random::mt19937 engine;
    boost::random::uniform_int_distribution<qint64> distribution;
    boost::variate_generator<boost::random::mt19937&,
                             boost::random::uniform_int_distribution<qint64>>
        draw;
};

DivisionModule::DivisionModule(MainWindow* mainWindow, const DivisorSearch::Tuning& tuning,
                               DivisorSearch::PoolMemory::Limits memory)
    : ModuleBase(mainWindow), poolMemory(memory), tuning(tuning)
{
    {
        SettingsReader settings(group);
        roundingMode = settings.flag(QStringLiteral("roundingmode"), false);
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
        integersOnly = settings.flag(QStringLiteral("integersonly"), false);

        // Each mode also reads the other's ranges, key by key as that mode would, so that
        // a bound left unchanged after switching modes is one the store already holds.
        readIntegerRanges(settings);
        if (integersOnly) {
            readDecimalRanges(settings);
            // A store edited by hand must not leave the generator without a question to find.
            if (firstMaxInt < firstMinInt || lastMaxInt < lastMinInt ||
                !hasDivisors(firstMinInt, firstMaxInt, lastMinInt, lastMaxInt)) {
                firstMinInt = 2;
                firstMaxInt = 100;
                lastMinInt = 2;
                lastMaxInt = 100;
            }
        } else {
            settings.range(QStringLiteral("firstmin"), QStringLiteral("firstmax"), 2, 100, firstMin,
                           firstMax);
            settings.range(QStringLiteral("lastmin"), QStringLiteral("lastmax"), 2, 100, lastMin,
                           lastMax);
            if (lastMin == BigFixedPoint() && lastMax == BigFixedPoint()) {
                lastMin = BigFixedPoint(qint64(2));
                lastMax = BigFixedPoint(qint64(100));
            }
        }
        largestNumberFirst = settings.flag(QStringLiteral("largestNumberFirst"), false);
        decimalPlaces = settings.count(QStringLiteral("decimalplaces"), 0, 0, 100);
    }

    configFrame = std::make_unique<DivisionConfigFrame>();
    configFrame->setModule(this);
    if (integersOnly) {
        // Plain digits, as ticking the box writes them: the fields read no other digits than
        // 0 to 9, and Arabic or Persian locales would write their own.
        configFrame->setRanges(QString::number(firstMinInt), QString::number(firstMaxInt),
                               QString::number(lastMinInt), QString::number(lastMaxInt));
    } else {
        configFrame->setRanges(firstMin.toString(), firstMax.toString(), lastMin.toString(),
                               lastMax.toString());
    }
    configFrame->setLargestNumberFirst(largestNumberFirst);
    configFrame->setDecimalPlaces(decimalPlaces);
    configFrame->setRoundingMode(roundingMode);
    configFrame->setIntegersOnly(integersOnly);

    displayFrame = std::make_unique<QuestionDisplayForm>();

    if (integersOnly)
        resetGenFirst();
}

DivisionModule::~DivisionModule() = default;

QString DivisionModule::newQuestion()
{
    return integersOnly ? newIntegerQuestion() : newDecimalQuestion();
}

QString DivisionModule::newDecimalQuestion()
{
    if (lastMin == BigFixedPoint() && lastMax == BigFixedPoint())
        qFatal("ASSERT: \"a second range with more than 0\"");
    if (decimalPlaces < 0)
        qFatal("ASSERT: \"decimalPlaces >= 0\"");
    const BigFixedPoint zero;
    first = sources.number(firstMin, firstMax);
    // Nothing divides by zero: a range around 0 holds at least one other number, so this ends.
    do {
        second = sources.number(lastMin, lastMax);
    } while (second == zero);
    // A first number of 0 stays first, since it cannot be the divisor.
    if (largestNumberFirst && second > first && first != zero)
        std::swap(first, second);

    BigFixedPoint dividend = first;
    dividend.setDecimalPlaces(decimalPlaces + second.getDecimalPlaces() + first.getDecimalPlaces() +
                              1);
    result = dividend / second;
    result.setDecimalPlaces(decimalPlaces);

    const int width = std::max(first.getDecimalPlaces(), second.getDecimalPlaces());
    BigFixedPoint shownFirst = first;
    BigFixedPoint shownSecond = second;
    shownFirst.setDecimalPlaces(width);
    shownSecond.setDecimalPlaces(width);
    return QStringLiteral("%1\n/ %2").arg(shownFirst.toString(), shownSecond.toString());
}

QString DivisionModule::newIntegerQuestion()
{
    if (!genFirst)
        qFatal("ASSERT: \"genFirst != 0\"");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    quint64 misses = 0;
    for (;;) {
        qint64 n = 0;
        if (!pool && misses == DivisorSearch::Cost::redrawMinimum)
            makePool();
        if (!pool || (!pool->isPrepared() && misses < redrawAllowance)) {
            n = genFirst->draw();
            // Where qualifying numbers are rare, most draws miss; a remembered range tells
            // them without factoring each.
            if (pool && pool->rememberedQualifies(n) == false) {
                ++misses;
                continue;
            }
        } else {
            // Redrawing would find a qualifying number too rarely: draw among them instead,
            // which gives each the same chance redrawing would.
            SearchProgress progress(configFrame.get());
            n = pool->draw(genFirst->engine, &progress);
        }
        SearchProgress progress(configFrame.get());
        const DivisorSearch::DivisorList divisors =
            DivisorSearch::findCandidates(n, lastMinInt, lastMaxInt, &progress, tuning);
        if (divisors.isEmpty()) {
            ++misses;
            continue;
        }
        firstInt = n;
        secondInt = divisors.at(ProcessRandom::below(divisors.size()));
        resultInt = firstInt / secondInt;
        break;
    }
    QApplication::restoreOverrideCursor();
    // In the notation of every other number the program shows: %L would write the locale's own
    // digits (ar_EG), which no answer can be typed in.
    return BigFixedPoint(firstInt).toString() + QStringLiteral("\n/") +
           BigFixedPoint(secondInt).toString();
}

bool DivisionModule::checkAnswer(const QString& text)
{
    // A whole quotient is read like every other answer, grouped as the solution shows it, but
    // not rounded: 617.0 is 617, 617.5 is wrong.
    if (integersOnly)
        return answerEquals(text, BigFixedPoint(resultInt));
    return answerMatches(text, result);
}

QString DivisionModule::getSolution()
{
    if (integersOnly)
        return QStringLiteral("%1 / %2 = %3")
            .arg(BigFixedPoint(firstInt).toString(), BigFixedPoint(secondInt).toString(),
                 BigFixedPoint(resultInt).toString());
    return QStringLiteral("%1 / %2 = %3")
        .arg(first.toString(), second.toString(), result.toString());
}

void DivisionModule::setConfig(const BigFixedPoint& firstMin, const BigFixedPoint& firstMax,
                               const BigFixedPoint& lastMin, const BigFixedPoint& lastMax,
                               bool largestNumberFirst, bool integersOnly, int decimalPlaces,
                               bool roundingMode)
{
    SettingsUpdater settings(group);
    settings.number(QStringLiteral("firstmax"), this->firstMax, firstMax);
    settings.number(QStringLiteral("firstmin"), this->firstMin, firstMin);
    settings.number(QStringLiteral("lastmax"), this->lastMax, lastMax);
    settings.number(QStringLiteral("lastmin"), this->lastMin, lastMin);
    settings.flag(QStringLiteral("largestNumberFirst"), this->largestNumberFirst,
                  largestNumberFirst);
    settings.count(QStringLiteral("decimalplaces"), this->decimalPlaces, decimalPlaces);
    if (settings.flag(QStringLiteral("roundingmode"), this->roundingMode, roundingMode))
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
    settings.flag(QStringLiteral("integersonly"), this->integersOnly, integersOnly);
    if (settings.changed()) {
        SettingsReader stored = settings.reader();
        readIntegerRanges(stored);
        requestNextQuestion(mainWindow);
    }
}

void DivisionModule::setConfig(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax,
                               bool largestNumberFirst, bool integersOnly, int decimalPlaces,
                               bool roundingMode)
{
    SettingsUpdater settings(group);
    settings.integer(QStringLiteral("firstmax"), firstMaxInt, firstMax);
    settings.integer(QStringLiteral("firstmin"), firstMinInt, firstMin);
    settings.integer(QStringLiteral("lastmax"), lastMaxInt, lastMax);
    settings.integer(QStringLiteral("lastmin"), lastMinInt, lastMin);
    settings.flag(QStringLiteral("largestNumberFirst"), this->largestNumberFirst,
                  largestNumberFirst);
    settings.count(QStringLiteral("decimalplaces"), this->decimalPlaces, decimalPlaces);
    if (settings.flag(QStringLiteral("roundingmode"), this->roundingMode, roundingMode))
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
    settings.flag(QStringLiteral("integersonly"), this->integersOnly, integersOnly);
    if (settings.changed()) {
        SettingsReader stored = settings.reader();
        readDecimalRanges(stored);
        resetGenFirst();
        requestNextQuestion(mainWindow);
    }
}

// The two modes store their ranges under the same keys, and each form writes only the keys
// whose value differs from the bound it compares with. Once one mode has written, the other
// mode's bounds are read back from the store, so that they are what it holds: otherwise a bound
// set back to its old value in the other mode would not be written, and the store would keep
// the first mode's value for it.
void DivisionModule::readDecimalRanges(SettingsReader& settings)
{
    firstMin = settings.number(QStringLiteral("firstmin"), 2);
    firstMax = settings.number(QStringLiteral("firstmax"), 100);
    lastMin = settings.number(QStringLiteral("lastmin"), 2);
    lastMax = settings.number(QStringLiteral("lastmax"), 100);
}

void DivisionModule::readIntegerRanges(SettingsReader& settings)
{
    firstMinInt = settings.integer(QStringLiteral("firstmin"), 2);
    firstMaxInt = settings.integer(QStringLiteral("firstmax"), 100);
    lastMinInt = settings.integer(QStringLiteral("lastmin"), 2);
    lastMaxInt = settings.integer(QStringLiteral("lastmax"), 100);
}

bool DivisionModule::hasDivisors(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax)
{
    return DivisorSearch::anyFirstNumberHasDivisor(firstMin, firstMax, lastMin, lastMax);
}

std::unique_ptr<DivisorSearch::DivisorList> DivisionModule::findDivisors(qint64 n, qint64 lastMin,
                                                                         qint64 lastMax)
{
    SearchProgress progress(configFrame.get());
    return std::make_unique<DivisorSearch::DivisorList>(
        DivisorSearch::findCandidates(n, lastMin, lastMax, &progress, tuning));
}

// Redrawing gives each qualifying number its chance, and so does drawing among them: the pool
// takes over once redrawing has missed for about as long as looking at the range takes, and
// within a few milliseconds at most, so that rare qualifying numbers never stall a question.
void DivisionModule::makePool()
{
    namespace Cost = DivisorSearch::Cost;
    pool = std::make_unique<DivisorSearch::FirstNumberPool>(firstMinInt, firstMaxInt, lastMinInt,
                                                            lastMaxInt, &poolMemory, tuning);
    // The dearest first numbers to search are the largest.
    const double miss =
        Cost::draw() + DivisorSearch::candidatesCost(firstMaxInt, lastMinInt, lastMaxInt, tuning);
    const double budget = std::min(pool->preparationCost(), Cost::redrawCeiling);
    redrawAllowance = std::max(Cost::redrawMinimum, quint64(budget / miss));
}

void DivisionModule::resetGenFirst()
{
    genFirst.reset();
    pool.reset();
    const auto [low, high] = std::minmax(firstMinInt, firstMaxInt);
    genFirst = std::make_unique<FirstNumberGenerator>(low, high, sources.engineSeed());
}
