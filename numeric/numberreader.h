#ifndef ARITHMO_NUMBERREADER_H
#define ARITHMO_NUMBERREADER_H

#include "bigfixedpoint.h"
#include "numericlocale.h"

#include <QStringView>

// The one place where number text becomes a number: answers, settings fields, the validator and
// the settings store all read through here.
//
// A number is an optional negative sign at the very start (the locale's, '-' or U+2212), then
// digits with at most one decimal point, and at least one digit; group separators may stand
// anywhere after the sign and are dropped. Its places are the digits after the point. What
// keyboards type for the locale's characters counts as those (see NumericLocale::Symbols).
// Anything else, white space included unless it is a group separator, makes the text no number:
// trimming is the caller's business.
class NumberReader
{
public:
    enum class Fault {
        None,
        // Nothing at all: a settings field applies it as 0, an answer field reads it as "0".
        Empty,
        // A negative sign (or the start of a sign of several characters) and nothing else: what
        // stands in a field while the user is typing a negative number.
        LoneSign,
        // Separators or a point, but no digit.
        NoDigit,
        SecondPoint,
        // A character that belongs to no number, or a sign after the start.
        StrayCharacter,
    };

    struct Reading {
        Fault fault = Fault::None;
        // The value; 0 unless fault is None.
        BigFixedPoint number;

        bool isNumber() const { return fault == Fault::None; }
    };

    static Reading read(QStringView text, const NumericLocale::Symbols& symbols);
    // In the notation of the system locale (or of a NumericLocale::ScopedOverride).
    static Reading read(QStringView text) { return read(text, NumericLocale::symbols()); }
};

#endif
