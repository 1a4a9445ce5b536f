#ifndef ARITHMO_ANSWERCHECK_H
#define ARITHMO_ANSWERCHECK_H

#include "bigfixedpoint.h"

#include <QString>

// Whether the typed answer equals `result` once brought to the result's decimal places under
// the current rounding mode (so 3 counts for 3.0, and 3.54 for 3.5 when truncating). A text the
// number reader cannot read is wrong; it never throws.
bool answerMatches(const QString& answer, const BigFixedPoint& result);

#endif
