/*
 * Checks a decimal number type of unlimited size that carries a value and a count of places:
 * reading and printing text, arithmetic, comparison, conversion to integers and random draws. Text
 * conversion is judged against numbers that fixed() builds from integers, so the parser does not
 * vouch for itself. The arithmetic rows are written in English notation and read by num() in the
 * process's locale, then compared by value and places through VERIFY_SAME. The rounding mode is
 * static state of the type, so it is reset before each row, and tests that need another mode set
 * it before they compute.
 */
#include "bigfixedpoint.h"
#include "localerows.h"

#include <QtTest>

#include <array>
#include <limits>
#include <stdexcept>

namespace
{

// The name that RowLocale takes to mean the process's own locale, with no override.
const QString System = QStringLiteral("system");

// (value, places) built from integers only, so that expectations do not go through text.
BigFixedPoint fixed(qint64 value, int places)
{
    // The power of ten is built in a qint64, which holds it for up to 18 places.
    qint64 scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // The places are added before dividing, because a quotient keeps the dividend's places less
    // the divisor's: for (12345, 1) it divides 12345.0 by 10 and gets 1234.5. A plain 12345 / 10
    // would lose the last digit.
    BigFixedPoint number(value);
    number.setDecimalPlaces(places);
    return number / BigFixedPoint(scale);
}

// A number from English notation, read in the process's locale.
BigFixedPoint num(const QString& english)
{
    // Relies on text conversion, so the tests that use it presume that fromText passes.
    return BigFixedPoint(RowLocale::text(System, english));
}

// Same value and same places: the identity that printing and settings see.
bool same(const BigFixedPoint& a, const BigFixedPoint& b)
{
    // Equality alone takes 1.5 and 1.50 for the same number, which would hide a wrong number of
    // places.
    return a.getDecimalPlaces() == b.getDecimalPlaces() && a == b;
}

QByteArray describe(const BigFixedPoint& actual, const BigFixedPoint& expected)
{
    return QStringLiteral("got %1 (%2 places), expected %3 (%4 places)")
        .arg(actual.toString())
        .arg(actual.getDecimalPlaces())
        .arg(expected.toString())
        .arg(expected.getDecimalPlaces())
        .toUtf8();
}

// A macro and not a function, because a failing QVERIFY2 returns from the function it stands in:
// inside a helper, the test would carry on. Each argument is copied once, so an expression with
// side effects, such as a random draw, runs a single time.
#define VERIFY_SAME(actual, expected)                                                              \
    do {                                                                                           \
        const BigFixedPoint a_ = (actual);                                                         \
        const BigFixedPoint e_ = (expected);                                                       \
        QVERIFY2(same(a_, e_), describe(a_, e_).constData());                                      \
    } while (false)

// Chosen for their differing symbols: U+2212 as minus, an apostrophe or a no-break space between
// groups, and signs of two characters.
const QStringList roundTripLocales = {System,
                                      QStringLiteral("sv_SE"),
                                      QStringLiteral("de_CH"),
                                      QStringLiteral("fr_FR"),
                                      QStringLiteral("ar_EG"),
                                      QStringLiteral("fa_IR")};

} // namespace

class TestBigFixedPoint : public QObject
{
    Q_OBJECT

private slots:
    // A row that selects Round would otherwise change the outcome of the rows after it.
    void init() { BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate); }

    void fromText_data();
    void fromText();
    void acceptedTextsConvert_data();
    void acceptedTextsConvert();
    void toText_data();
    void toText();
    void roundTrip_data();
    void roundTrip();

    void rescale_data();
    void rescale();
    void arithmetic_data();
    void arithmetic();
    void powersAndRoots_data();
    void powersAndRoots();
    void errors();

    void compare_data();
    void compare();
    void compareWithInteger_data();
    void compareWithInteger();
    void maxReturnsSecondOnTie();
    void integerConversion_data();
    void integerConversion();

    void randomStaysInRangeWithFinerPlaces();
    void randomIsUniform_data();
    void randomIsUniform();
    void seededDrawsRepeat();
};

