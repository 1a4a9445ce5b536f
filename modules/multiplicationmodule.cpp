/*
 * Sets multiplication questions and checks their answers. The constructor loads the stored
 * settings into the members and copies them into the form; newQuestion draws two factors and keeps
 * them with their product, which checkAnswer and getSolution then use, so a question has to be
 * drawn first. Changed settings come back from the form through setConfig, which updates members
 * and store before asking for the next question.
 */
#include "multiplicationmodule.h"

#include "answercheck.h"
#include "modulesettings.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr QLatin1String group("multiplicationmodule");
}

MultiplicationModule::MultiplicationModule(MainWindow* mainWindow) : ModuleBase(mainWindow)
{
    {
        // The block ends the reader, and with it its hold on the store, before the form is built.
        SettingsReader settings(group);
        roundingMode = settings.flag(QStringLiteral("roundingmode"), false);
        // The mode is a static setting of BigFixedPoint rather than part of a number, so it must
        // be in place before newQuestion brings a product to its places.
        BigFixedPoint::setRoundingMode(roundingMode ? BigFixedPoint::Round
                                                    : BigFixedPoint::Truncate);
        settings.range(QStringLiteral("firstmin"), QStringLiteral("firstmax"), 2, 10, firstMin,
                       firstMax);
        settings.range(QStringLiteral("lastmin"), QStringLiteral("lastmax"), 2, 10, lastMin,
                       lastMax);
        largestNumberFirst = settings.flag(QStringLiteral("largestNumberFirst"), false);
        decimalPlaces = settings.count(QStringLiteral("decimalplaces"), 0, 0, 100);
    }

    configFrame = std::make_unique<MultiplicationConfigFrame>();
    configFrame->setModule(this);
    configFrame->setFirstMin(firstMin);
    configFrame->setFirstMax(firstMax);
    configFrame->setLastMin(lastMin);
    configFrame->setLastMax(lastMax);
    configFrame->setLargestNumberFirst(largestNumberFirst);
    configFrame->setDecimalPlaces(decimalPlaces);
    configFrame->setRoundingMode(roundingMode);

    displayFrame = std::make_unique<QuestionDisplayForm>();
}

QString MultiplicationModule::newQuestion()
{
    first = sources.number(firstMin, firstMax);
    second = sources.number(lastMin, lastMax);
    // Swapping the drawn values means that first may come from the second range: with 2 to 5 and 6
    // to 9, the larger factor is drawn second and shown on top.
    if (largestNumberFirst && second > first)
        std::swap(first, second);
    result = first * second;
    if (decimalPlaces < 0)
        qFatal("ASSERT: \"decimalPlaces >= 0\"");
    // The places apply to the finished product, not to the factors: 1.2 x 1.4 = 1.68 at one place
    // becomes 1.7 when rounding and 1.6 when truncating.
    result.setDecimalPlaces(decimalPlaces);

    // Written as a column, both factors show the same places; the solution keeps their own.
    const int places = std::max(first.getDecimalPlaces(), second.getDecimalPlaces());
    // Padding is done on copies: 2.5 and 3 are shown as 2.5 and 3.0, while getSolution still
    // writes 3.
    BigFixedPoint shownFirst = first;
    BigFixedPoint shownSecond = second;
    shownFirst.setDecimalPlaces(places);
    shownSecond.setDecimalPlaces(places);
    return QStringLiteral("%1\nx %2").arg(shownFirst.toString(), shownSecond.toString());
}

bool MultiplicationModule::checkAnswer(const QString& answer)
{
    return answerMatches(answer, result);
}

QString MultiplicationModule::getSolution()
{
    return QStringLiteral("%1 x %2 = %3")
        .arg(first.toString(), second.toString(), result.toString());
}

void MultiplicationModule::setConfig(const BigFixedPoint& firstMin, const BigFixedPoint& firstMax,
                                     const BigFixedPoint& lastMin, const BigFixedPoint& lastMax,
                                     bool largestNumberFirst, int decimalPlaces, bool roundingMode)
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
    // Applying an unchanged form leaves the current question standing. After a change, the members
    // already hold the new values when the next question is drawn.
    if (settings.changed())
        requestNextQuestion(mainWindow);
}
