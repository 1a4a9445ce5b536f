#ifndef ARITHMO_TESTS_LOCALEROWS_H
#define ARITHMO_TESTS_LOCALEROWS_H

#include "numericlocale.h"

#include <QLocale>
#include <QString>

#include <optional>

// Data rows name a locale: "system" keeps the process's own QLocale::system() (CTest runs the
// suites under several), any other name is swapped in for the row while a RowLocale lives.
class RowLocale
{
public:
    explicit RowLocale(const QString& name) : locale(localeNamed(name))
    {
        if (name != QLatin1String("system"))
            scope.emplace(locale);
    }

    static QLocale localeNamed(const QString& name)
    {
        return name == QLatin1String("system") ? QLocale::system() : QLocale(name);
    }

    // An English text in the named locale's notation: '.' decimal point, ',' group separator,
    // '-' negative sign. Built from QLocale itself, not from the code under test.
    static QString text(const QString& localeName, const QString& english)
    {
        const QLocale locale = localeNamed(localeName);
        QString result;
        for (QChar c : english) {
            if (c == QLatin1Char('.'))
                result += locale.decimalPoint();
            else if (c == QLatin1Char(','))
                result += locale.groupSeparator();
            else if (c == QLatin1Char('-'))
                result += locale.negativeSign();
            else
                result += c;
        }
        return result;
    }

private:
    const QLocale locale;
    std::optional<NumericLocale::ScopedOverride> scope;
};

#endif
