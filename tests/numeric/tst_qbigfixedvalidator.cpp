/*
 * Checks which texts QBigFixedValidator calls Invalid, Intermediate or Acceptable, with and
 * without a range. The calls go through validated(), which also reports a changed text or cursor
 * as a failure. Table rows name a locale, and a RowLocale object for it lives as long as the row
 * runs; English notation goes through RowLocale::text() first, while literal rows fix the exact
 * characters. The rounding mode is a static setting of BigFixedPoint, so the test that changes it
 * sets it again at its end.
 */
#include "localerows.h"
#include "qbigfixedvalidator.h"

#include <QtTest>

#include <limits>

namespace
{

const QString System = QStringLiteral("system");
// Equals 10^44 - 1, the upper bound used throughout. One more nine, or a fraction of .01 added, is
// already past it.
const QString FortyFourNines = QString(44, QLatin1Char('9'));

QValidator::State validated(const QValidator& validator, const QString& text)
{
    // validate() takes text and cursor by reference, so it gets copies, with the cursor at the end
    // as after typing the last character. The originals then show whether it changed anything.
    QString input = text;
    int pos = int(input.size());
    const QValidator::State state = validator.validate(input, pos);
    // validate() must leave the edit alone.
    if (input != text || pos != text.size())
        return QValidator::State(-1);
    return state;
}

} // namespace

class TestQBigFixedValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void rangeSwitching();
    void negativeSignWithRange_data();
    void negativeSignWithRange();
};

