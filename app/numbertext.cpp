#include "numbertext.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <initializer_list>

namespace NumberText
{
namespace
{

struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
};

constexpr QChar zeroWidthSpace(0x200b);
constexpr QChar leftToRightOverride(0x202d);
constexpr QChar popDirectionalFormatting(0x202c);
constexpr QChar leftToRightIsolate(0x2066);
constexpr QChar popDirectionalIsolate(0x2069);

// Length of the symbol of `symbols` that starts text at `at`, or 0.
qsizetype symbolAt(QStringView text, qsizetype at, std::initializer_list<QStringView> symbols)
{
    for (QStringView symbol : symbols) {
        // The first character decides most calls, made for nearly every character of the text.
        if (!symbol.isEmpty() && at < text.size() && text[at] == symbol.front() &&
            text.mid(at).startsWith(symbol))
            return symbol.size();
    }
    return 0;
}

bool digitAt(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return false;
    // Most characters of a solution are ASCII; only the others need the character tables.
    const char16_t c = text[at].unicode();
    return (c >= u'0' && c <= u'9') || (c >= 0x80 && QChar(c).isDigit());
}

// The numbers in `text` as the locale writes them: digits with the decimal point and group
// separators between them, a negative sign ('-' or the locale's own) right in front and the
// locale's percent sign right behind.
QList<Span> numbers(QStringView text, const QLocale& locale)
{
    const QString negativeSign = locale.negativeSign();
    const QString decimalPoint = locale.decimalPoint();
    const QString groupSeparator = locale.groupSeparator();
    const QString percent = locale.percent();
    constexpr QStringView hyphenMinus = u"-";

    QList<Span> found;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        const qsizetype sign = symbolAt(text, i, {negativeSign, hyphenMinus});
        if (!digitAt(text, i + sign)) {
            // Part of a sign, such as the '-' of a two-character one, may stand on its own.
            i += sign > 0 ? sign : 1;
            continue;
        }
        i += sign;
        while (true) {
            while (digitAt(text, i))
                ++i;
            const qsizetype separator = symbolAt(text, i, {groupSeparator, decimalPoint});
            if (separator == 0 || !digitAt(text, i + separator))
                break;
            i += separator;
        }
        i += symbolAt(text, i, {percent});
        found.append({start, i - start});
    }
    return found;
}

} // namespace

QString forDisplay(const QString& text, const QLocale& locale, Kind kind)
{
    const bool rightToLeft = locale.textDirection() == Qt::RightToLeft;
    // No number in a text this short is long enough to need breaking.
    if (!rightToLeft && text.size() <= longestWholeNumber)
        return text;
    const QList<Span> spans = numbers(text, locale);
    const bool anyLong = std::any_of(spans.begin(), spans.end(), [](const Span& span) {
        return span.length > longestWholeNumber;
    });
    if (!rightToLeft && !anyLong)
        return text;

    QString shown;
    shown.reserve(text.size() + 4 * spans.size() + (anyLong ? text.size() : 0) + 2);
    if (rightToLeft && kind == Kind::Expression)
        shown += leftToRightIsolate;
    qsizetype done = 0;
    for (const Span& span : spans) {
        shown += QStringView(text).mid(done, span.start - done);
        const QStringView number = QStringView(text).mid(span.start, span.length);
        // An override, not just an isolate: a sign such as U+061C U+002D would otherwise turn the
        // digits after it into Arabic numbers, shown right of the sign.
        if (rightToLeft)
            shown += leftToRightIsolate + QString(leftToRightOverride);
        if (span.length > longestWholeNumber) {
            for (qsizetype at = 0; at < number.size(); ++at) {
                if (at > 0 && !number[at].isLowSurrogate())
                    shown += zeroWidthSpace;
                shown += number[at];
            }
        } else {
            shown += number;
        }
        if (rightToLeft)
            shown += popDirectionalFormatting + QString(popDirectionalIsolate);
        done = span.start + span.length;
    }
    shown += QStringView(text).mid(done);
    if (rightToLeft && kind == Kind::Expression)
        shown += popDirectionalIsolate;
    return shown;
}

} // namespace NumberText