void TestBigFixedPoint::fromText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // Two columns, because the checks can differ: an empty text is not valid input, yet the
    // constructor reads it as 0.
    QTest::addColumn<bool>("accepted"); // by isValidText
    QTest::addColumn<bool>("converts");
    // The digits as one integer: 1,234.50 is value 123450 with 2 places. Both columns go unused
    // where the text does not convert.
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("places");

    // English notation, read in the process's own locale.
    auto row = [](const char* name, const char* english, bool accepted, bool converts, qint64 value,
                  int places) {
        QTest::newRow(name) << System << RowLocale::text(System, QString::fromUtf8(english))
                            << accepted << converts << value << places;
    };
    // The last zero counts as a place, so the number has two places and not one.
    row("grouped with places", "1,234.50", true, true, 123450, 2);
    row("negative fraction", "-0.17", true, true, -17, 2);
    // The zero behind the point must hold its position: losing it would give -0.8.
    row("leading zero after point", "-0.08", true, true, -8, 2);
    row("point first", ".5", true, true, 5, 1);
    row("negative point first", "-.5", true, true, -5, 1);
    // A point without digits after it adds no place.
    row("point last", "5.", true, true, 5, 0);
    row("leading zeros", "007", true, true, 7, 0);
    // Zero keeps its places as well: 0.000 is not the same number as 0 when printed.
    row("zeros keep places", "0.000", true, true, 0, 3);
    row("zero", "0", true, true, 0, 0);
    // Group separators are accepted behind the point too, as printing puts them there for five or
    // more digits.
    row("grouped fraction", "0.123,45", true, true, 12345, 5);
    row("blanks and sign before digits", " - 5", false, false, 0, 0);
    // The one row in which the two checks disagree.
    row("empty", "", false, true, 0, 0);
    row("point alone", ".", false, false, 0, 0);
    row("sign alone", "-", false, false, 0, 0);
    row("blanks alone", "  ", false, false, 0, 0);
    row("double sign", "--5", false, false, 0, 0);
    row("sign after digits", "5-", false, false, 0, 0);
    row("sign after point", ".-5", false, false, 0, 0);
    row("two points", "1.2.3", false, false, 0, 0);
    row("letter", "12a", false, false, 0, 0);
    row("plus sign", "+5", false, false, 0, 0);

    // For texts that RowLocale::text can derive from English notation. They are all both valid and
    // convertible, so the lambda fills in those two columns itself.
    auto localized = [](const char* name, const char* locale, const char* english, qint64 value,
                        int places) {
        const QString loc = QString::fromLatin1(locale);
        QTest::newRow(name) << loc << RowLocale::text(loc, QString::fromUtf8(english)) << true
                            << true << value << places;
    };
    localized("de_DE", "de_DE", "-1,234.5", -12345, 1);
    localized("fr_FR narrow no-break space", "fr_FR", "-1,234.5", -12345, 1);
    // Two separators in one number: 1,234,567.5 is 12345675 with one place.
    localized("de_CH apostrophe", "de_CH", "1,234,567.5", 12345675, 1);
    localized("sv_SE minus and no-break space", "sv_SE", "-1,234.5", -12345, 1);
    // The sign takes two characters here, so a parser that expects a single one fails.
    localized("ar_EG two-character sign", "ar_EG", "-1,234.5", -12345, 1);
    localized("fa_IR two-character sign", "fa_IR", "-0.25", -25, 2);

    // For texts that cannot be derived from the locale's symbols, such as keyboard substitutes and
    // foreign digits, written out by code point.
    auto literal = [](const char* name, const char* locale, const QString& text, bool accepted,
                      bool converts, qint64 value, int places) {
        QTest::newRow(name) << QString::fromLatin1(locale) << text << accepted << converts << value
                            << places;
    };
    // U+2212 is the minus sign and U+00A0 the no-break space, both written out to check the
    // symbols without QLocale's help.
    literal("sv_SE literal", "sv_SE", QStringLiteral("\u22121\u00a0234,5"), true, true, -12345, 1);
    // Keyboards type '-', whatever sign the locale writes.
    literal("sv_SE keyboard hyphen", "sv_SE", QStringLiteral("-1\u00a0234,5"), true, true, -12345,
            1);
    // The plain hyphen must do without the invisible mark that belongs to this locale's own sign.
    literal("ar_EG keyboard hyphen", "ar_EG", QStringLiteral("-5"), true, true, -5, 0);
    // The locale's sign and the keyboard's hyphen are both understood, but a number takes just one
    // sign.
    literal("sv_SE two signs", "sv_SE", QStringLiteral("\u2212-5"), false, false, 0, 0);
    // U+061C is the invisible first character of the sign. Without the hyphen after it, it means
    // nothing.
    literal("ar_EG half a sign", "ar_EG", QStringLiteral("\u061c5"), false, false, 0, 0);
    literal("ar_EG native digits", "ar_EG", QStringLiteral("\u0661\u0662"), true, true, 12, 0);
    // Native and ASCII digits may be mixed within one number: both ones make 11, and U+066B is the
    // decimal point, so the value is 11.5.
    literal("ar_EG native and ASCII digits", "ar_EG", QStringLiteral("\u06611\u066b5"), true, true,
            115, 1);
    // U+066C separates the groups: 1 and 234 make 1234.
    literal("fa_IR extended digits", "fa_IR", QStringLiteral("\u06f1\u066c\u06f2\u06f3\u06f4"),
            true, true, 1234, 0);
    // Each locale reads its own digits, no other script's.
    literal("ar_EG extended digits", "ar_EG", QStringLiteral("\u06f5"), false, false, 0, 0);
    // Persian and Arabic digits look much alike but have separate code points, and here the Arabic
    // five is refused.
    literal("fa_IR Arabic-Indic digits", "fa_IR", QStringLiteral("\u0665"), false, false, 0, 0);
    literal("en_US Arabic-Indic digits", "en_US", QStringLiteral("\u0665"), false, false, 0, 0);
    // What the keyboard types for U+066B and U+066C.
    literal("ar_EG typed point and comma", "ar_EG", QStringLiteral("-1,234.5"), true, true, -12345,
            1);
    // U+2212 stands in for the locale's own two-character sign, and '.' for its decimal point.
    literal("fa_IR typed point", "fa_IR", QStringLiteral("\u2212\u06f0.\u06f2\u06f5"), true, true,
            -25, 2);
    // '.' and U+066B both count as the decimal point in this locale, so this text has two.
    literal("ar_EG two points", "ar_EG", QStringLiteral("1.2\u066b3"), false, false, 0, 0);
    // U+2212 is accepted as a minus in a locale that writes a hyphen itself.
    literal("en_US U+2212", "en_US", QStringLiteral("\u22121,234.5"), true, true, -12345, 1);
    literal("de_DE U+2212", "de_DE", QStringLiteral("\u22121.234,5"), true, true, -12345, 1);
    // Accepting either minus does not allow both at once.
    literal("de_DE U+2212 and hyphen", "de_DE", QStringLiteral("\u2212-5"), false, false, 0, 0);
    literal("fa_IR half a sign", "fa_IR", QStringLiteral("\u200e5"), false, false, 0, 0);
    // The two no-break spaces and the plain one stand for one another.
    literal("fr_FR no-break space", "fr_FR", QStringLiteral("1\u00a0234,5"), true, true, 12345, 1);
    // The mirror image of the row above: this locale writes U+00A0 and is given U+202F.
    literal("sv_SE narrow no-break space", "sv_SE", QStringLiteral("1\u202f234,5"), true, true,
            12345, 1);
    // German groups with a point, so no kind of blank can stand for its separator.
    literal("de_DE no-break space", "de_DE", QStringLiteral("1\u00a0234"), false, false, 0, 0);
    // In German the point separates groups, and the size of a group is not checked: "1.5" is 15,
    // not one and a half.
    literal("de_DE point groups", "de_DE", QStringLiteral("1.5"), true, true, 15, 0);
    // A blank is no part of a number, except where it stands for the group separator.
    literal("en_US blank between digits", "en_US", QStringLiteral("1 000"), false, false, 0, 0);
    // Blanks are not trimmed from the end either.
    literal("en_US trailing blank", "en_US", QStringLiteral("1.5 "), false, false, 0, 0);
    literal("de_CH blank between digits", "de_CH", QStringLiteral("1 000"), false, false, 0, 0);
    // An ordinary space is what a keyboard offers for the no-break space, and it may occur more
    // than once.
    literal("fr_FR typed space", "fr_FR", QStringLiteral("-1 234 567,5"), true, true, -12345675, 1);
    literal("sv_SE typed space", "sv_SE", QStringLiteral("1 234,5"), true, true, 12345, 1);
    // The ASCII apostrophe stands for U+2019, which this locale writes between groups.
    literal("de_CH typed apostrophe", "de_CH", QStringLiteral("1'234'567.5"), true, true, 12345675,
            1);
    // An apostrophe is refused where the locale does not group with one.
    literal("en_US apostrophe", "en_US", QStringLiteral("1'234"), false, false, 0, 0);
    literal("fr_FR apostrophe", "fr_FR", QStringLiteral("1'234"), false, false, 0, 0);
    // Separators are no digits.
    literal("de_CH typed apostrophe alone", "de_CH", QStringLiteral("'"), false, false, 0, 0);
    // Like the apostrophe alone, this must fail for want of a digit, although the character itself
    // is allowed.
    literal("en_US separator alone", "en_US", QStringLiteral(","), false, false, 0, 0);
}