void TestQBigFixedValidator::validate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    // Each row holds two expectations for the same text, one for a validator without bounds and
    // one for the range from 0 to 44 nines.
    QTest::addColumn<QValidator::State>("noRange");
    QTest::addColumn<QValidator::State>("zeroTo44Nines");

    const auto Invalid = QValidator::Invalid;
    const auto Intermediate = QValidator::Intermediate;
    const auto Acceptable = QValidator::Acceptable;
    // English notation, in the process's own locale.
    auto row = [](const char* name, const QString& english, QValidator::State noRange,
                  QValidator::State ranged) {
        QTest::newRow(name) << System << RowLocale::text(System, english) << noRange << ranged;
    };
    row("negative", "-12.5", Acceptable, Invalid);
    row("grouped", "1,000", Acceptable, Acceptable);
    row("small fraction", "0.001", Acceptable, Acceptable);
    row("point first", ".5", Acceptable, Acceptable);
    row("zero", "0", Acceptable, Acceptable);
    // Empty text is Intermediate even under the range, as a number can still be typed.
    row("empty", "", Intermediate, Intermediate);
    row("sign alone", "-", Intermediate, Invalid);
    row("letter", "12a", Invalid, Invalid);
    row("double sign", "--5", Invalid, Invalid);
    row("two points", "1.2.3", Invalid, Invalid);
    // A point needs a digit beside it: ".5" above is accepted, the point alone is not even a valid
    // beginning.
    row("point alone", ".", Invalid, Invalid);
    row("top", FortyFourNines, Acceptable, Acceptable);
    row("above top", FortyFourNines + '9', Acceptable, Invalid);
    row("just above top", FortyFourNines + ".01", Acceptable, Invalid);
    // The range is checked by value: this equals 0 and passes, although the sign alone is Invalid
    // under the same range.
    row("negative zero", "-0.0", Acceptable, Acceptable);

    // Passes the text on unchanged, so a row can mix the notation of a locale with characters that
    // are foreign to it.
    auto literal = [](const char* name, const char* locale, const QString& input,
                      QValidator::State noRange, QValidator::State ranged) {
        QTest::newRow(name) << QString::fromLatin1(locale) << input << noRange << ranged;
    };
    // U+2212 is the minus sign and U+00A0 the group separator, so this reads as -1000.5. The next
    // row takes the keyboard hyphen for the same sign.
    literal("sv_SE sign", "sv_SE", QStringLiteral("\u22121\u00a0000,5"), Acceptable, Invalid);
    literal("sv_SE keyboard hyphen", "sv_SE", QStringLiteral("-1"), Acceptable, Invalid);
    literal("sv_SE keyboard hyphen alone", "sv_SE", QStringLiteral("-"), Intermediate, Invalid);
    literal("de_CH groups", "de_CH", QStringLiteral("1\u2019000.5"), Acceptable, Acceptable);
    literal("de_DE point groups", "de_DE", QStringLiteral("1.000,5"), Acceptable, Acceptable);
    literal("fr_FR groups", "fr_FR", QStringLiteral("1\u202f000,5"), Acceptable, Acceptable);
    // The sign is two characters here, the mark U+061C and then a hyphen.
    literal("ar_EG sign", "ar_EG", QStringLiteral("\u061c-5"), Acceptable, Invalid);
    literal("ar_EG sign alone", "ar_EG", QStringLiteral("\u061c-"), Intermediate, Invalid);
    // The sign is typed one character at a time.
    literal("ar_EG half a sign", "ar_EG", QStringLiteral("\u061c"), Intermediate, Invalid);
    // After the mark only the rest of the sign can follow; a digit in its place ends any chance of
    // a number, so this is Invalid even without a range.
    literal("ar_EG half a sign before digits", "ar_EG", QStringLiteral("\u061c5"), Invalid,
            Invalid);
    // A space is no part of a number, unless keyboards type it for the group separator; so is
    // the apostrophe for U+2019.
    literal("en_US space", "en_US", QStringLiteral("1 000"), Invalid, Invalid);
    literal("en_US leading space", "en_US", QStringLiteral(" 5"), Invalid, Invalid);
    literal("de_CH space", "de_CH", QStringLiteral("1 000"), Invalid, Invalid);
    literal("en_US apostrophe", "en_US", QStringLiteral("1'000"), Invalid, Invalid);
    literal("fr_FR typed space", "fr_FR", QStringLiteral("1 000,5"), Acceptable, Acceptable);
    literal("sv_SE typed space", "sv_SE", QStringLiteral("-1 000"), Acceptable, Invalid);
    literal("de_CH typed apostrophe", "de_CH", QStringLiteral("1'000.5"), Acceptable, Acceptable);
    // The separator is allowed between digits, but does not count as the start of a number.
    literal("fr_FR typed space alone", "fr_FR", QStringLiteral(" "), Invalid, Invalid);
    // The two no-break spaces stand in for each other: fr_FR groups with U+202F above and takes
    // U+00A0 here, and sv_SE the other way round.
    literal("fr_FR no-break space", "fr_FR", QStringLiteral("1\u00a0000,5"), Acceptable,
            Acceptable);
    literal("sv_SE narrow no-break space", "sv_SE", QStringLiteral("1\u202f000"), Acceptable,
            Acceptable);
    // What other keyboards and input methods type.
    literal("en_US U+2212", "en_US", QStringLiteral("\u22125"), Acceptable, Invalid);
    literal("en_US U+2212 alone", "en_US", QStringLiteral("\u2212"), Intermediate, Invalid);
    // The digits are Arabic-Indic, the comma and point are the ASCII ones: 1,000.5.
    literal("ar_EG own digits, typed point and comma", "ar_EG",
            QStringLiteral("\u0661,\u0660\u0660\u0660.\u0665"), Acceptable, Acceptable);
    literal("fa_IR half a sign", "fa_IR", QStringLiteral("\u200e"), Intermediate, Invalid);
    literal("fa_IR own digits", "fa_IR", QStringLiteral("\u200e\u2212\u06f5"), Acceptable, Invalid);
    // Digits of another script count only in a locale that uses them; the same U+0665 is accepted
    // for ar_EG above.
    literal("en_US Arabic-Indic digits", "en_US", QStringLiteral("\u0665"), Invalid, Invalid);
}

void TestQBigFixedValidator::validate()
{
    QFETCH(QString, locale);
    QFETCH(QString, input);
    QFETCH(QValidator::State, noRange);
    QFETCH(QValidator::State, zeroTo44Nines);
    // Has to be a named object: a temporary would be destroyed at the end of this line, before the
    // validators are built and used.
    RowLocale scope(locale);

    const QBigFixedValidator unbounded(nullptr);
    const QBigFixedValidator bounded(BigFixedPoint(0), BigFixedPoint(FortyFourNines), nullptr);
    QCOMPARE(validated(unbounded, input), noRange);
    QCOMPARE(validated(bounded, input), zeroTo44Nines);
}

