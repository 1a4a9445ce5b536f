#include "numericlocale.h"

namespace NumericLocale
{

namespace
{
const Symbols* overridden = nullptr;
}

Symbols::Symbols(const QLocale& locale)
    : decimalPoint(locale.decimalPoint()), groupSeparator(locale.groupSeparator()),
      negativeSign(locale.negativeSign())
{
}

const Symbols& symbols()
{
    static const Symbols system(QLocale::system());
    return overridden ? *overridden : system;
}

ScopedOverride::ScopedOverride(const QLocale& locale) : own(locale), previous(overridden)
{
    overridden = &own;
}

ScopedOverride::~ScopedOverride()
{
    overridden = previous;
}

} // namespace NumericLocale