void TestBigFixedPoint::fromText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(bool, converts);
    QFETCH(qint64, value);
    QFETCH(int, places);
    RowLocale scope(locale);

    // Checked for every row, including those that convert, because input fields ask this question
    // before a number is built.
    QCOMPARE(BigFixedPoint::isValidText(text), accepted);
    if (converts) {
        VERIFY_SAME(BigFixedPoint(text), fixed(value, places));
        return;
    }
    // Written as a try block because the message is compared too, and a conversion that succeeds
    // by mistake should report the number it gave.
    try {
        BigFixedPoint number(text);
        QFAIL(qPrintable(QStringLiteral("converted to ") + number.toString()));
    } catch (const std::invalid_argument& error) {
        // The exact text is part of the test, so rewording the exception breaks these rows.
        QCOMPARE(QByteArray(error.what()), QByteArray("mpz_set_str"));
    }
}

void TestBigFixedPoint::acceptedTextsConvert_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString& locale : roundTripLocales)
        QTest::newRow(qPrintable(locale)) << locale;
}

// Every text of up to five tokens built from the locale's symbols, digits, blanks, a letter and
// the first half of a two-character sign: whatever isValidText accepts must convert.
void TestBigFixedPoint::acceptedTextsConvert()
{
    QFETCH(QString, locale);
    RowLocale scope(locale);
    const QLocale symbols = RowLocale::localeNamed(locale);
    // The second-last group of tokens overlaps on purpose: where the sign is one character, its
    // left(1) is the whole sign again, and some texts are then tried twice.
    const std::array<QString, 10> tokens = {QStringLiteral("0"),    QStringLiteral("7"),
                                            symbols.decimalPoint(), symbols.groupSeparator(),
                                            symbols.negativeSign(), QStringLiteral(" "),
                                            QStringLiteral("x"),    symbols.negativeSign().left(1),
                                            QStringLiteral("-"),    QStringLiteral("'")};

    int accepted = 0;
    // Holds one token index per position and counts up like an odometer, with the first position
    // turning fastest.
    std::array<std::size_t, 5> pick{};
    for (std::size_t length = 1; length <= pick.size(); ++length) {
        pick.fill(0);
        while (true) {
            QString text;
            for (std::size_t i = 0; i < length; ++i)
                text += tokens[pick[i]];
            // Rejected texts are passed over, since they may convert or throw. The empty text, for
            // one, is rejected and converts.
            if (BigFixedPoint::isValidText(text)) {
                ++accepted;
                try {
                    BigFixedPoint number(text);
                    Q_UNUSED(number);
                } catch (const std::exception&) {
                    QFAIL(
                        qPrintable(QStringLiteral("accepted but not converted: \"%1\"").arg(text)));
                }
            }
            // Adds one with carry. For length 2, {9, 0} becomes {0, 1}: the first index reaches
            // 10, drops to 0 and moves the next one on.
            std::size_t i = 0;
            while (i < length && ++pick[i] == tokens.size())
                pick[i++] = 0;
            // The carry ran off the end, so all 10^length combinations have been tried.
            if (i == length)
                break;
        }
    }
    // Guards against a validator that rejects nearly everything, which would leave the loop with
    // nothing to check. Texts of the digits 0 and 7 alone number just 62, so separators and signs
    // must be accepted too.
    QVERIFY(accepted > 1000);
}

