/*
 * Poses a column exercise with two operands whose operation, sign and settings group come from the
 * kind given at construction. The constructor reads the ranges, install() copies them into the
 * form, and newQuestion() draws the operands and stores them with their result. checkAnswer() and
 * getSolution() only read that stored state, so they refer to the latest newQuestion().
 */
#include "twooperandmodule.h"

#include "answercheck.h"
#include "modulesettings.h"

#include <algorithm>
#include <utility>

TwoOperandModule::TwoOperandModule(MainWindow* mainWindow, const TwoOperandKind& kind)
    : ModuleBase(mainWindow), kind(kind)
{
    SettingsReader settings(QLatin1String(kind.group));
    settings.range(QStringLiteral("firstmin"), QStringLiteral("firstmax"), 2, 100, firstMin,
                   firstMax);
    settings.range(QStringLiteral("lastmin"), QStringLiteral("lastmax"), 2, 100, lastMin, lastMax);
    largestNumberFirst =
        settings.flag(QStringLiteral("largestNumberFirst"), kind.largestNumberFirst);
    // The mode is process-wide, so constructing this module changes it for every user of
    // BigFixedPoint. The operands themselves are not rounded: newQuestion() only ever adds places.
    BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
}

void TwoOperandModule::install(std::unique_ptr<TwoOperandConfigFrame> form)
{
    configFrame = std::move(form);
    configFrame->setFirstMin(firstMin);
    configFrame->setFirstMax(firstMax);
    configFrame->setLastMin(lastMin);
    configFrame->setLastMax(lastMax);
    configFrame->setLargestNumberFirst(largestNumberFirst);
    displayFrame = std::make_unique<QuestionDisplayForm>();
}

QString TwoOperandModule::newQuestion()
{
    firstNumber = sources.number(firstMin, firstMax);
    lastNumber = sources.number(lastMin, lastMax);
    // Written as a column, both operands show the same places.
    const int places = std::max(firstNumber.getDecimalPlaces(), lastNumber.getDecimalPlaces());
    firstNumber.setDecimalPlaces(places);
    lastNumber.setDecimalPlaces(places);
    // Swapping after the draw keeps a difference from going below zero, but the upper number may
    // then come from the second range: 3.50 and 12.25 become 12.25 and 3.50.
    if (largestNumberFirst && lastNumber > firstNumber)
        std::swap(firstNumber, lastNumber);
    result = kind.operation(firstNumber, lastNumber);
    return QStringLiteral("%1\n%2 %3")
        .arg(firstNumber.toString(), QString(QLatin1Char(kind.sign)), lastNumber.toString());
}

bool TwoOperandModule::checkAnswer(const QString& answer)
{
    return answerMatches(answer, result);
}

QString TwoOperandModule::getSolution()
{
    return QStringLiteral("%1 %2 %3 = %4")
        .arg(firstNumber.toString(), QString(QLatin1Char(kind.sign)), lastNumber.toString(),
             result.toString());
}

void TwoOperandModule::setConfig(const BigFixedPoint& firstMin, const BigFixedPoint& firstMax,
                                 const BigFixedPoint& lastMin, const BigFixedPoint& lastMax,
                                 bool largestNumberFirst)
{
    // The parameters hide the fields of the same name, hence the this-> on each stored value.
    SettingsUpdater settings(QLatin1String(kind.group));
    settings.number(QStringLiteral("firstmax"), this->firstMax, firstMax);
    settings.number(QStringLiteral("firstmin"), this->firstMin, firstMin);
    settings.number(QStringLiteral("lastmax"), this->lastMax, lastMax);
    settings.number(QStringLiteral("lastmin"), this->lastMin, lastMin);
    settings.flag(QStringLiteral("largestNumberFirst"), this->largestNumberFirst,
                  largestNumberFirst);
    if (settings.changed())
        requestNextQuestion(mainWindow);
}
