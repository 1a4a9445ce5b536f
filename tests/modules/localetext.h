#ifndef ARITHMO_TESTS_LOCALETEXT_H
#define ARITHMO_TESTS_LOCALETEXT_H

// Number texts of the module suites, written in C notation ("-1,234.5") and turned into what a
// user of the system locale types or sees.

#include "arithmotest.h"
#include "bigfixedpoint.h"

#include <QLocale>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace LocaleText
{

// In `locale`'s notation: its decimal point and group separator, and its own negative sign unless
// `asciiSign`.
inline QString inLocale(const QLocale& locale, const QString& c, bool asciiSign = false)
{
    QString out;
    for (QChar ch : c) {
        if (ch == QLatin1Char('.'))
            out += locale.decimalPoint();
        else if (ch == QLatin1Char(','))
            out += locale.groupSeparator();
        else if (ch == QLatin1Char('-') && !asciiSign)
            out += locale.negativeSign();
        else
            out += ch;
    }
    return out;
}

// As typed into the answer field: the locale's decimal point and group separator, an ASCII '-'.
inline QString typed(const QString& c)
{
    return inLocale(QLocale::system(), c, true);
}

// The same with the locale's own negative sign, as the settings fields and toString() write it.
// Works on whole questions and solutions too: a '-' before a space is the subtraction operator.
inline QString written(const QString& c)
{
    const QString text = typed(c);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool operatorSign = i + 1 < text.size() && text[i + 1] == QLatin1Char(' ');
        if (text[i] == QLatin1Char('-') && !operatorSign)
            out += QLocale::system().negativeSign();
        else
            out += text[i];
    }
    return out;
}

inline BigFixedPoint number(const QString& c)
{
    return BigFixedPoint(written(c));
}

// What toString() shows for the number written in C notation, places included.
inline QString shown(const QString& c)
{
    return number(c).toString();
}

// A number as the settings store holds it, whatever the locale: '-', '.' and no grouping.
inline QString asStored(const QString& c)
{
    return QString(c).remove(QLatin1Char(','));
}

// The keys of the settings a module stored in its group; the mark of the form its numbers are
// stored in is none.
inline QStringList settingKeys(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    QStringList keys = settings.allKeys();
    keys.removeAll(QStringLiteral("numberformat"));
    return keys;
}

using ArithmoTest::typeInto;

} // namespace LocaleText

#endif