void TestBigFixedPoint::toText_data()
{
    QTest::addColumn<QString>("locale");
    // Value and places in the integer form that fixed() takes: 12345 with 1 place is 1234.5.
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");

    auto row = [](const char* name, qint64 value, int places, const char* english) {
        QTest::newRow(name) << System << value << places
                            << RowLocale::text(System, QString::fromUtf8(english));
    };
    // A number without places is grouped from four digits on, unlike one with places.
    row("integer grouped at four digits", 1234, 0, "1,234");
    row("integer of three digits", 123, 0, "123");
    row("integer grouped twice", -1234567, 0, "-1,234,567");
    row("zero", 0, 0, "0");
    // Beside a fraction, four integer digits stay together, and grouping begins with the fifth.
    row("four integer digits stay", 12345, 1, "1234.5");
    row("five integer digits grouped", 123455, 1, "12,345.5");
    row("both parts", 12345678, 3, "12,345.678");
    // The fraction follows the same limit: the four digits 2345 are left ungrouped.
    row("four fraction digits stay", 12345, 4, "1.2345");
    // Five digits are grouped from the point outward, so the short group comes last: 123 and then
    // 45.
    row("five fraction digits grouped", 12345, 5, "0.123,45");
    row("nine fraction digits", 123456789, 9, "0.123,456,789");
    // Zeros are filled in between the point and the digits, as 5 with three places is 0.005.
    row("padded negative", -5, 3, "-0.005");
    row("zero with places", 0, 2, "0.00");
    // The two parts are grouped in opposite directions: the integer part from the point to the
    // left, the fraction to the right.
    row("integer part grouped beside fraction", -123456789012345, 5, "-1,234,567,890.123,45");

    // The expected text is written by code point, so a mistake shared with RowLocale::text would
    // show here.
    QTest::newRow("sv_SE") << QStringLiteral("sv_SE") << qint64(-1234567) << 0
                           << QStringLiteral("\u22121\u00a0234\u00a0567");
    QTest::newRow("de_CH") << QStringLiteral("de_CH") << qint64(123456789) << 2
                           << QStringLiteral("1\u2019234\u2019567.89");
    // Output uses ASCII digits even though native ones can be read. The sign has two characters,
    // and 1234 stays ungrouped beside its fraction.
    QTest::newRow("ar_EG") << QStringLiteral("ar_EG") << qint64(-12345) << 1
                           << QStringLiteral("\u061c-1234\u066b5");
    // The fraction 234567 is grouped with the locale's own separator, the narrow no-break space.
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << qint64(1234567) << 6
                           << QStringLiteral("1,234\u202f567");
}

void TestBigFixedPoint::toText()
{
    QFETCH(QString, locale);
    QFETCH(qint64, value);
    QFETCH(int, places);
    QFETCH(QString, text);
    RowLocale scope(locale);

    QCOMPARE(fixed(value, places).toString(), text);
}

void TestBigFixedPoint::roundTrip_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString& locale : roundTripLocales)
        QTest::newRow(qPrintable(locale)) << locale;
}

// Random numbers of up to 60 digits, any places: printed and read back, they keep value and
// places, and the printed text passes isValidText.
void TestBigFixedPoint::roundTrip()
{
    QFETCH(QString, locale);
    RowLocale scope(locale);
    // 16 sizes times 16 counts of places times 8 draws make 2048 numbers for each locale.
    for (int digits = 0; digits <= 45; digits += 3) {
        for (int places = 0; places <= 15; ++places) {
            BigFixedPoint bound = BigFixedPoint(10).pow(static_cast<unsigned int>(digits));
            // A draw takes the places of its finer bound, so padding the bound sets the places of
            // the number drawn.
            bound.setDecimalPlaces(places);
            for (int i = 0; i < 8; ++i) {
                // The range lies evenly around zero, so negative numbers and the locale's sign are
                // covered too.
                const BigFixedPoint number = BigFixedPoint::random(BigFixedPoint(0) - bound, bound);
                const QString text = number.toString();
                // Checked apart from the conversion, because converting does not imply that a text
                // is valid.
                QVERIFY2(BigFixedPoint::isValidText(text), qPrintable(text));
                VERIFY_SAME(BigFixedPoint(text), number);
            }
        }
    }
}

void TestBigFixedPoint::rescale_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("places");
    QTest::addColumn<BigFixedPoint::RoundingMode>("mode");
    QTest::addColumn<QString>("expected");

    const auto T = BigFixedPoint::Truncate;
    const auto R = BigFixedPoint::Round;
    // Dropping 24 places means dividing by 10^24, which no longer fits in 64 bits. These three
    // texts test that path just below one, exactly at a half and just below a half.
    const QString nines24 = QStringLiteral("0.") + QString(24, QLatin1Char('9'));
    const QString half24 = QStringLiteral("-1.5") + QString(23, QLatin1Char('0'));
    const QString belowHalf24 = QStringLiteral("1.4") + QString(23, QLatin1Char('9'));
    // Adding places only appends zeros, so the rounding mode has no influence.
    QTest::newRow("up is exact") << "1.5" << 3 << R << "1.500";
    QTest::newRow("up from integer") << "3" << 2 << T << "3.00";
    QTest::newRow("up by many places") << "-1" << 25 << T << "-1." + QString(25, QLatin1Char('0'));
    QTest::newRow("same places") << "1.25" << 2 << R << "1.25";
    QTest::newRow("truncate") << "1.99" << 1 << T << "1.9";
    // Truncation goes toward zero. Rounding down would give -2.0.
    QTest::newRow("truncate negative") << "-1.99" << 1 << T << "-1.9";
    QTest::newRow("truncate half") << "2.5" << 0 << T << "2";
    QTest::newRow("truncate negative half") << "-2.5" << 0 << T << "-2";
    // A half goes away from zero: 1.25 becomes 1.3, where rounding to the even digit would give
    // 1.2.
    QTest::newRow("round half away") << "1.25" << 1 << R << "1.3";
    QTest::newRow("round below half") << "1.24" << 1 << R << "1.2";
    // Away from zero means downward for a negative number.
    QTest::newRow("round negative half") << "-1.25" << 1 << R << "-1.3";
    QTest::newRow("round negative below half") << "-1.24" << 1 << R << "-1.2";
    QTest::newRow("round negative above half") << "-1.26" << 1 << R << "-1.3";
    QTest::newRow("round half to integer") << "2.5" << 0 << R << "3";
    QTest::newRow("round negative half to integer") << "-2.5" << 0 << R << "-3";
    // The carry runs through the nine into a new integer digit, and the place is kept as 10.0.
    QTest::newRow("round carries") << "9.96" << 1 << R << "10.0";
    // The result must print without a minus, although the number was negative.
    QTest::newRow("round to a zero without sign") << "-0.04" << 1 << R << "0.0";
    // The dropped digits count as a whole: 0.049 is below a half of 0.1. Rounding digit by digit
    // would go through 0.15 to 0.2.
    QTest::newRow("round two digits at once") << "0.149" << 1 << R << "0.1";
    QTest::newRow("truncate many digits") << nines24 << 0 << T << "0";
    QTest::newRow("round many digits") << nines24 << 0 << R << "1";
    // Exactly a half, so it goes away from zero to -2.
    QTest::newRow("round many digits half") << half24 << 0 << R << "-2";
    // The 23 nines after the 4 still stay below a half, so the result is 1.
    QTest::newRow("round many digits below half") << belowHalf24 << 0 << R << "1";
}

