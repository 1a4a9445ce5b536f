#include "answercheck.h"

#include <exception>

std::optional<BigFixedPoint> readAnswer(const QString& answer)
{
    // The conversion reads a text of separators only as 0, as an empty settings field must;
    // an answer of "." or "," is no 0.
    if (!BigFixedPoint::isValidText(answer))
        return std::nullopt;
    try {
        return BigFixedPoint(answer);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool answerMatches(const QString& answer, const BigFixedPoint& result)
{
    std::optional<BigFixedPoint> typed = readAnswer(answer);
    if (!typed)
        return false;
    typed->setDecimalPlaces(result.getDecimalPlaces());
    return *typed == result;
}

bool answerEquals(const QString& answer, const BigFixedPoint& value)
{
    const std::optional<BigFixedPoint> typed = readAnswer(answer);
    return typed && *typed == value;
}
