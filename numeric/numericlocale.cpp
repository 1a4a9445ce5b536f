#include "numericlocale.h"

namespace NumericLocale
{

namespace
{
const Symbols* overridden = nullptr;

QString typedForGroups(const QString& groupSeparator)
{
    // French and Nordic keyboards type either no-break space (AltGr+Space and the like), and
    // the plain one is at hand everywhere.
    static const QString blanks = QStringLiteral(" \u00a0\u202f");
    if (groupSeparator.size() == 1 && blanks.contains(groupSeparator))
        return QString(blanks).remove(groupSeparator);
    if (groupSeparator == QStringLiteral("\u2019"))
        return QStringLiteral("'");
    if (groupSeparator == QStringLiteral("\u066c"))
        return QStringLiteral(",");
    return QString();
}
} // namespace

Symbols::Symbols(const QLocale& locale)
    : decimalPoint(locale.decimalPoint()), groupSeparator(locale.groupSeparator()),
      negativeSign(locale.negativeSign()),
      typedDecimalPoints(decimalPoint == QStringLiteral("\u066b") ? QStringLiteral(".")
                                                                  : QString()),
      typedGroupSeparators(typedForGroups(groupSeparator))
{
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1)
        zeroDigit = zero.front().unicode();
}

const Symbols& Symbols::plain()
{
    static const Symbols plain = [] {
        Symbols symbols;
        symbols.decimalPoint = QStringLiteral(".");
        symbols.negativeSign = QStringLiteral("-");
        return symbols;
    }();
    return plain;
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
    // Out of order, a finished scope's symbols would come back and outlive it.
    if (overridden != &own)
        qFatal("NumericLocale::ScopedOverride: not ended in reverse order of creation");
    overridden = previous;
}

} // namespace NumericLocale