void TestBigFixedPoint::rescale()
{
    QFETCH(QString, number);
    QFETCH(int, places);
    QFETCH(BigFixedPoint::RoundingMode, mode);
    QFETCH(QString, expected);
    // The mode has to be in place before setDecimalPlaces, which applies it.
    BigFixedPoint::setRoundingMode(mode);

    BigFixedPoint rescaled = num(number);
    rescaled.setDecimalPlaces(places);
    VERIFY_SAME(rescaled, num(expected));
    // Zero with and without a sign compare equal, so the text is compared as well.
    QCOMPARE(rescaled.toString(), num(expected).toString());
}

void TestBigFixedPoint::arithmetic_data()
{
    QTest::addColumn<char>("op");
    QTest::addColumn<QString>("lhs");
    QTest::addColumn<QString>("rhs");
    QTest::addColumn<QString>("expected");

    // 10^-22, so lining it up with a whole number multiplies that number by 10^22, past the 64-bit
    // range.
    const QString tiny = QStringLiteral("0.") + QString(21, QLatin1Char('0')) + QLatin1Char('1');
    const QString onePlusTiny = QStringLiteral("1.") + QString(21, QLatin1Char('0')) + '1';
    // 22 nines in all, which is 1 less tiny.
    const QString oneMinusTiny = QStringLiteral("0.") + QString(21, QLatin1Char('9')) + '9';
    QTest::newRow("add, equal places") << '+' << "1.25"
                                       << "-0.50"
                                       << "0.75";
    // The result takes the places of the finer operand, whichever side it is on.
    QTest::newRow("add, right coarser") << '+' << "1.5"
                                        << "2"
                                        << "3.5";
    QTest::newRow("add, left coarser") << '+' << "2"
                                       << "0.25"
                                       << "2.25";
    // Trailing zeros are not removed: the sum is 0.00 with two places and not a bare 0.
    QTest::newRow("add keeps zeros") << '+' << "-1.5"
                                     << "1.50"
                                     << "0.00";
    QTest::newRow("add, far finer right") << '+' << "1" << tiny << onePlusTiny;
    QTest::newRow("add, far finer left") << '+' << tiny << "1" << onePlusTiny;
    QTest::newRow("subtract, equal places") << '-' << "1.25"
                                            << "2.50"
                                            << "-1.25";
    QTest::newRow("subtract, right coarser") << '-' << "0.25"
                                             << "1"
                                             << "-0.75";
    QTest::newRow("subtract, left coarser") << '-' << "1"
                                            << "2.5"
                                            << "-1.5";
    QTest::newRow("subtract, far finer right") << '-' << "1" << tiny << oneMinusTiny;
    // Subtracting -1 adds 1, so the same expected text serves again.
    QTest::newRow("subtract, far finer left") << '-' << tiny << "-1" << onePlusTiny;
    // The places of a product add up: 1 + 2 = 3, giving 0.375.
    QTest::newRow("multiply adds places") << '*' << "1.5"
                                          << "0.25"
                                          << "0.375";
    // -1.0 keeps the place it inherits from 0.5.
    QTest::newRow("multiply negative") << '*' << "-2"
                                       << "0.5"
                                       << "-1.0";
    // A quotient has the dividend's places less the divisor's: 2 - 0 = 2, giving 3.50.
    QTest::newRow("divide keeps the difference") << '/' << "7.00"
                                                 << "2"
                                                 << "3.50";
    // Without places there is nowhere to put the half, so 3.5 becomes 3.
    QTest::newRow("divide integers") << '/' << "7"
                                     << "2"
                                     << "3";
    // Toward zero is -3. Rounding down would give -4.
    QTest::newRow("divide negative integers") << '/' << "-7"
                                              << "2"
                                              << "-3";
    QTest::newRow("divide one place") << '/' << "7.0"
                                      << "2"
                                      << "3.5";
    QTest::newRow("divide negative one place") << '/' << "-7.0"
                                               << "2"
                                               << "-3.5";
    // 3 - 1 = 2 places, so -3.333... is cut to -3.33.
    QTest::newRow("divide truncates toward zero") << '/' << "-1.000"
                                                  << "0.3"
                                                  << "-3.33";
    // 2 - 2 = 0 places: 100 / 30 is cut to 3, and two negatives make it positive.
    QTest::newRow("divide negatives") << '/' << "-1.00"
                                      << "-0.30"
                                      << "3";
}

