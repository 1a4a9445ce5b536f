#ifndef ARITHMO_NUMERICLOCALE_H
#define ARITHMO_NUMERICLOCALE_H

#include <QLocale>
#include <QString>

// Internal to the number library: the locale symbols that number texts are read and written
// with. Qt 6 gives them as strings (U+202F, U+2212, two-character signs), so they are compared
// as strings everywhere.
namespace NumericLocale
{

struct Symbols {
    explicit Symbols(const QLocale& locale);

    // Written, and read.
    QString decimalPoint;
    QString groupSeparator;
    QString negativeSign;
    // Read besides the written ones, because keyboards type them: the locale's own digits where
    // they are not 0 to 9 (from zeroDigit on; u'0' elsewhere), '.' for U+066B, and for a group
    // separator the blanks that stand for one another, the apostrophe for U+2019 and ',' for
    // U+066C. '-' and U+2212 are read as the sign everywhere.
    char16_t zeroDigit = u'0';
    QString typedDecimalPoints;
    QString typedGroupSeparators;

    // '-', '.' and no grouping, whatever the locale: the form numbers are stored in.
    static const Symbols& plain();

private:
    Symbols() = default;
};

// The symbols of QLocale::system(), looked up on first use only: conversions are frequent and the
// lookup would cost more than a short conversion.
const Symbols& symbols();

// Test support: while alive, symbols() answers with `locale`'s symbols, so one process can check
// several locales. Nests; destroy in reverse order of creation.
class ScopedOverride
{
public:
    explicit ScopedOverride(const QLocale& locale);
    ~ScopedOverride();
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    Symbols own;
    const Symbols* previous;
};

} // namespace NumericLocale

#endif
