#include "qbigfixedvalidator.h"

#include "numericlocale.h"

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
    const QString& sign = NumericLocale::symbols().negativeSign;
    // A sign of several characters (ar_EG's U+061C U+002D) is typed one character at a time, so
    // its beginnings count as the sign itself; so does the '-' of the keyboard (the number reads
    // it wherever the locale writes another sign).
    const bool onlySign =
        !input.isEmpty() && (sign.startsWith(input) || input == QLatin1String("-"));

    // A minus sign cannot even be started when no negative value is allowed.
    if (onlySign && rangeEnabled && !(bottom < 0))
        return Invalid;
    if (input.isEmpty() || onlySign)
        return Intermediate;
    // The number would skip a space; refused, unless it is what keyboards type for the locale's
    // group separator (U+202F in fr_FR, U+00A0 in sv_SE).
    if (input.contains(QLatin1Char(' ')) &&
        NumericLocale::symbols().typedGroupSeparator != QLatin1String(" "))
        return Invalid;
    if (!BigFixedPoint::isValidText(input))
        return Invalid;
    if (rangeEnabled) {
        const BigFixedPoint number(input);
        if (number < bottom || number > top)
            return Invalid;
    }
    return Acceptable;
}