void TestBigFixedPoint::arithmetic()
{
    QFETCH(char, op);
    QFETCH(QString, lhs);
    QFETCH(QString, rhs);
    QFETCH(QString, expected);
    const BigFixedPoint a = num(lhs);
    const BigFixedPoint b = num(rhs);
    const BigFixedPoint result = num(expected);

    switch (op) {
    case '+': {
        VERIFY_SAME(a + b, result);
        // The compound operators work on a copy and must agree with the plain ones in value and
        // places.
        BigFixedPoint compound = a;
        compound += b;
        VERIFY_SAME(compound, result);
        break;
    }
    case '-': {
        VERIFY_SAME(a - b, result);
        BigFixedPoint compound = a;
        compound -= b;
        VERIFY_SAME(compound, result);
        break;
    }
    case '*':
        VERIFY_SAME(a * b, result);
        // Neither value nor places of a product may depend on the order of its operands.
        VERIFY_SAME(b * a, result);
        break;
    case '/':
        VERIFY_SAME(a / b, result);
        break;
    }
    // Operands are values: nothing above may have changed them.
    VERIFY_SAME(a, num(lhs));
    VERIFY_SAME(b, num(rhs));
}

// A power multiplies the places by the exponent, and a root divides them by its degree. The value
// itself is handled as a scaled integer.
void TestBigFixedPoint::powersAndRoots_data()
{
    QTest::addColumn<bool>("isRoot");
    QTest::addColumn<QString>("number");
    QTest::addColumn<unsigned int>("n");
    QTest::addColumn<QString>("expected");

    // 15 squared is 225, and 1 * 2 = 2 places make it 2.25.
    QTest::newRow("square multiplies places") << false << "1.5" << 2u << "2.25";
    QTest::newRow("odd power of negative") << false << "-3" << 3u << "-27";
    QTest::newRow("even power of negative") << false << "-1.5" << 2u << "2.25";
    // Zero to the power zero is defined as 1 here.
    QTest::newRow("power 0 of 0") << false << "0" << 0u << "1";
    // 2 * 0 leaves no places, so the result is 1 and not 1.00.
    QTest::newRow("power 0 drops places") << false << "1.50" << 0u << "1";
    QTest::newRow("power 1") << false << "-0.5" << 1u << "-0.5";
    // 2.00 is held as 200, whose integer root is 14, and 2 / 2 = 1 place gives 1.4. Padding a
    // number first therefore yields more digits of its root.
    QTest::newRow("square root of the scaled value") << true << "2.00" << 2u << "1.4";
    QTest::newRow("square root exact") << true << "0.25" << 2u << "0.5";
    QTest::newRow("places divided truncating") << true << "2" << 2u << "1";
    QTest::newRow("places divided with a rest") << true << "10.000" << 2u << "10.0";
    // 1000 has the cube root 10, and 3 / 3 = 1 place gives 1.0.
    QTest::newRow("cube root") << true << "1.000" << 3u << "1.0";
    QTest::newRow("odd root of negative") << true << "-27" << 3u << "-3";
    // The cube root of -28 lies just below -3 and is cut toward zero, not down to -4.
    QTest::newRow("odd root truncates toward zero") << true << "-28" << 3u << "-3";
    QTest::newRow("first root") << true << "-1.5" << 1u << "-1.5";
}

void TestBigFixedPoint::powersAndRoots()
{
    QFETCH(bool, isRoot);
    QFETCH(QString, number);
    QFETCH(unsigned int, n);
    QFETCH(QString, expected);
    const BigFixedPoint base = num(number);
    VERIFY_SAME(isRoot ? base.root(n) : base.pow(n), num(expected));
}

void TestBigFixedPoint::errors()
{
    QVERIFY_THROWS_EXCEPTION(std::domain_error, num("1") / num("0"));
    // A divisor of 0.0 is zero whatever its places.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, num("1.00") / num("0.0"));
    // The divisor has more places than the dividend, and 1 - 2 would leave a negative count.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, num("1.0") / num("0.01"));
    QVERIFY_THROWS_EXCEPTION(std::domain_error, num("-0.04").root(2));
    QVERIFY_THROWS_EXCEPTION(std::domain_error, num("16").root(0));
    // With one bound the range starts at 0, so a negative maximum leaves it empty.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BigFixedPoint::random(num("-0.1")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BigFixedPoint::random(num("1"), num("0.99")));
    BigFixedPoint number = num("1.5");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, number.setDecimalPlaces(-1));
    // The refused call must leave the number as it was, places included.
    VERIFY_SAME(number, num("1.5"));
}

void TestBigFixedPoint::compare_data()
{
    QTest::addColumn<QString>("lhs");
    QTest::addColumn<QString>("rhs");
    QTest::addColumn<int>("order");

    // Long enough to span many machine words, for a comparison that cannot be settled on a single
    // one.
    const QString nines = QString(1300, QLatin1Char('9'));
    QTest::newRow("equal, different places") << "1.5"
                                             << "1.50" << 0;
    QTest::newRow("equal, same places") << "-2.25"
                                        << "-2.25" << 0;
    QTest::newRow("finer is smaller") << "1.5"
                                      << "1.51" << -1;
    // The scaled integers alone would mislead: 149 is more than 15, yet 1.49 is less than 1.5.
    QTest::newRow("coarser is smaller") << "1.49"
                                        << "1.5" << -1;
    // With places lined up, -150 is below -149.
    QTest::newRow("negatives") << "-1.5"
                               << "-1.49" << -1;
    QTest::newRow("signs differ") << "0.1"
                                  << "-5" << 1;
    // A minus in front of zero makes no difference to the comparison.
    QTest::newRow("zeros") << "0"
                           << "-0.000" << 0;
    QTest::newRow("below zero") << "-0.001"
                                << "0" << -1;
    // The numbers differ only in the 25th place.
    QTest::newRow("far apart places")
        << "2"
        << "2." + QString(24, QLatin1Char('0')) + QLatin1Char('1') << -1;
    // 2^64 - 1: scaling it carries into a new limb.
    QTest::newRow("carry, equal") << "18446744073709551615"
                                  << "18446744073709551615.0" << 0;
    // One integer apart on either side of a word boundary: the number nearer to zero is the
    // greater one.
    QTest::newRow("carry, greater") << "-18446744073709551615.0"
                                    << "-18446744073709551616" << 1;
    QTest::newRow("long equal") << nines << nines + ".0" << 0;
    // The difference sits in the very last digit, behind 1300 equal ones.
    QTest::newRow("long smaller") << nines << nines + ".1" << -1;
    QTest::newRow("long negative") << "-" + nines + ".01"
                                   << "-" + nines << -1;
}

