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

    QString decimalPoint;
    QString groupSeparator;
    QString negativeSign;
    // What keyboards type for a group separator they lack (U+202F, U+00A0, U+2019): read as the
    // locale's own wherever a number is read. Empty where the locale's own is typed.
    QString typedGroupSeparator;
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
