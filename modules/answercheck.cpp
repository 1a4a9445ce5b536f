/*
 * Both comparisons go through readAnswer() and count unreadable text as wrong; only
 * answerMatches() rounds the typed number first.
 */
#include "answercheck.h"

#include "numberreader.h"

#include <utility>

std::optional<BigFixedPoint> readAnswer(const QString& answer)
{
    NumberReader::Reading reading = NumberReader::read(answer);
    if (!reading.isNumber())
        return std::nullopt;
    // The member of a local is not moved implicitly, so without this the number would be copied.
    return std::move(reading.number);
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
