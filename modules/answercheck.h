#ifndef ARITHMO_ANSWERCHECK_H
#define ARITHMO_ANSWERCHECK_H

#include "bigfixedpoint.h"

#include <QString>

#include <optional>

// The number a typed answer denotes, as NumberReader reads it; nothing when the text is no
// number, which includes the empty text and every text without a digit. Never throws.
std::optional<BigFixedPoint> readAnswer(const QString& answer);

// Whether the typed answer equals `result` once brought to the result's decimal places under
// the current rounding mode (so 3 counts for 3.0, and 3.54 for 3.5 when truncating). A text
// that is no number is wrong.
bool answerMatches(const QString& answer, const BigFixedPoint& result);

// Whether the typed answer is exactly `value`: 617.0 is 617, 617.5 is not.
bool answerEquals(const QString& answer, const BigFixedPoint& value);

#endif