// Takes one validator through a chain of range changes. The steps depend on each other, since each
// starts from the bounds and the switch that the last one left.
void TestQBigFixedValidator::rangeSwitching()
{
    auto text = [](const char* english) {
        return RowLocale::text(System, QString::fromLatin1(english));
    };
    // Owns the validator and deletes it on leaving the function, also when a failed comparison
    // returns early.
    QObject parent;
    auto* validator = new QBigFixedValidator(&parent);
    // Would give the base class's name if the class lacked Q_OBJECT.
    QCOMPARE(validator->metaObject()->className(), "QBigFixedValidator");
    QCOMPARE(validated(*validator, text("-5")), QValidator::Acceptable);

    // The bounds waiting behind a disabled range are 0 and 44 nines.
    validator->setRangeEnabled(true);
    QCOMPARE(validated(*validator, text("-5")), QValidator::Invalid);
    QCOMPARE(validated(*validator, FortyFourNines), QValidator::Acceptable);
    QCOMPARE(validated(*validator, FortyFourNines + '9'), QValidator::Invalid);

    // The 64-bit range of the division form.
    validator->setRange(BigFixedPoint(std::numeric_limits<qint64>::min()),
                        BigFixedPoint(std::numeric_limits<qint64>::max()));
    // The lower bound is negative now, so a lone sign can still grow into a number in range.
    QCOMPARE(validated(*validator, text("-")), QValidator::Intermediate);
    // Both bounds belong to the range: each is accepted and the whole number one step beyond is
    // Invalid.
    QCOMPARE(validated(*validator, text("-9223372036854775808")), QValidator::Acceptable);
    QCOMPARE(validated(*validator, text("-9223372036854775809")), QValidator::Invalid);
    QCOMPARE(validated(*validator, text("9223372036854775807")), QValidator::Acceptable);
    QCOMPARE(validated(*validator, text("9223372036854775808")), QValidator::Invalid);

    // Disabling keeps the bounds for later.
    validator->setRangeEnabled(false);
    QCOMPARE(validated(*validator, text("9223372036854775808")), QValidator::Acceptable);
    QCOMPARE(validated(*validator, text("-") + FortyFourNines), QValidator::Acceptable);
    validator->setRangeEnabled(true);
    // Tells kept bounds from reset ones: under the initial 0 to 44 nines this number would be
    // Acceptable.
    QCOMPARE(validated(*validator, text("9223372036854775808")), QValidator::Invalid);

    validator->setRange(BigFixedPoint(text("0.5")), BigFixedPoint(text("1.25")));
    // Fractional bounds are compared by value, so trailing zeros do not matter: 0.50 equals the
    // lower bound and 1.250 the upper one.
    QCOMPARE(validated(*validator, text("0.49")), QValidator::Invalid);
    QCOMPARE(validated(*validator, text("0.50")), QValidator::Acceptable);
    QCOMPARE(validated(*validator, text("1.250")), QValidator::Acceptable);
    QCOMPARE(validated(*validator, text("1.3")), QValidator::Invalid);
}

void TestQBigFixedValidator::negativeSignWithRange_data()
{
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<BigFixedPoint::RoundingMode>("mode");
    QTest::addColumn<QValidator::State>("signAlone");

    // The bottom is compared as an integer, its decimals dropped under the rounding mode.
    QTest::newRow("bottom 0") << "0" << BigFixedPoint::Truncate << QValidator::Invalid;
    QTest::newRow("bottom -1") << "-1" << BigFixedPoint::Truncate << QValidator::Intermediate;
    // Truncating -0.5 gives 0, which leaves no room for a negative number. Rounding it, as in the
    // next row, gives -1, and the sign may stand.
    QTest::newRow("bottom -0.5 truncated")
        << "-0.5" << BigFixedPoint::Truncate << QValidator::Invalid;
    QTest::newRow("bottom -0.5 rounded")
        << "-0.5" << BigFixedPoint::Round << QValidator::Intermediate;
}

void TestQBigFixedValidator::negativeSignWithRange()
{
    QFETCH(QString, bottom);
    QFETCH(BigFixedPoint::RoundingMode, mode);
    QFETCH(QValidator::State, signAlone);
    // Set before the validator exists, so that the mode is in force both when the bounds are made
    // and when the sign is judged.
    BigFixedPoint::setRoundingMode(mode);

    const QBigFixedValidator validator(BigFixedPoint(RowLocale::text(System, bottom)),
                                       BigFixedPoint(10), nullptr);
    QCOMPARE(validated(validator, RowLocale::text(System, "-")), signAlone);
    // The mode is static and would otherwise outlast this row.
    BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
}

QTEST_GUILESS_MAIN(TestQBigFixedValidator)
#include "tst_qbigfixedvalidator.moc"
