/*
 * Sets questions that raise a drawn base to a drawn whole-number exponent. The base comes from the
 * shared number source, the exponent from a generator built for the current power range;
 * newQuestion keeps both and the result for checkAnswer and getSolution. The generator copies the
 * range when it is built, so a change of powers takes effect only through buildGenerator, which
 * the constructor and setConfig call before a question can be drawn from the new range.
 */
#include "powersmodule.h"

#include <QStringBuilder>

#include "answercheck.h"
#include "modulesettings.h"
#include "processrandom.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <boost/random/variate_generator.hpp>

namespace
{
constexpr QLatin1String group("powersmodule");
}

// Bundles the random engine with its distribution, so calling the object gives the next exponent.
// Being a nested class defined here, it keeps the Boost headers out of the module's header.
class PowersModule::ExponentGenerator
    : public boost::variate_generator<boost::random::mt19937,
                                      boost::random::uniform_int_distribution<int>>
{
public:
    using variate_generator::variate_generator;
};

PowersModule::PowersModule(MainWindow* mainWindow) : ModuleBase(mainWindow)
{
    {
        SettingsReader settings(group);
        roundingMode = settings.flag(QStringLiteral("roundingmode"), false);
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
        settings.range(QStringLiteral("min"), QStringLiteral("max"), 2, 10, baseMin, baseMax);
        powerMin = settings.count(QStringLiteral("powermin"), 2, 0, highestPower);
        powerMax = settings.count(QStringLiteral("powermax"), 2, 0, highestPower);
        // Each power may be in range while the pair is not: a stored minimum of 5 with no stored
        // maximum reads as 5 and 2. Both then go back to 2, since buildGenerator aborts on a
        // crossed range.
        if (powerMax < powerMin) {
            powerMin = 2;
            powerMax = 2;
        }
        decimalPlaces = settings.count(QStringLiteral("decimalplaces"), 0, 0, 100);
    }

    configFrame = std::make_unique<PowersConfigFrame>();
    configFrame->setModule(this);
    configFrame->setBaseMin(baseMin);
    configFrame->setBaseMax(baseMax);
    configFrame->setPowerMin(powerMin);
    configFrame->setPowerMax(powerMax);
    configFrame->setDecimalPlaces(decimalPlaces);
    configFrame->setRoundingMode(roundingMode);

    displayFrame = std::make_unique<QuestionDisplayForm>();
    // Must come after the powers are loaded and settled, as the range is fixed at this point.
    buildGenerator();
}

// Defined here because destroying the unique_ptr needs the complete ExponentGenerator, which the
// header only declares.
PowersModule::~PowersModule() = default;

void PowersModule::buildGenerator()
{
    // The distribution's own requirement; unchecked in release builds of Boost.
    if (powerMin > powerMax)
        qFatal("ASSERT: \"min_arg <= max_arg\"");
    genPower.reset();
    // A new sequence for every module and every change.
    const auto seed = static_cast<boost::random::mt19937::result_type>(sources.engineSeed());
    // Both ends are included: 2 to 4 gives 2, 3 or 4, and equal bounds give the same exponent
    // every time.
    genPower = std::make_unique<ExponentGenerator>(
        boost::random::mt19937(seed),
        boost::random::uniform_int_distribution<int>(powerMin, powerMax));
}

QString PowersModule::newQuestion()
{
    if (!genPower)
        qFatal("ASSERT: \"genPower != 0\"");
    base = sources.number(baseMin, baseMax);
    power = (*genPower)();
    // The form and the settings reader both keep powers within 0 to highestPower, so the cast does
    // not alter the value.
    result = base.pow(static_cast<unsigned int>(power));
    // The places are applied after the power is taken: 1.5^2 = 2.25 at zero places gives 2, where
    // cutting the base first would give 1.
    result.setDecimalPlaces(decimalPlaces);
    return QStringLiteral("%1\n^ %2").arg(base.toString(), QString::number(power));
}

bool PowersModule::checkAnswer(const QString& answer)
{
    return answerMatches(answer, result);
}

QString PowersModule::getSolution()
{
    // Built in one allocation: at the widest settings the text runs to 60,000 characters.
    // A negative base goes in parentheses, as the display paints it: -2^4 would be -(2^4).
    const bool negative = base < 0;
    // A base of -2 with exponent 4 and zero places gives "(-2)^4 = 16".
    return QLatin1String(negative ? "(" : "") % base.toString() %
           QLatin1String(negative ? ")" : "") % u'^' % QString::number(power) %
           QLatin1String(" = ") % result.toString();
}

void PowersModule::setConfig(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax,
                             int powerMin, int powerMax, int decimalPlaces, bool roundingMode)
{
    SettingsUpdater settings(group);
    settings.number(QStringLiteral("max"), this->baseMax, baseMax);
    settings.number(QStringLiteral("min"), this->baseMin, baseMin);
    settings.count(QStringLiteral("powermax"), this->powerMax, powerMax);
    settings.count(QStringLiteral("powermin"), this->powerMin, powerMin);
    settings.count(QStringLiteral("decimalplaces"), this->decimalPlaces, decimalPlaces);
    if (settings.flag(QStringLiteral("roundingmode"), this->roundingMode, roundingMode))
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
    // An unchanged form keeps both the current question and the running exponent sequence.
    if (!settings.changed())
        return;
    // The rebuild comes before the request, or the new question would draw its exponent from the
    // old range. It happens for any change, even one of rounding alone.
    buildGenerator();
    requestNextQuestion(mainWindow);
}
