#include "numericlocale.h"

namespace NumericLocale
{

namespace
{
const Symbols* overridden = nullptr;

QString typedFor(const QString& groupSeparator)
{
    if (groupSeparator == QStringLiteral("\u202f") || groupSeparator == QStringLiteral("\u00a0"))
        return QStringLiteral(" ");
    if (groupSeparator == QStringLiteral("\u2019"))
        return QStringLiteral("'");
    return QString();
}
} // namespace

Symbols::Symbols(const QLocale& locale)
    : decimalPoint(locale.decimalPoint()), groupSeparator(locale.groupSeparator()),
      negativeSign(locale.negativeSign()), typedGroupSeparator(typedFor(groupSeparator))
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
