#include "answercheck.h"

#include <QLocale>

#include <exception>

bool answerMatches(const QString& answer, const BigFixedPoint& result)
{
    QString text = answer;
    // Keyboards type '-'; where the locale writes its negative sign otherwise (U+2212), that
    // is still what the user meant.
    const QString negativeSign = QLocale::system().negativeSign();
    if (text.startsWith(QLatin1Char('-')) && negativeSign != QLatin1String("-"))
        text.replace(0, 1, negativeSign);

    BigFixedPoint typed;
    try {
        typed = BigFixedPoint(text);
    } catch (const std::exception&) {
        // Digits of another script, a lone sign: nothing we can read with certainty.
        return false;
    }
    typed.setDecimalPlaces(result.getDecimalPlaces());
    return typed == result;
}
