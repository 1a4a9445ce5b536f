/*
 * Turns text into a number in one pass from left to right, or names the first fault that stops it.
 * The sign is taken off first; then each character must be a digit, a point or a group separator,
 * and the digits are collected with a count of those after the point.
 */
#include "numberreader.h"

#include <QVarLengthArray>

namespace
{

// Called for nearly every character of a long text: the first character decides most calls.
bool startsWithAt(QStringView text, qsizetype at, const QString& symbol)
{
    return !symbol.isEmpty() && at < text.size() && text[at] == symbol.front() &&
           text.mid(at).startsWith(symbol);
}

// Length of the negative sign the text starts with, 0 for none.
qsizetype signLength(QStringView text, const NumericLocale::Symbols& symbols)
{
    if (startsWithAt(text, 0, symbols.negativeSign))
        return symbols.negativeSign.size();
    // Needs a text that is not empty, which read has made sure of. Both signs are one code unit
    // long.
    const char16_t first = text.front().unicode();
    return first == u'-' || first == u'\u2212' ? 1 : 0;
}

} // namespace

NumberReader::Reading NumberReader::read(QStringView text, const NumericLocale::Symbols& symbols)
{
    const qsizetype length = text.size();
    if (length == 0)
        return {Fault::Empty, BigFixedPoint()};

    qsizetype i = signLength(text, symbols);
    const bool negative = i > 0;
    // ar_EG's sign is U+061C U+002D and fa_IR's U+200E U+2212: typed one character at a time.
    if (i == length || (!negative && symbols.negativeSign.startsWith(text)))
        return {Fault::LoneSign, BigFixedPoint()};

    const char16_t* chars = text.utf16();
    const char16_t zero = symbols.zeroDigit;
    // Digit values, most significant first.
    QVarLengthArray<unsigned char, 256> digits(length - i);
    qsizetype digitCount = 0;
    qsizetype fractionDigits = 0;
    bool pointSeen = false;
    while (i < length) {
        const char16_t c = chars[i];
        // Characters below '0' wrap to large values, so one comparison rejects both sides. ASCII
        // digits count in any locale; with a zero of U+0660, U+0663 gives 3.
        char16_t digit = c - u'0';
        if (digit > 9 && zero != u'0')
            digit = c - zero;
        if (digit <= 9) {
            digits[digitCount++] = static_cast<unsigned char>(digit);
            fractionDigits += pointSeen;
            ++i;
        } else if (startsWithAt(text, i, symbols.groupSeparator)) {
            i += symbols.groupSeparator.size();
        } else if (startsWithAt(text, i, symbols.decimalPoint) ||
                   symbols.typedDecimalPoints.contains(QChar(c))) {
            if (pointSeen)
                return {Fault::SecondPoint, BigFixedPoint()};
            pointSeen = true;
            i += startsWithAt(text, i, symbols.decimalPoint) ? symbols.decimalPoint.size() : 1;
        } else if (symbols.typedGroupSeparators.contains(QChar(c))) {
            ++i;
        } else {
            return {Fault::StrayCharacter, BigFixedPoint()};
        }
    }
    if (digitCount == 0)
        return {Fault::NoDigit, BigFixedPoint()};
    // With ',' for groups and '.' as point, "-1,234.50" arrives here as the digits 1 2 3 4 5 0,
    // fractionDigits 2 and negative true.
    return {Fault::None, BigFixedPoint::fromDigits(digits.constData(), std::size_t(digitCount),
                                                   int(fractionDigits), negative)};
}
