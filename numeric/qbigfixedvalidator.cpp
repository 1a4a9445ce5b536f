/*
 * Translates the outcome of reading a field's text into a validator state, adding an optional
 * range check for texts that are numbers. The text is read in the notation of the current locale
 * symbols.
 */
#include "qbigfixedvalidator.h"

#include "numberreader.h"

#include <utility>

QBigFixedValidator::QBigFixedValidator(QObject* parent)
    : QValidator(parent), rangeEnabled(false), bottom(0),
      top(QStringLiteral("99999999999999999999999999999999999999999999"))
{
}

QBigFixedValidator::QBigFixedValidator(BigFixedPoint bottom, BigFixedPoint top, QObject* parent)
    : QValidator(parent), rangeEnabled(true), bottom(std::move(bottom)), top(std::move(top))
{
}

void QBigFixedValidator::setRange(BigFixedPoint bottom, BigFixedPoint top)
{
    // The parameters hide the members of the same name, hence this->.
    this->bottom = std::move(bottom);
    this->top = std::move(top);
    rangeEnabled = true;
}

void QBigFixedValidator::setRangeEnabled(bool enabled)
{
    rangeEnabled = enabled;
}

QValidator::State QBigFixedValidator::validate(QString& input, int& /*pos*/) const
{
    const NumberReader::Reading reading = NumberReader::read(input);
    switch (reading.fault) {
    case NumberReader::Fault::None:
        if (rangeEnabled && (reading.number < bottom || reading.number > top))
            return Invalid;
        return Acceptable;
    // Lets a field be cleared before a new number is typed, even when 0 is out of range.
    case NumberReader::Fault::Empty:
        return Intermediate;
    case NumberReader::Fault::LoneSign:
        // A minus sign cannot even be started when no negative value is allowed.
        return rangeEnabled && !(bottom < 0) ? Invalid : Intermediate;
    // Listed one by one without a default, so that a compiler can warn when a new fault is not
    // handled.
    case NumberReader::Fault::NoDigit:
    case NumberReader::Fault::SecondPoint:
    case NumberReader::Fault::StrayCharacter:
        break;
    }
    return Invalid;
}
