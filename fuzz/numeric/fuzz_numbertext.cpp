// Arbitrary bytes as number text. The first byte picks the locale (low three bits) and whether
// the rest is UTF-8 or UTF-16 (bit 3). Nothing may crash; every text isValidText accepts must
// convert, print, and read back to the same value and places; validate() must leave its input
// alone and accept only texts that convert, within the range when one is set.

#include "bigfixedpoint.h"
#include "numericlocale.h"
#include "qbigfixedvalidator.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace
{

const char* const localeNames[8] = {"en_US", "de_DE", "fr_FR", "sv_SE",
                                    "de_CH", "ar_EG", "fa_IR", "C"};

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

bool same(const BigFixedPoint& a, const BigFixedPoint& b)
{
    return a.getDecimalPlaces() == b.getDecimalPlaces() && a == b;
}

void checkValidator(const QBigFixedValidator& validator, const QString& text, bool ranged)
{
    QString input = text;
    int pos = int(input.size());
    const QValidator::State state = validator.validate(input, pos);
    if (input != text || pos != text.size())
        fail("validate changed its input", text);
    if (state != QValidator::Acceptable)
        return;
    if (!BigFixedPoint::isValidText(text))
        fail("validate accepted what isValidText refuses", text);
    if (ranged) {
        const BigFixedPoint number(text);
        if (number < BigFixedPoint(0) ||
            number > BigFixedPoint(QStringLiteral("99999999999999999999999999999999999999999999")))
            fail("validate accepted a value out of range", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NumericLocale::ScopedOverride scope{QLocale(QLatin1String(localeNames[data[0] & 7]))};

    QString text;
    if (data[0] & 8) {
        text.resize(qsizetype((size - 1) / 2));
        std::memcpy(text.data(), data + 1, size_t(text.size()) * 2);
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    }

    const bool valid = BigFixedPoint::isValidText(text);
    try {
        const BigFixedPoint number(text);
        const QString printed = number.toString();
        if (!BigFixedPoint::isValidText(printed))
            fail("printed text is not valid", printed);
        if (!same(BigFixedPoint(printed), number))
            fail("printed text reads back differently", text);
    } catch (const std::invalid_argument&) {
        if (valid)
            fail("accepted text did not convert", text);
    }

    static const QBigFixedValidator unbounded(nullptr);
    static const QBigFixedValidator bounded(
        BigFixedPoint(0),
        BigFixedPoint(QStringLiteral("99999999999999999999999999999999999999999999")), nullptr);
    checkValidator(unbounded, text, false);
    checkValidator(bounded, text, true);
    return 0;
}