void TestBigFixedPoint::compare()
{
    QFETCH(QString, lhs);
    QFETCH(QString, rhs);
    QFETCH(int, order);
    const BigFixedPoint a = num(lhs);
    const BigFixedPoint b = num(rhs);

    // The second pass swaps the operands and negates the expected order, so both the finer and the
    // coarser number stand on the left once.
    for (int flip = 0; flip < 2; ++flip) {
        const BigFixedPoint& x = flip ? b : a;
        const BigFixedPoint& y = flip ? a : b;
        const int expected = flip ? -order : order;
        QCOMPARE(x == y, expected == 0);
        QCOMPARE(x != y, expected != 0);
        QCOMPARE(x < y, expected < 0);
        QCOMPARE(x > y, expected > 0);
        QCOMPARE(x <= y, expected <= 0);
        QCOMPARE(x >= y, expected >= 0);
    }
}

void TestBigFixedPoint::compareWithInteger_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<BigFixedPoint::RoundingMode>("mode");
    QTest::addColumn<int>("order"); // of the number with its decimals dropped

    const auto T = BigFixedPoint::Truncate;
    const auto R = BigFixedPoint::Round;
    const qint64 big = std::numeric_limits<qint64>::max();
    // Comparison with an integer first drops the places by the current mode, so 0.5 counts as
    // equal to 0 under Truncate and as greater under Round.
    QTest::newRow("half truncated") << "0.5" << qint64(0) << T << 0;
    QTest::newRow("half rounded") << "0.5" << qint64(0) << R << 1;
    QTest::newRow("negative half truncated") << "-0.5" << qint64(0) << T << 0;
    QTest::newRow("negative half rounded") << "-0.5" << qint64(0) << R << -1;
    QTest::newRow("truncated toward zero") << "-2.7" << qint64(-2) << T << 0;
    // -2.7 rounds to -3, which is below -2, while truncation in the row before makes it equal.
    QTest::newRow("rounded away from zero") << "-2.7" << qint64(-2) << R << -1;
    QTest::newRow("integer") << "3" << qint64(3) << T << 0;
    QTest::newRow("integer smaller") << "3" << qint64(4) << R << -1;
    // 10^30 is far outside qint64 and must still compare as greater, not wrap round.
    QTest::newRow("beyond 64 bits") << "1" + QString(30, QLatin1Char('0')) << big << T << 1;
    // The largest qint64 with .9 behind it: dropping the fraction leaves exactly the integer
    // compared with.
    QTest::newRow("at the 64-bit edge") << QString::number(big) + ".9" << big << T << 0;
}

void TestBigFixedPoint::compareWithInteger()
{
    QFETCH(QString, number);
    QFETCH(qint64, integer);
    QFETCH(BigFixedPoint::RoundingMode, mode);
    QFETCH(int, order);
    BigFixedPoint::setRoundingMode(mode);
    const BigFixedPoint a = num(number);

    QCOMPARE(a < integer, order < 0);
    QCOMPARE(a > integer, order > 0);
    QCOMPARE(a >= integer, order >= 0);
    // The rounding serves the comparison alone and must not alter the number compared.
    VERIFY_SAME(a, num(number));
}

// The tied values 2 and 2.0 can be told apart by their places, which shows which argument came
// back.
void TestBigFixedPoint::maxReturnsSecondOnTie()
{
    VERIFY_SAME(BigFixedPoint::max(num("2"), num("2.0")), num("2.0"));
    VERIFY_SAME(BigFixedPoint::max(num("2.0"), num("2")), num("2"));
    VERIFY_SAME(BigFixedPoint::max(num("3"), num("2.99")), num("3"));
    VERIFY_SAME(BigFixedPoint::max(num("-3"), num("-2.99")), num("-2.99"));
}

void TestBigFixedPoint::integerConversion_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<BigFixedPoint::RoundingMode>("mode");
    // True takes both a value within qint64 and no decimal places.
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("integer");

    const auto T = BigFixedPoint::Truncate;
    const auto R = BigFixedPoint::Round;
    const qint64 top = std::numeric_limits<qint64>::max();
    const qint64 bottom = std::numeric_limits<qint64>::min();
    const QString e30 = "1" + QString(30, QLatin1Char('0'));
    QTest::newRow("small") << "-42" << T << true << qint64(-42);
    QTest::newRow("largest") << "9223372036854775807" << T << true << top;
    QTest::newRow("smallest") << "-9223372036854775808" << T << true << bottom;
    // One beyond the largest value gives the largest value instead of wrapping to a negative one.
    QTest::newRow("above clamps") << "9223372036854775808" << T << false << top;
    QTest::newRow("below clamps") << "-9223372036854775809" << T << false << bottom;
    QTest::newRow("10^30 clamps") << e30 << T << false << top;
    QTest::newRow("-10^30 clamps") << "-" + e30 << R << false << bottom;
    // The value 5.0 is whole, but having a place is enough to answer false. The conversion itself
    // still gives 5.
    QTest::newRow("places never fit") << "5.0" << T << false << qint64(5);
    QTest::newRow("truncated") << "2.7" << T << false << qint64(2);
    QTest::newRow("rounded") << "2.7" << R << false << qint64(3);
    QTest::newRow("negative rounded") << "-2.5" << R << false << qint64(-3);
    // Rounding up lands on the largest qint64 itself, with no clamping needed.
    QTest::newRow("rounded onto the edge") << "9223372036854775806.5" << R << false << top;
    // Rounds to one past the largest value, so the limit must be applied after rounding.
    QTest::newRow("rounded past the edge") << "9223372036854775807.5" << R << false << top;
    // Below the smallest value as given, but truncation brings it back exactly onto the limit.
    QTest::newRow("truncated at the edge") << "-9223372036854775808.9" << T << false << bottom;
}

