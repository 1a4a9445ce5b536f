// Arbitrary bytes as number text. The first byte picks the locale (low three bits) and whether
// the rest is UTF-8 or UTF-16 (bit 3). Nothing may crash; every text must read as the plain
// reading below reads it (a number with the same value and places, or no number); every number
// must print and read back to the same value and places; validate() must leave its input alone
// and accept only numbers, within the range when one is set.

#include "bigfixedpoint.h"
#include "numericlocale.h"
#include "qbigfixedvalidator.h"

#include <QLocale>
#include <QString>

#include <gmpxx.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{

const char* const localeNames[8] = {"en_US", "de_DE", "fr_FR", "sv_SE",
                                    "de_CH", "ar_EG", "fa_IR", "C"};

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// What a number text means, written apart from the number library: each character the locale
// (or a keyboard for it) puts in a number is mapped to its ASCII counterpart, and GMP reads what
// results. A sign counts only at the very start, a group separator is dropped wherever it stands.
class PlainReading
{
public:
    explicit PlainReading(const QLocale& locale)
        : sign(locale.negativeSign()), point(locale.decimalPoint().front().unicode()),
          group(locale.groupSeparator().front().unicode()),
          zero(locale.zeroDigit().front().unicode())
    {
    }

    // The value and places, or nothing for a text that is no number.
    std::optional<std::pair<mpz_class, int>> read(const QString& text) const
    {
        std::string ascii;
        qsizetype i = 0;
        if (text.startsWith(sign)) {
            ascii += '-';
            i = sign.size();
        } else if (text.startsWith(u'-') || text.startsWith(u'\u2212')) {
            ascii += '-';
            i = 1;
        }
        int places = -1;
        bool digit = false;
        for (; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (isGroup(c))
                continue;
            if (c == point || (point == u'\u066b' && c == u'.')) {
                if (places >= 0)
                    return std::nullopt;
                places = 0;
                continue;
            }
            char d;
            if (c >= u'0' && c <= u'9')
                d = char(c);
            else if (c >= zero && c <= zero + 9)
                d = char('0' + (c - zero));
            else
                return std::nullopt;
            ascii += d;
            digit = true;
            if (places >= 0)
                ++places;
        }
        if (!digit)
            return std::nullopt;
        return std::make_pair(mpz_class(ascii, 10), std::max(places, 0));
    }

private:
    bool isGroup(char16_t c) const
    {
        const auto blank = [](char16_t b) { return b == u' ' || b == u'\u00a0' || b == u'\u202f'; };
        return c == group || (blank(group) && blank(c)) || (group == u'\u2019' && c == u'\'') ||
               (group == u'\u066c' && c == u',');
    }

    QString sign;
    char16_t point;
    char16_t group;
    char16_t zero;
};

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
    const int localeIndex = data[0] & 7;
    const NumericLocale::ScopedOverride scope{QLocale(QLatin1String(localeNames[localeIndex]))};
    static const PlainReading plainReadings[8] = {
        PlainReading(QLocale(QLatin1String(localeNames[0]))),
        PlainReading(QLocale(QLatin1String(localeNames[1]))),
        PlainReading(QLocale(QLatin1String(localeNames[2]))),
        PlainReading(QLocale(QLatin1String(localeNames[3]))),
        PlainReading(QLocale(QLatin1String(localeNames[4]))),
        PlainReading(QLocale(QLatin1String(localeNames[5]))),
        PlainReading(QLocale(QLatin1String(localeNames[6]))),
        PlainReading(QLocale(QLatin1String(localeNames[7])))};

    QString text;
    if (data[0] & 8) {
        text.resize(qsizetype((size - 1) / 2));
        std::memcpy(text.data(), data + 1, size_t(text.size()) * 2);
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    }

    const bool valid = BigFixedPoint::isValidText(text);
    const auto plain = plainReadings[localeIndex].read(text);
    if (valid != plain.has_value())
        fail(valid ? "read as a number, plainly none" : "plainly a number, not read as one", text);
    if (valid) {
        // The number as '-', digits and '.': GMP reads it, and its places are counted.
        const std::string printed = BigFixedPoint(text).toPlainString().toStdString();
        const std::size_t dot = printed.find('.');
        const int places = dot == std::string::npos ? 0 : int(printed.size() - dot - 1);
        std::string digits = printed;
        if (dot != std::string::npos)
            digits.erase(dot, 1);
        if (mpz_class(digits, 10) != plain->first || places != plain->second)
            fail("read as another number than the plain reading", text);
    }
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
