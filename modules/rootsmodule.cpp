#include "rootsmodule.h"

#include "answercheck.h"
#include "modulesettings.h"
#include "processrandom.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <boost/random/variate_generator.hpp>

namespace
{

constexpr QLatin1String group("rootsmodule");

// What the base fields accept.
BigFixedPoint largestBase()
{
    return BigFixedPoint(QStringLiteral("99999999999999999999999999999999999999999999"));
}

// x without its decimals, whatever the rounding mode; x >= 0.
BigFixedPoint wholePart(const BigFixedPoint& x)
{
    BigFixedPoint unit(qint64(1));
    unit.setDecimalPlaces(x.getDecimalPlaces());
    return x / unit;
}

// The whole roots k of degree n that a question may ask for: at least the base minimum (so
// for whole bounds the root, not only the base, stays at or above it), with k^n at most the
// base maximum. Taken from the bounds' whole parts, so that fractional bounds give whole roots
// whose powers lie in the range too. Empty when high < low.
void integerRoots(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax, unsigned n,
                  BigFixedPoint& low, BigFixedPoint& high)
{
    const BigFixedPoint zero;
    if (baseMax < zero) {
        low = zero;
        high = BigFixedPoint(qint64(-1));
        return;
    }
    high = wholePart(baseMax).root(n);
    if (baseMin <= zero) {
        low = zero;
        return;
    }
    low = wholePart(baseMin);
    if (low != baseMin)
        low += BigFixedPoint(qint64(1));
}

// Whether degree n has such roots. As the degree grows the largest root only shrinks, while the
// smallest stays, so the degrees that have roots run from the lowest one up to some degree.
bool hasRootsOfDegree(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax, int n)
{
    BigFixedPoint low;
    BigFixedPoint high;
    integerRoots(baseMin, baseMax, unsigned(n), low, high);
    return low <= high;
}

// The largest degree from rootMin to rootMax that has roots; 0 when none has.
int largestDegreeWithRoots(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax, int rootMin,
                           int rootMax)
{
    int good = std::max(rootMin, 1);
    if (good > rootMax || !hasRootsOfDegree(baseMin, baseMax, good))
        return 0;
    int bad = rootMax + 1;
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (hasRootsOfDegree(baseMin, baseMax, middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

struct RootsModule::DegreeGenerator {
    DegreeGenerator(int low, int high, quint32 seed)
        : engine(seed), distribution(low, high), draw(engine, distribution)
    {
    }

    boost::random::mt19937 engine;
    boost::random::uniform_int_distribution<int> distribution;
    boost::variate_generator<boost::random::mt19937&, boost::random::uniform_int_distribution<int>>
        draw;
};

RootsModule::RootsModule(MainWindow* mainWindow) : ModuleBase(mainWindow)
{
    {
        SettingsReader settings(group);
        roundingMode = settings.flag(QStringLiteral("roundingmode"), false);
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
        settings.range(QStringLiteral("min"), QStringLiteral("max"), 2, 100, baseMin, baseMax);
        if (baseMin < BigFixedPoint() || largestBase() < baseMax) {
            baseMin = BigFixedPoint(qint64(2));
            baseMax = BigFixedPoint(qint64(100));
        }
        rootMin = settings.count(QStringLiteral("rootmin"), 2, 1, 1000);
        rootMax = settings.count(QStringLiteral("rootmax"), 2, 1, 1000);
        if (rootMax < rootMin) {
            rootMin = 2;
            rootMax = 2;
        }
        decimalPlaces = settings.count(QStringLiteral("decimalplaces"), 0, 0, 100);
        integersOnly = settings.flag(QStringLiteral("integersonly"), true);
        // Without a passing degree the integers-only draw would never end.
        if (integersOnly && !hasIntegerRoots(baseMin, baseMax, rootMin, rootMax)) {
            baseMin = BigFixedPoint(qint64(2));
            baseMax = BigFixedPoint(qint64(100));
            rootMin = 2;
            rootMax = 2;
        }
    }

    configFrame = std::make_unique<RootsConfigFrame>();
    configFrame->setModule(this);
    configFrame->setBaseMin(baseMin);
    configFrame->setBaseMax(baseMax);
    configFrame->setRootMin(rootMin);
    configFrame->setRootMax(rootMax);
    configFrame->setDecimalPlaces(decimalPlaces);
    configFrame->setIntegersOnly(integersOnly);
    configFrame->setRoundingMode(roundingMode);

    displayFrame = std::make_unique<QuestionDisplayForm>();
    resetGenRoot();
}

RootsModule::~RootsModule() = default;

void RootsModule::resetGenRoot()
{
    if (rootMin <= 0)
        qFatal("ASSERT: \"rootMin > 0\"");
    if (rootMax <= 0)
        qFatal("ASSERT: \"rootMax > 0\"");
    if (rootMin > rootMax)
        qFatal("ASSERT: \"min_arg <= max_arg\"");
    largestDegree =
        integersOnly ? largestDegreeWithRoots(baseMin, baseMax, rootMin, rootMax) : rootMax;
    genRoot.reset();
    genRoot = std::make_unique<DegreeGenerator>(rootMin, rootMax, sources.engineSeed());
}

bool RootsModule::hasIntegerRoots(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax,
                                  int rootMin, int rootMax)
{
    const int lowest = std::max(rootMin, 1);
    return lowest <= rootMax && hasRootsOfDegree(baseMin, baseMax, lowest);
}

QString RootsModule::newQuestion()
{
    if (!genRoot)
        qFatal("ASSERT: \"genRoot != 0\"");
    if (integersOnly) {
        if (largestDegree == 0)
            qFatal("ASSERT: \"hasIntegerRoots(baseMin, baseMax, rootMin, rootMax)\"");
        // Degrees without roots are drawn again.
        do {
            rootDegree = genRoot->draw();
        } while (rootDegree > largestDegree);
        BigFixedPoint low;
        BigFixedPoint high;
        integerRoots(baseMin, baseMax, unsigned(rootDegree), low, high);
        const BigFixedPoint root = sources.number(low, high);
        base = root.pow(unsigned(rootDegree));
        result = root;
        result.setDecimalPlaces(0);
    } else {
        rootDegree = genRoot->draw();
        base = sources.number(baseMin, baseMax);
        // One place more than asked, so that rounding sees the next digit; places that are a
        // multiple of the degree make the root exact.
        BigFixedPoint scaled = base;
        scaled.setDecimalPlaces((decimalPlaces + base.getDecimalPlaces() + 1) * rootDegree);
        result = scaled.root(unsigned(rootDegree));
        result.setDecimalPlaces(decimalPlaces);
    }
    return QStringLiteral("%1\n| %2").arg(base.toString(), QString::number(rootDegree));
}

bool RootsModule::checkAnswer(const QString& answer)
{
    return answerMatches(answer, result);
}

QString RootsModule::getSolution()
{
    return QStringLiteral("%1^(1/%2) = %3")
        .arg(base.toString(), QString::number(rootDegree), result.toString());
}

void RootsModule::setConfig(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax, int rootMin,
                            int rootMax, bool integersOnly, int decimalPlaces, bool roundingMode)
{
    SettingsUpdater settings(group);
    settings.number(QStringLiteral("max"), this->baseMax, baseMax);
    settings.number(QStringLiteral("min"), this->baseMin, baseMin);
    settings.count(QStringLiteral("rootmax"), this->rootMax, rootMax);
    settings.count(QStringLiteral("rootmin"), this->rootMin, rootMin);
    settings.count(QStringLiteral("decimalplaces"), this->decimalPlaces, decimalPlaces);
    if (settings.flag(QStringLiteral("roundingmode"), this->roundingMode, roundingMode))
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
    settings.flag(QStringLiteral("integersonly"), this->integersOnly, integersOnly);
    if (settings.changed()) {
        resetGenRoot();
        requestNextQuestion(mainWindow);
    }
}