void TestBigFixedPoint::integerConversion()
{
    QFETCH(QString, number);
    QFETCH(BigFixedPoint::RoundingMode, mode);
    QFETCH(bool, fits);
    QFETCH(qint64, integer);
    BigFixedPoint::setRoundingMode(mode);
    const BigFixedPoint a = num(number);

    QCOMPARE(a.fitsLongLong(), fits);
    QCOMPARE(a.toLongLong(), integer);
    // The other direction: each expected integer, both limits included, survives being made into a
    // number and read back.
    QCOMPARE(BigFixedPoint(integer).toLongLong(), integer);
}

void TestBigFixedPoint::randomStaysInRangeWithFinerPlaces()
{
    for (int i = 0; i < 200; ++i) {
        // Equal bounds leave a single value, and it keeps its form.
        VERIFY_SAME(BigFixedPoint::random(num("5"), num("5")), num("5"));
        // A range of zero width is valid with one argument too, and the result keeps both places.
        VERIFY_SAME(BigFixedPoint::random(num("0.00")), num("0.00"));

        const BigFixedPoint upTo = BigFixedPoint::random(num("0.5"));
        QCOMPARE(upTo.getDecimalPlaces(), 1);
        QVERIFY(upTo >= num("0") && upTo <= num("0.5"));

        // The finer bound sets the places, whichever bound it is.
        const BigFixedPoint finerMin = BigFixedPoint::random(num("-0.25"), num("3"));
        QCOMPARE(finerMin.getDecimalPlaces(), 2);
        QVERIFY(finerMin >= num("-0.25") && finerMin <= num("3"));
        const BigFixedPoint finerMax = BigFixedPoint::random(num("-7"), num("-6.125"));
        QCOMPARE(finerMax.getDecimalPlaces(), 3);
        QVERIFY(finerMax >= num("-7") && finerMax <= num("-6.125"));
    }
}

void TestBigFixedPoint::randomIsUniform_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    // The distance between neighbouring values, one unit in the last place of the finer bound.
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("draws");
    // Chi-square bound with a false alarm rate near 1e-12 for the row's degrees of freedom.
    QTest::addColumn<double>("bound");

    // From 1.0 to 2.5 in tenths there are 16 values, so each is expected 1000 times in 16000
    // draws.
    QTest::newRow("16 values from 1 to 2.5") << "1"
                                             << "2.5"
                                             << "0.1" << 16000 << 100.0;
    QTest::newRow("two values from 0 to 0.01") << "0"
                                               << "0.01"
                                               << "0.01" << 4000 << 50.0;
    // Three values, -3, -2 and -1, with 1000 draws expected for each. Uneven treatment of an end
    // or of the sign would stand out.
    QTest::newRow("negative range") << "-3"
                                    << "-1"
                                    << "1" << 3000 << 55.0;
}

void TestBigFixedPoint::randomIsUniform()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, step);
    QFETCH(int, draws);
    QFETCH(double, bound);
    const BigFixedPoint low = num(min);
    const BigFixedPoint high = num(max);
    const BigFixedPoint unit = num(step);
    const int places = std::max(low.getDecimalPlaces(), high.getDecimalPlaces());

    // Filled with a zero for every possible value before drawing, so a value that is never drawn
    // still enters the sum below.
    QMap<QString, int> counts;
    for (BigFixedPoint x = low; x <= high; x += unit) {
        BigFixedPoint key = x;
        // The first x is the bound as written, 1 without places, while draws print as 1.0. The
        // keys must have the same places to match.
        key.setDecimalPlaces(places);
        counts.insert(key.toString(), 0);
    }
    for (int i = 0; i < draws; ++i) {
        const BigFixedPoint drawn = BigFixedPoint::random(low, high);
        QCOMPARE(drawn.getDecimalPlaces(), places);
        auto it = counts.find(drawn.toString());
        // A draw outside the range or between the steps has no entry.
        QVERIFY2(it != counts.end(), qPrintable(drawn.toString()));
        ++*it;
    }
    // Converted to double before dividing, so a remainder is not lost.
    const double expected = double(draws) / counts.size();
    // Adds up the squared deviation of each count relative to the expected one. A count of 1100
    // against 1000 adds 10.
    double chiSquare = 0;
    for (int count : std::as_const(counts))
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < bound, qPrintable(QString::number(chiSquare)));
}

void TestBigFixedPoint::seededDrawsRepeat()
{
    // A seed given again restarts its sequence, whatever was drawn in between.
    BigFixedPoint::RandomSource source(5);
    // Holds the source by reference, so a second call continues the sequence instead of starting
    // it again.
    const auto draws = [&source] {
        QStringList drawn;
        for (int i = 0; i < 20; ++i)
            drawn << BigFixedPoint::random(num("0"), num("1000000000000000000000"), source)
                         .toString();
        return drawn;
    };
    // Twenty draws up to 10^21, a range beyond 64 bits, make it practically impossible for two
    // seeds to agree by chance.
    const QStringList first = draws();
    source.seed(9);
    const QStringList other = draws();
    QVERIFY(other != first);
    source.seed(5);
    QCOMPARE(draws(), first);
    // A source constructed with a seed must begin as one that is given the seed later. The draw
    // here names no minimum, so it also shows that the short form equals a minimum of 0.
    BigFixedPoint::RandomSource nine(9);
    QCOMPARE(BigFixedPoint::random(num("1000000000000000000000"), nine).toString(), other.front());
}

// Runs under a QCoreApplication, as numbers and locales need no widgets and no display.
QTEST_GUILESS_MAIN(TestBigFixedPoint)
#include "tst_bigfixedpoint.moc"
